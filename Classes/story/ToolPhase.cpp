#include "story/ToolPhase.h"

bool ToolPhase::isOccupied() const {
    return isCovered() || isTouch || endingStarted || isPending(&ToolPhase::toolTouchEnd) || isPending("CreateObject");
}

void ToolPhase::onTouchesBegan(const Touch& touch) {
    if (isOccupied()) return;

    gaze.eye_Rotation_Begin(touch.onScreen);
    if (!pressCheckPanel(touch.at)) touchToolPanel(touch.at);
}

void ToolPhase::onTouchesMoved(const Touch& touch) {
    if (isOccupied()) return;

    gaze.eye_Rotation_Move(touch.onScreen);
    if (!draggedTool) return;

    showHomeButton(false);
    carry(*draggedTool, touch);
}

void ToolPhase::onTouchesEnded(const Touch&) {
    gaze.eye_Rotation_End();
    if (!draggedTool || isOccupied()) return;

    letGo();
    toolTouchEnd();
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
    const auto tool = panelToolAt(point);
    if (tool && !draggedTool && !dragTools[*tool]->isBusy()) touchTool(*tool, point);
}

void ToolPhase::take(int tool, Vec2 finger) {
    draggedTool = tool;
    dragTools[tool]->setPosition(finger);
}

Rect ToolPhase::DummyMoveAction(const Touch& touch, const Tip& tip) const {
    return Rect::centredOn(background->fromScreen(touch.onScreen) + tip.fromFinger, Vec2{tip.side});
}

void ToolPhase::setToWork(float seconds) {
    hideArrows();
    Touch_Disable();
    after(seconds, &ToolPhase::toolTouchEnd);
}

void ToolPhase::toolTouchEnd() {
    const auto tool = std::exchange(draggedTool, std::nullopt);
    if (!tool) return;

    showHomeButton(true);
    hideArrows();
    shutInputFor(0.7f);
    dragTools[*tool]->stopAllActions();
    dragTools[*tool]->setRotation(0);
    putAway(*tool);
}

void ToolPhase::prepareInPopup(int tool, const Overlay& overlay) {
    panelTools[tool]->run(pulse(0.1f, 1.1f));
    Touch_Disable();
    openAfter(0.3f, overlay);
}

void ToolPhase::openAfter(float seconds, const Overlay& overlay) {
    ToolNo = overlay;
    after(seconds, "CreateObject", [this] {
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
    stopAllEffects();
    playEffect(voice);
}
