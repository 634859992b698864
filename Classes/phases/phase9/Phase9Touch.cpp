/*
 * Turns touches into glances, carried tools and panel presses. A new touch is offered to the
 * checklist, the violin, the tools and last the cloth panel, and the first to take it ends the
 * search. From then on the carrier holds the piece, and toolPicked and toolDropped send the violin
 * its own way before they treat the rest as tools. A tool that has found its place leaves the
 * finger through letGo.
 */
#include "phases/phase9/Phase9.h"
#include "phases/phase9/ViolinPopup.h"

void Phase9::onTouchesBegan(const Touch& touch) {
    hisGaze.eye_Rotation_Begin(touch.onScreen);
    herGaze.eye_Rotation_Begin(touch.onScreen, 0);  // she only looks when the finger moves
    if (isCovered() || isTouch()) return;

    if (checkSpriteInTouch(checkPanel, touch.at)) return openChecklist(values.checkPanelHome);
    if (checkSpriteInTouch(violin, touch.at)) return carrier.take(violinSlot, touch.at);
    for (const Tool tool : {brush, cloth, plates, corkscrew, match})
        if (checkSpriteInTouch(carrier.icon(tool), touch.at)) return carrier.take(tool, touch.at);
    pressClothPanel(touch.at);
}

void Phase9::onTouchesMoved(const Touch& touch) {
    if (isCovered()) return;

    for (Gaze* gaze : {&hisGaze, &herGaze}) gaze->eye_Rotation_Move(touch.onScreen);
    carrier.move(touch);
}

void Phase9::onTouchesEnded(const Touch& touch) {
    // The eyes are let go before the test for a cover, because a popup may have opened while the
    // finger was down.
    for (Gaze* gaze : {&hisGaze, &herGaze}) gaze->eye_Rotation_End();
    showHomeButton(true);
    if (isCovered()) return;

    releaseFinger();
    trace("[{}] {}", releaseCount++, tracedPoint(touch.at, Digits::hundredths));
}

// Something was picked up, and came to nothing.
void Phase9::fingerReleased() {
    hints.clear();
    // The draw is 0, 1 or 2, so about one failed try in three makes them sulk.
    if (randomBelow(3) == 1) sulk();
}

// What is still fading back in cannot be picked up.
bool Phase9::checkSpriteInTouch(const Sprite* sprite, Vec2 point) {
    if (!isLit(*sprite) || !sprite->contains(point)) return false;

    // A hit does more than answer yes: it sounds and takes the lock for the finger, so ask only
    // when the touch will be used.
    Tap_Sound();
    holdForFinger();
    return true;
}

void Phase9::pickUpViolin() {
    violin->run(rotateTo(0.1f, 60));
    ZoomIn(violinistsHands, closeUp);
    hints.clear();
    pointAt(violinistsHands);
}

static Action returnTo(const Sprite* socket) { return together(moveTo(0.5f, socket->position()), rotateTo(0.5f, 0)); }

void Phase9::carryViolin() {
    if (!carrier.isTipOn(violinistsHands)) return;

    carrier.settle();
    hints.clear();
    // The violin fades out in the hands, goes back to its socket unseen and fades in there after a
    // second in all. The popup opens halfway through and covers the return.
    violin->run(sequence(moveTo(0.3f, violinistsHands), fadeOut(0.1f), returnTo(violinSocket), fadeIn(0.1f)));
    openPopupAfter<ViolinPopup>(0.5f, violinistsHands, &Phase9::violinDone);
}

void Phase9::putViolinBack() {
    ZoomOut();
    violin->run(returnTo(violinSocket));
}

void Phase9::toolPicked(int tool) {
    if (tool == violinSlot) return pickUpViolin();

    hints.clear();
    startTask(Tool(tool));
}

void Phase9::pointAt(Vec2 point, int arrow) { hints.pointAt(arrow, point, 45, bob(0.3f, {20, 20})); }

void Phase9::letGo(Action flight, float backAfter) {
    // Read first, because settle ends the carrying.
    const int tool = *carrier.held();
    carrier.settle();
    hints.clear();
    // After its flight the twin is parked off the screen and turned upright, ready for the next
    // pick-up, while the icon on the panel fades back in on its own clock.
    carrier.twin(tool)->run(sequence(std::move(flight), place(offScreen), rotateTo(0, 0)));
    carrier.icon(tool)->run(sequence(wait(backAfter), fadeIn(0.1f)));
}

void Phase9::toolDropped(int tool) {
    if (tool == violinSlot) return putViolinBack();

    ZoomOut();
    hints.clear();
    matchBox->setOpacity(0);
    carrier.sendHome(tool);
    ViewComplete();
}
