/*
 * Turns touches into play for phases whose tools work on the scene or open popups. A touch goes
 * first to the check panel and then to the tools, and `isOccupied` shuts out new ones while
 * something is open, at work or due. `ToolNo` keeps what `CreateObject` is to open, with the
 * checklist standing for no popup.
 */
#include "story/ToolPhase.h"

bool ToolPhase::isOccupied() const {
    return isCovered() || isTouch() || endingStarted || isPending(&ToolPhase::putToolDown) || isPending("CreateObject");
}

void ToolPhase::onTouchesBegan(const Touch& touch) {
    if (isOccupied()) return;

    gaze.eye_Rotation_Begin(touch.onScreen);
    if (!pressCheckPanel(touch.at)) touchToolPanel(touch.at);
}

void ToolPhase::onTouchesMoved(const Touch& touch) {
    if (isOccupied()) return;

    gaze.eye_Rotation_Move(touch.onScreen);
    carrier.move(touch);
}

void ToolPhase::onTouchesEnded(const Touch&) {
    // The gaze ends even when the rest is refused, so the eyes do not go on following a lifted
    // finger.
    gaze.eye_Rotation_End();
    if (!carrier.held() || isOccupied()) return;

    hideArrows();
    carrier.release();
}

bool ToolPhase::pressCheckPanel(Vec2 point) {
    if (!checkPanel->contains(point)) return false;

    ToolNo = {.from = checklistPoint};
    CreateObject();
    Tap_Sound();
    return true;
}

// A tool whose twin is still on the move is not really there.
void ToolPhase::touchToolPanel(Vec2 point) {
    const auto tool = carrier.iconAt(point);
    if (tool && !carrier.out() && !carrier.twin(*tool)->isBusy()) touchTool(*tool, point);
}

void ToolPhase::setToWork(float seconds) {
    hideArrows();
    carrier.holdForWork(seconds);
    // While this timer is pending, `isOccupied` is true, so the finger can neither move nor
    // release the working tool.
    after(seconds, &ToolPhase::putToolDown);
}

void ToolPhase::putToolDown() {
    // Asked before the base call, which empties `out`.
    if (carrier.out()) hideArrows();
    StoryPhase::putToolDown();
}

void ToolPhase::prepareInPopup(int tool, const Overlay& overlay) {
    carrier.icon(tool)->run(pulse(0.1f, 1.1f));
    holdInputWithin({ToolCarrier::carrying, entering}, announcing);
    openAfter(0.3f, overlay);
}

void ToolPhase::openAfter(float seconds, const Overlay& overlay) {
    ToolNo = overlay;
    after(seconds, "CreateObject", [this] {
        // The ending may have begun during the wait, and nothing should open over it.
        if (!endingStarted) CreateObject();
    });
}

void ToolPhase::CreateObject() {
    announcePopup();
    if (ToolNo.popup) openPopup(ToolNo.popup(), ToolNo.from);
    else openChecklist(ToolNo.from);
}

Sprite* ToolPhase::addHintArrow(Vec2 position, float bobTime) {
    Sprite* arrow = bobbingArrows.emplace_back(createArrow(position));
    arrow->run(bob(bobTime, {-10, -10}));
    return arrow;
}

void ToolPhase::hideArrows() {
    for (Sprite* arrow : bobbingArrows) arrow->setOpacity(0);
}

void ToolPhase::interruptWith(const char* voice) {
    // Stopped first, or the new voice would be silenced too.
    stopAllEffects();
    playEffect(voice);
}
