/*
 * Lets the tweezers pluck three hairs from her brows and drop them on a tray that a hand holds
 * out. One optional index tells which hair is held, and it decides whether a move looks for a hair
 * or for the dish. The tray slides in with each pluck and out after each drop, and nothing is
 * plucked or dropped while it is busy. The wax strip uses the same tray.
 */
#include "phases/phase5/Phase5.h"

#include <algorithm>

constexpr std::array<Vec2, 3> hairPlaces{{{552, 573}, {462, 571}, {381, 573}}};
constexpr Vec2 trayHeldOut{768, 285}, trayAway{1068, 285};
// The tips are this far from the finger: a finger at (722, 443) puts them at (552, 573), on the
// first hair.
constexpr Vec2 fingerToTip{-170, 130};

Action Phase5::trayIn() { return moveTo(0.1f, trayHeldOut); }
Action Phase5::trayOut() { return moveTo(0.1f, trayAway); }

void Phase5::createBrowsAndTray() {
    trayHand = createSprite(background, "P5_Tray_Hand.png", trayAway, 7);
    trayHand->setAnchor({0.75f, 0.5f});
    trayHair = createSprite(trayHand, "P5_eyebrow_2.png", {96.25f, 72});
    trayStrip = createSprite(trayHand, "P5_UseTool_4_2.png", {92.25f, 73}, 15);
    for (Sprite* onTray : {trayHair, trayStrip}) onTray->setOpacity(0);

    for (size_t i = 0; i < eyebrowHair.size(); ++i)
        eyebrowHair[i] = addMark(format("P5_eyebrow_{}.png", i + 1), hairPlaces[i]);
}

void Phase5::tweeze(Vec2 finger) {
    if (trayHand->isBusy()) return;

    const Vec2 tip = finger + fingerToTip;
    if (heldHair) {
        if (dish.contains(tip)) dropHair();
        return;
    }
    for (int hair = 0; hair < int(eyebrowHair.size()); ++hair) {
        const bool isReached = Rect::centredOn(hairPlaces[hair], {60, 20}).contains(tip + Vec2{0, I5_Height});
        // A plucked hair is no longer lit, so its empty place is passed over.
        if (isReached && isLit(*eyebrowHair[hair])) return pluck(hair);
    }
}

void Phase5::pluck(int hair) {
    heldHair = hair;
    eyebrowHair[hair]->setOpacity(0);
    carrier.twin(tweezers)->setPicture("P5_UseTool_3_2.png");
    trayHand->run(trayIn());

    hints.clear();
    PainExp();
    playSFX("Eye brow hair pick.mp3");
    constexpr Color auburn{200, 150, 30};
    AddParticle(background, "EatingParticle.plist", hairPlaces[hair], 6, {.removeOnFinish = true})
        ->setColors(auburn, auburn);
}

void Phase5::dropHair() {
    // Cleared first, so that emptyTweezers() does not put the dropped hair back.
    heldHair.reset();
    carrier.twin(tweezers)->setPicture("P5_UseTool_3_1.png");
    playSFX("Eye brow hair put.mp3");
    bursts->toolBurst(dish.origin(), 0, 0.3f);
    trayHair->run(sequence(fadeIn(0), together(rotateBy(0.2f, 360), jumpBy(0.2f, {0, 0}, 50)), wait(0.1f), fadeOut(0)));
    // The tray starts to leave when the hair has landed, and both are gone after 0.3 seconds.
    trayHand->run(sequence(wait(0.2f), trayOut()));
    if (!allGone(eyebrowHair)) return;

    playSound("it looks better.mp3");
    completeTask(tweezers);
    ToolDone();
    bursts->toolBurst(girl[Girl::eyebrows]->position(), 0.3f, 0.7f);
    putToolDown();
}

// A hair that did not reach the tray goes back on her brow.
void Phase5::emptyTweezers() {
    if (heldHair) eyebrowHair[*heldHair]->setOpacity(255);
    heldHair.reset();
    carrier.twin(tweezers)->setPicture("P5_UseTool_3_1.png");
    // A tray still on its way in must stop before it is sent out.
    trayHand->stopAllActions();
    trayHand->run(trayOut());
}
