/*
 * Removes the hair above her lip in stages: the jar spreads cream, the same tool slot becomes a
 * strip, the strip is laid and its pattern chosen, and the finger pulls it off and carries it to
 * the tray. isCreamOn tells which of the two the slot holds. The glow behind the strip tells
 * whether it can be pulled, and stripPulling whether it is on the finger. The stages are joined by
 * timers, so their durations depend on each other.
 */
#include "phases/phase5/Phase5.h"

constexpr Vec2 upperLip{461, 420};
constexpr int overEverythingZ = 11111;

void Phase5::createLipHair() {
    lipHair = addMark("P5_lipsUpHair.png", upperLip, 7);
    lipCream = createSprite(background, "P5_cream.png", upperLip, 7);
    // Not among the marks that slide in, as it lies unseen at its final place from the start and
    // marks where the tool must go.
    lipStrip = createSprite(background, "P5_UseTool_4_2.png", upperLip, 15);
    stripBack = createSprite(lipStrip, "P5_Bandage_Use_Back.png", middleOf(lipStrip), -1);
    for (Sprite* later : {lipCream, lipStrip, stripBack}) later->setOpacity(0);

    stripHintHand = createSprite(this, "Common_Indication_Hand.png", offScreen, 7);
    stripHintHand->setAnchor({0, 1});
    stripHintHand->run(forever(pulse(0.3f, 0.85f, 0.9f)));
}

void Phase5::createBandagePanel() {
    createChoices({.pictures = "P5_Bandage_Panel_%d.png",
                   .x = 100,
                   .tick = {168.35f, 847.45f},
                   .rows = {740, 630, 520, 410, 300}},
                  0, lipStrip);
}

void Phase5::pickUpWax() {
    // With the cream on, this slot holds the strip, which needs neither voice nor swelling.
    if (isCreamOn) return carrier.icon(wax)->setOpacity(0);

    playSound("remove the unwanted hair.mp3");
    carrier.twin(wax)->run(scaleTo(0.1f, 1.5f));
    pointAt(0, upperLip);
}

void Phase5::spreadCream() {
    hints.clear();
    carrier.letWork();
    isCreamOn = true;
    // The jar moves by itself now, and putToolDown() comes 1.5 seconds later, after the 1.3
    // seconds of its path.
    carrier.holdForWork(100);  // until the jar has gone back

    constexpr Vec2 left{426, 399}, right{511, 404};
    const auto squelch = [this] { playSFX("Cream Put on Mustach hair.mp3"); };
    carrier.twin(wax)->run(
        sequence(jumpTo(0.3f, left, 50), repeat(2, sequence(moveTo(0.25f, right), moveTo(0.25f, left)))));
    lipCream->run(together(sequence(wait(0.3f), squelch, fadeIn(1)), sequence(wait(0.7f), squelch)));
    bursts->toolBurst(upperLip, 1.4f, 0.7f);
    after(1.5f, &Phase5::putToolDown);
    after(2, &Phase5::showWayToLip);

    // Not quite opaque, so that it cannot be picked up before its twin has become the strip too.
    carrier.icon(wax)->setOpacity(opacity::used);
    // The icon rises by 30 after 2 seconds, when showWayToLip() moves its home by the same amount.
    carrier.icon(wax)->run(sequence(wait(2), moveBy(0, {0, 30}), fadeIn(1)));
    carrier.twin(wax)->run(ImageChange("P5_UseTool_4_2.png", 3));
}

// The jar is home and gone, and its place on the panel is the strip's.
void Phase5::showWayToLip() {
    carrier.icon(wax)->setPicture("P5_PanelTool_4_2.png");
    carrier.moveHome(wax, carrier.home(wax) + Vec2{0, 30});
    hints.hand->run(forever(sequence(wait(0.2f), place(carrier.home(wax)), moveTo(1, upperLip))));
}

void Phase5::layStrip() {
    showUI();
    carrier.settle();
    lipStrip->setPicture("P5_UseTool_4_2.png");
    lipStrip->setScale(1.1f);
    // The strip on her lip appears as the carried one lands after 0.3 seconds and is moved away,
    // so the two look like one.
    lipStrip->run(sequence(wait(0.3f), fadeIn(0)));
    carrier.twin(wax)->run(sequence(jumpTo(0.3f, upperLip, 50), place(offScreen)));
    carrier.returnIcon(wax, 1);

    after(1, [this] { playSound("choose the strip.mp3"); });
    hideTools(Side::left, 0);
    showChoices(0.7f);
}

void Phase5::applyChoice(int item) {
    lipStrip->setZ(overEverythingZ);
    // The strip on the tray takes the same pattern, as it stands in for this one once it is
    // dropped. Item 0 is picture 1.
    for (Sprite* strip : {lipStrip, trayStrip}) strip->setPicture(format("P5_Bandage_Use_{}.png", item + 1));
}

void Phase5::confirmChoice() {
    // The glow sinks to 100 and not to 0, so touchStrip() never finds it gone once it has begun.
    stripBack->run(sequence(wait(2.5f), forever(sequence(fadeIn(0.3f), fadeTo(0.3f, 100)))));
    if (!toolDone[wax]) after(2.7f, &Phase5::pointAtStrip);
    // Hair and cream go while the strip covers them, so her lip is bare when it is pulled off.
    lipCream->setOpacity(0);
    lipHair->setOpacity(0);
    showTools(0.7f);
}

void Phase5::pointAtStrip() { stripHintHand->setPosition(upperLip); }

// It can be pulled once it glows.
void Phase5::touchStrip(Vec2 finger) {
    if (!checkSpriteInterection(lipStrip, finger) || isGone(*stripBack) || areChoicesOut()) return;

    stripPulling = true;
    // A quick finger may come before the hint does, which would then show a hand over an empty
    // lip.
    cancel(&Phase5::pointAtStrip);
    stripHintHand->setPosition(offScreen);
    // The glow is hidden but goes on running, so returnStrip() need only show it again.
    stripBack->setVisible(false);
    lipStrip->reparent(*this, overEverythingZ);
    // Half its width to the left, so that the finger holds the strip by its right end.
    lipStrip->setPosition(finger + Vec2{-lipStrip->width() / 2, 20});
    trayHand->run(trayIn());

    PainExp();
    playSound("now remove it.mp3");
    playSFX("Wax Tape Remove on Mustach.mp3");
    AddParticle(background, "EatingParticle.plist", upperLip, 6, {.removeOnFinish = true});
}

void Phase5::pullStrip(Vec2 finger) {
    hideUI();
    lipStrip->setPosition(finger + Vec2{-lipStrip->width() / 2, 20});
    // The tray must have come to rest before it takes the strip.
    if (!trayHand->isBusy() && dish.contains(lipStrip->position())) dropStrip();
}

void Phase5::dropStrip() {
    showUI();
    stripPulling = false;
    HoldTouchOff(3, stripHold);
    if (completeTask(wax)) after(1.4f, &Phase5::ToolDone);

    lipStrip->reparent(*background, 1005);
    // The pulled strip goes back to her lip unseen, and without its glow it cannot be pulled until
    // another choice is confirmed.
    lipStrip->setOpacity(0);
    lipStrip->setPosition(upperLip);
    stripBack->stopAllActions();
    stripBack->setVisible(true);
    stripBack->setOpacity(0);

    playSFX("Wax Tape Remove put on plate.mp3");
    // The strip starts up and to the left by 200 and hops back by the same amount, so it ends
    // where it began and can be used again. The tray waits out that second before it leaves.
    trayStrip->run(sequence(moveBy(0, {-200, 200}), fadeIn(0), together(rotateBy(1, 360), jumpBy(1, {200, -200}, 10)),
                            wait(1), fadeOut(0)));
    trayHand->run(sequence(wait(1), trayOut()));
    bursts->toolBurst(dish.origin(), 0.5f, 0.4f);
}

void Phase5::returnStrip() {
    showUI();
    stripPulling = false;
    stripBack->setVisible(true);
    lipStrip->reparent(*background, overEverythingZ);
    lipStrip->run(moveTo(0.5f, upperLip));
    // The tray may still be sliding in, and both motions would pull at it.
    trayHand->stopAllActions();
    trayHand->run(trayOut());
}
