/*
 * Plays the making of a sandwich in a fixed course: butter is taken with the knife, spread on the
 * bread, and then three vegetables are dragged into place. No step is stored; the opacity of the
 * sprites is the state, and the touch handlers ask which of them is lit to decide what a finger
 * may do. The step methods change those opacities, and with them what is allowed next, and time
 * the next hint to the end of their animations. The last vegetable sets `isSwichDone`, which
 * `Phase7::Change` reads.
 */
#include "phases/phase7/SandwichPopup.h"

#include <algorithm>

namespace {

constexpr Vec2 targetPlaces[] = {{409, 468}, {241, 611}, {365, 603}};
constexpr Vec2 platePlaces[] = {{204, 260}, {384, 214}, {558, 260}};
// In the same order as the places above: one index names a vegetable's voice, plate, outline, icon
// and tick.
constexpr const char* vegVoices[] = {"add some lettuce.mp3", "tomoto.mp3", "and some onion.mp3"};
constexpr Vec2 knifeHome{550, 589};
// The largest 32-bit count. At one second a round, the hand would go on for some 136 years.
constexpr uint32_t endlessly = 4294967295u;

enum Hint { none, takeButterHint, spreadHint, vegHint };

Action nudge() { return sequence(scaleTo(0.1f, 0.95f), scaleTo(0.1f, 1), scaleTo(0.1f, 0.95f), scaleTo(0.1f, 1)); }

}  // namespace

void SandwichPopup::init() {
    KitchenPopup::init();
    for (int v = 0; v < vegCount; ++v) {
        icons[v] = createSprite(this, getFormatedString("P7_veg_%d.png", v + 1), panelPlaces[v]);
        icons[v]->setScale(0.7f);
        ticks[v] = createSprite(this, "P7_right.png", panelPlaces[v] + Vec2{30, 0});
        ticks[v]->setScale(0.5f);
        for (Sprite* sprite : {icons[v], ticks[v]}) sprite->setOpacity(0);
    }

    createSprite(this, "P7_tablecloth.png", {384, 261});  // the board lies on it
    createSprite(this, "P7_wood.png", {384, 498});
    breads = {createSprite(this, "P7_sandwitch.png", {322, 589}), createSprite(this, "P7_sandwitch.png", {441, 447})};
    finishedSandwich = createSprite(this, "P7_sandwitch_Done.png", {439, 464});
    spread = createSprite(this, "P7_chees.png", {438, 463});
    for (Sprite* sprite : {finishedSandwich, spread}) sprite->setOpacity(0);
    butterDish = createSprite(this, "P7_chees_palte.png", {384, 239});

    knife = createSprite(this, "P7_knife.png", knifeHome);
    knife->setScale(0.8f);
    knife->setRotation(-40);
    knife->run(forever(sequence(scaleTo(0.2f, 0.78f), scaleTo(0.2f, 0.8f), wait(1))));
    // As a child it moves and turns with the knife but keeps its own opacity, so the buttered
    // knife can be seen while the bare one is at 0. Touches are still tested against the bare
    // knife's shape.
    butterKnife = createSprite(knife, "P7_knife_1.png", middleOf(knife));
    butterKnife->setOpacity(0);

    for (int v = 0; v < vegCount; ++v) {
        vegTargets[v] = createSprite(this, getFormatedString("P7_veg_hint_%d.png", v + 1), targetPlaces[v]);
        vegTargets[v]->setScale(0.9f);
        plates[v] = createSprite(this, "P7_plate.png", platePlaces[v], 5);
        vegPieces[v] = createSprite(this, getFormatedString("P7_veg_Use_%d.png", v + 1), platePlaces[v], 5);
        // Invisible also means out of reach here, since a vegetable can be picked up only when
        // lit.
        for (Sprite* sprite : {vegTargets[v], plates[v], vegPieces[v]}) sprite->setOpacity(0);
    }
}

void SandwichPopup::ViewZoomOutAtPoint(Vec2 point) {
    MiniGamePopup::ViewZoomOutAtPoint(point);
    after(1, "a", [this] { showHint(takeButterHint); });
    PlayVocal("i am very hungry help me make a nice sandwich.mp3");
}

// From the knife to the butter, from the knife to the bread, or from the tomato's plate to its place.
void SandwichPopup::showHint(int step) {
    // The hand is always put away first, so `none`, which matches no branch below, simply ends the
    // hint.
    hintHand->stopAllActions();
    hintHand->setScale(1);
    hintHand->setPosition(offScreen);
    // Both ends are read once, when the hint starts. A hint asked for while the knife or the
    // plates are still travelling would point from the wrong place, which is why the callers delay
    // it.
    const auto from = [this](Vec2 a, Vec2 b) { hintHand->run(repeat(endlessly, sequence(place(a), moveTo(1, b)))); };
    if (step == takeButterHint) from(knife->position(), butterDish->position());
    else if (step == spreadHint) from(knife->position(), spread->position());
    else if (step == vegHint) from(plates[1]->position(), vegTargets[1]->position());
}

// The blade works up and to the left of the finger: for a finger at {500, 200} the spot is 10 by
// 10 with its corner at {435, 250}.
Rect SandwichPopup::knifeTip(Vec2 finger) { return {finger.x - 65, finger.y + 50, 10, 10}; }

void SandwichPopup::onTouchesBegan(const Touch& touch) {
    const Vec2 finger = touch.at;
    if (knife->contains(finger) && isLit(*knife)) {
        Tap_Sound();
        showHint(none);
        knifeDragging = true;
    }
    if (knife->contains(finger) && isLit(*butterKnife)) {
        PlayVocal("lets apply some butter.mp3");
        Tap_Sound();
        // The touch may come in the middle of a nudge, which would leave the knife slightly
        // shrunk.
        butterKnife->stopAllActions();
        butterKnife->setScale(1);
        showHint(none);
        knifeDragging = true;
    }
    // A vegetable that is still sliding in or gliding back to its plate is busy, and cannot be
    // caught on the way.
    for (int v = 0; v < vegCount; ++v)
        if (vegPieces[v]->contains(finger) && isLit(*vegPieces[v]) && !vegPieces[v]->isBusy()) pickUpVeg(v);
    if (isLit(*closeButton) && pressCloseButton(finger)) Touch_Disable(folding);
}

void SandwichPopup::onTouchesMoved(const Touch& touch) {
    if (draggedVeg) {
        vegPieces[*draggedVeg]->setPosition(touch.at);
        // Touching the outline is enough; the finger need not let go.
        if (vegPieces[*draggedVeg]->overlaps(vegTargets[*draggedVeg])) placeVeg(*draggedVeg);
    }
    if (!knifeDragging) return;

    knife->setPosition(touch.at);
    if (isLit(*knife) && knifeTip(touch.at).intersects(area(butterDish))) takeButter();
    else if (isLit(*butterKnife) && knifeTip(touch.at).intersects(area(spread))) spreadButter();
}

void SandwichPopup::onTouchesEnded(const Touch& touch) {
    if (const auto veg = std::exchange(draggedVeg, std::nullopt)) {
        vegPieces[*veg]->setZ(5);
        vegPieces[*veg]->run(moveTo(0.5f, plates[*veg]->position()));
    }
    // `takeButter` and `butterSpread` end the drag themselves, so this is only for a knife let go
    // before its step was done.
    if (knifeDragging) putKnifeBack();
    trace("[{}] {}", touchLogCount++, tracedPoint(touch.at, Digits::whole));
}

// Let go too soon, it goes home, and takes no touch until it is there.
void SandwichPopup::putKnifeBack() {
    knifeDragging = false;
    knife->run(moveTo(0.5f, knifeHome));
    if (isLit(*butterKnife)) {
        after(0.45f, "s", [this] { showHint(spreadHint); });
        butterKnife->setOpacity(opacity::used);
        // The wait is as long as the flight home, and the fade of no length then lights the knife
        // at once.
        butterKnife->run(sequence(wait(0.5f), fadeTo(0, 255)));
    } else {
        knife->setOpacity(opacity::used);
        knife->run(sequence(wait(0.5f), fadeTo(0, 255)));
        after(0.45f, "s", [this] { showHint(takeButterHint); });
    }
}

// The bare knife fades out at the dish as the buttered one fades in.
void SandwichPopup::takeButter() {
    knifeDragging = false;
    knife->setPosition({456, 236});
    // The bare knife stays at 0 from now on, so butter is taken only once. It is home after 0.5 +
    // 1 + 0.5 = 2 seconds, just when the hint below reads its position; the second turn undoes the
    // first.
    knife->run(sequence(together(fadeTo(0.5f, 0), rotateBy(0.1f, -20)), wait(1),
                        together(moveTo(0.5f, knifeHome), rotateBy(0.1f, 20))));
    playEffect("Butter Spread.mp3");
    butterKnife->run(sequence(fadeTo(0.5f, 255), wait(1.5f), repeat(endlessly, sequence(wait(2), nudge()))));
    after(2, "s", [this] { showHint(spreadHint); });
}

// Forty-seven strokes over the bread.
void SandwichPopup::spreadButter() {
    if (isRested("spread", 0.6f)) playEffect("Butter Spread.mp3");
    // The opacity is also the count of strokes, and is kept if the knife is let go halfway. After
    // 46 moves it is 230, not yet more than the limit; the next makes 235 and ends the step, so
    // the sum never passes 255.
    spread->setOpacity(spread->opacity() + 5);
    constexpr int spreadWhole = 230;  // more than this, and the butter covers the bread
    if (spread->opacity() > spreadWhole) butterSpread();
}

// The knife and the butter go, and the vegetables come on their plates.
void SandwichPopup::butterSpread() {
    spread->setOpacity(255);
    knifeDragging = false;
    knife->run(sequence(moveTo(0.5f, knifeHome), moveBy(0.5f, {500, 0})));
    // No longer lit, it cannot be picked up again while it leaves.
    butterKnife->setOpacity(opacity::used);
    butterKnife->run(sequence(wait(2), fadeTo(0, 0)));
    butterDish->run(sequence(moveBy(0.5f, {500, 0}), wait(2), fadeTo(0, 0)));
    for (int v = 0; v < vegCount; ++v) {
        for (Sprite* sprite : {icons[v], vegTargets[v]}) sprite->run(sequence(wait(2), fadeTo(0, 255)));
        for (Sprite* sprite : {vegPieces[v], plates[v]}) {
            // They jump aside unseen, light up there after two seconds and slide back: the middle
            // plate goes from 384 to 1384 and home again. All are in place at 2.5 seconds, before
            // the hint at 3 reads the plate's position.
            sprite->setPosition(sprite->position() + Vec2{1000, 0});
            sprite->run(sequence(wait(2), fadeTo(0, 255), moveBy(0.5f, {-1000, 0})));
        }
    }
    after(3, "f", [this] { showHint(vegHint); });
}

void SandwichPopup::pickUpVeg(int veg) {
    PlayVocal(vegVoices[veg]);
    Tap_Sound();
    draggedVeg = veg;
    showHint(none);
    vegPieces[veg]->setZ(10);
}

void SandwichPopup::placeVeg(int veg) {
    // `veg` is a copy, so it outlives this reset. With nothing dragged, letting go will not send
    // the vegetable back to its plate.
    draggedVeg.reset();
    ticks[veg]->setOpacity(255);
    add(create<ParticleSetup>(), 10)->toolBurst(ticks[veg]->position(), 0.1f, 0.2f);
    // This both keeps the vegetable from being picked up again and counts it as placed, so it must
    // come before the check of all three below.
    vegPieces[veg]->setOpacity(opacity::used);
    vegPieces[veg]->setZ(5);
    vegTargets[veg]->run(sequence(wait(0.5f), sound("Food Put On Bread.mp3"), fadeTo(0, 0)));
    vegPieces[veg]->run(moveTo(0.5f, vegTargets[veg]->position()));
    bursts->toolBurst(vegTargets[veg]->position(), 0.5f, 0.4f);
    if (!std::ranges::all_of(vegPieces, [](const Sprite* piece) { return isUsed(*piece); })) return;

    PlayVocal("that sandwich sure look good.mp3");
    isSwichDone = true;
    after(3, &MiniGamePopup::ViewZoomInAtPoint);
    // The popup now closes by itself, so the button takes no more presses.
    closeButton->setOpacity(opacity::used);
    // The last vegetable lands after half a second; at one second all the parts vanish in the same
    // moment as the finished sandwich appears.
    for (Sprite* part : {vegPieces[0], vegPieces[1], vegPieces[2], breads[0], breads[1], spread})
        part->run(sequence(wait(1), fadeTo(0, 0)));
    finishedSandwich->run(sequence(wait(1), fadeTo(0, 255)));
    bursts->toolBurst(screenCentre, 1, 1);
}
