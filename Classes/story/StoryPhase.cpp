/*
 * Runs the frame that the story phases share: overlays, popups, the checklist, finished tasks, the
 * ending and the back key. `init` sets up the overlays before `createContent` runs. `completeTask`
 * records a finished task, and `ViewDone` then either celebrates it or, once all are done, starts
 * the ending. That happens once, blocks further popups and schedules the closing story, the
 * loading overlay and `ReplaceScene` on separate timers.
 */
#include "story/StoryPhase.h"

#include "shell/LoadingScreen.h"
#include "story/Checklist.h"
#include "story/MiniGamePopup.h"
#include "story/StoryView.h"

#include <algorithm>

constexpr int storyZ = 1001;

// Levels 1 to 20 are two rounds of ten phases: level 13 gives (13 - 1) % 10 + 1 = 3, and level 20
// gives 10. Any other level gives 0.
int currentPhase() { return WhichLevel >= 1 && WhichLevel <= 20 ? (WhichLevel - 1) % 10 + 1 : 0; }

// Null when the node has no parent, when the parent is not a phase, or when that phase's number is
// not the current one, so callers must test the result.
StoryPhase* findOwnerPhase(const Node& node) {
    auto* phase = dynamic_cast<StoryPhase*>(node.parent());
    return phase && phase->values.number == currentPhase() ? phase : nullptr;
}

void StoryPhase::init() {
    isKeybackTR = false;
    hidePromotions();
    if (values.startLock > 0) holdInputFor(values.startLock, entering);

    createOverlays();
    createContent();
    after(values.backKeyAfter, &StoryPhase::EnabledKeyBack);
    listen(Sense::touch);
}

void StoryPhase::createOverlays() {
    bursts = add(create<ParticleSetup>(), values.z.bursts);
    popupBackdrop = createSprite(this, values.backdrop, screenCentre, values.z.backdrop);
    popupBackdrop->setOpacity(0);
    // A second scene gets no check panel, checklist or story, and publishes none.
    if (values.isSecondScene) return;

    // The offset keeps the panel away from its home until `bringInTools` moves it there.
    const Vec2 waiting = values.checkPanelSlidesIn ? Vec2{1200, -300} : Vec2{};
    checkPanel = createSprite(this, "Common_CheckPanel.png", values.checkPanelHome + waiting, values.z.checkPanel);
    checklist = add(create<Checklist>(), values.z.checklist);
    story = add(create<StoryView>(), storyZ);
    story->startViewStory();
    publishOverlays();
}

// Fills the globals that belong to this phase's number: phase 3 sets `Story3` and `CheckObj3`. A
// number outside 1 to 10 throws.
void StoryPhase::publishOverlays() {
    static constexpr std::array stories{&Story,  &Story2, &Story3, &Story4, &Story5,
                                        &Story6, &Story7, &Story8, &Story9, &Story10};
    static constexpr std::array checklists{&CheckObj,  &CheckObj2, &CheckObj3, &CheckObj4, &CheckObj5,
                                           &CheckObj6, &CheckObj7, &CheckObj8, &CheckObj9, &CheckObj10};
    *stories.at(values.number - 1) = story.get();
    *checklists.at(values.number - 1) = checklist;
}

void StoryPhase::dim(bool on, float seconds) {
    // A fade still under way would go on changing the opacity after the new value is set.
    popupBackdrop->stopAllActions();
    if (seconds > 0) popupBackdrop->run(fadeTo(seconds, on ? 255 : 0));
    else popupBackdrop->setOpacity(on ? 255 : 0);
}

MiniGamePopup* StoryPhase::closingPopup() const {
    return openedPopup && openedPopup->isClosing() ? openedPopup.get() : nullptr;
}

void StoryPhase::openPopup(MiniGamePopup* popup, Vec2 from, bool dims) {
    if (endingStarted) return;

    lockBackKey();
    if (dims) dim(true);
    // `dismissPopup` finds the popup by this tag.
    add(popup, values.z.popup)->setTag(PopupTag);
    openedPopup = popup;
    popup->ViewZoomOutAtPoint(from);
}

const MiniGamePopup* StoryPhase::shownPopup() const {
    // Once removed, a popup no longer has this phase as its parent and does not count as shown.
    return openedPopup && openedPopup->parent() == this ? openedPopup.get() : nullptr;
}

void StoryPhase::openChecklist(Vec2 from, bool dims) {
    dim(dims);
    checklist->CheckListZoomOutAtPoint(from);
}

void StoryPhase::announcePopup() {
    lockBackKey();
    run(popupOpenSound());
    holdInputForWithin({ToolCarrier::carrying, entering}, values.popupLock, announcing);
}

void StoryPhase::bringInTools() {
    const auto bounceIn = [](float delay, Vec2 home) {
        return sequence(wait(delay), bounceOut(moveTo(0.3f, home)), SoundAction("Tool Entry & Exit 1.mp3", 0.17f));
    };
    carrier.panel()->run(moveTo(0.2f, carrier.panelHome()));
    // The icons follow one another by 0.2 s: the first starts at 0.5 s, the fourth at 1.1 s. The
    // check panel comes at 1.6 s.
    for (int i = 0; i < toolCount; ++i) carrier.icon(i)->run(bounceIn(0.5f + 0.2f * i, carrier.home(i)));
    checkPanel->run(bounceIn(1.6f, values.checkPanelHome));
}

Sprite* StoryPhase::createArrow(Vec2 position) {
    Sprite* arrow = createSprite(background, "Common_Arrow.png", position, 10);
    arrow->setRotation(50);
    arrow->setOpacity(0);
    return arrow;
}

void StoryPhase::releaseFinger() {
    if (!isTouch() || isTouchHold()) return;

    fingerReleased();
    // The carrier's release runs in either case. The pause is left out only if that gives true and
    // the carrier then holds the phase's lock.
    if (!carrier.release() || !carrier.holdsPhaseLock()) HoldTouchOff(letGoPause, lettingGo);
}

void StoryPhase::showHomeButton(bool shown) {
    if (Node* home = childByTag(HomePanelTag)) home->setVisible(shown);
}

void StoryPhase::ZoomIn(Vec2 point, float scale) {
    // The anchor is a fraction of the picture: {200, 300} in one of 800 by 1000 gives {0.25, 0.3}.
    // With the position set to the same point, that spot stays still while the rest scales around
    // it. Without a texture the anchor is left as it is.
    if (background->texture()) background->setAnchor(point / background->size());
    background->setPosition(point);
    background->stopAllActions();
    background->run(scaleTo(values.zoomTime, scale));
}

void StoryPhase::ZoomOut() {
    background->stopAllActions();
    background->run(scaleTo(values.zoomTime, 1));
}

bool StoryPhase::completeTask(int task) {
    checklist->checkToolComplete(task);
    // True the first time only, so a caller can tell a new success from a repeated one.
    return !std::exchange(toolDone.at(task), true);
}

bool StoryPhase::allTasksDone() const { return std::ranges::count(toolDone, true) == toolCount; }

void StoryPhase::ToolDone() {
    add(create<ParticleSetup>(), CompletionParticleZ)->toolBurst(values.checkPanelHome, 0.2f, 0.3f);
    checkPanel->run(rotateBy(0.5f, 360));
}

void StoryPhase::ViewDone() {
    if (allTasksDone()) startEnding();
    else ToolDone();
}

void StoryPhase::startEnding() {
    if (std::exchange(endingStarted, true)) return;

    const auto& ending = values.ending;
    if (ending.stopsEffects) stopAllEffects();
    if (ending.shutsInput) shutInputForGood();
    // Skips an empty voice; the pointer itself must not be null.
    if (*ending.voice) playSound(ending.voice);
    // The finale either reuses the emitter made with the overlays or gets one of its own.
    ParticleSetup* finale = ending.replacesTaskBurst ? bursts : add(create<ParticleSetup>(), CompletionParticleZ);
    finale->phaseBurst(ending.burst);

    // All these delays count from now, not from one another; a closing story of 0 means there is
    // none.
    if (ending.closingStory > 0) after(ending.closingStory, &StoryPhase::EndStory);
    after(ending.overlay, &StoryPhase::LoadingScreenCall);
    after(ending.map, &StoryPhase::ReplaceScene);
}

void StoryPhase::EndStory() {
    story = add(create<StoryView>(), storyZ);
    story->endViewStory();
}

void StoryPhase::LoadingScreenCall() { add(create<LoadingScreen>(), LoadingOverlayZ); }

void StoryPhase::onKeyReleased(Key key) {
    if (key != Key::back || isKeybackTR) return;

    trace("abc::0");
    lockBackKey(values.backKeyLock);
    // One press closes one thing, tried in this order: story, checklist, popup. With none of them
    // open, it leaves the phase.
    if (childByTag(StoryOverlayTag)) {
        trace("abc::1");
        story->CloseStory();
    } else if (childByTag(ChecklistOpenTag)) {
        trace("abc::2");
        checklist->ViewZoomInAtPoint();
    } else if (dismissPopup()) {
        trace("abc::3");
    } else {
        trace("abc::4");
        leave();
    }
}

// At once, and without its result.
bool StoryPhase::dismissPopup() {
    Node* popup = childByTag(PopupTag);
    if (!popup) return false;

    // The popup is removed without `ViewZoomInAtPoint`, so its `reportTo` does not run and the
    // backdrop has to be cleared here.
    dim(false, 0);
    popup->removeFromParent();
    return true;
}

void StoryPhase::leave() {
    Touch_Disable(leaving);
    goToMap();
}
