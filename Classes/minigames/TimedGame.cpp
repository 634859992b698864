/*
 * Runs a round from the first touch to the result popup. A touch on the couple fills the meter and
 * a release drains it, while a twelve second timer puts up a warning sign whose actions make the
 * checks that can catch them. A full meter, a full clock and a catch all lead to showResult, and
 * GameOverTag, set by endPlay, shuts out whichever comes later. Derived games supply the scenery,
 * the props and the acting through virtual methods.
 */
#include "minigames/TimedGame.h"

#include "minigames/FailedPopup.h"
#include "minigames/TopPanel.h"

constexpr int ExclamationTag = 101;
constexpr std::array QuestionMarkTags{201, 202, 203};

// The warning plays over whatever the watcher is doing, and leaves that queue alone.
constexpr int warningTrack = 2;

// The props come after the actors because a derived game may need the girl and boy, and the panel
// comes before input because a touch uses it. CurrentView later tells FailedPopup which game to
// replay.
void TimedGame::init() {
    CurrentView = values.view;
    WhichLevel = values.level;
    hidePromotions();
    if (isIphone5) setScaleY(0.8f);

    background = createBackground(this, values.background);
    createScenery();
    homeButton = createSprite(this, "Setting_2_11.png", {60, height() - 60 + (isIphone5 ? 100.f : 0.f)}, values.homeZ);
    watcher = createActor(values.watcher);
    girl = createActor(values.girl);
    boy = createActor(values.boy);
    createProps();
    createTopPanel();

    startListening();
    setUpdating(true);
    every(12, &TimedGame::GenerateExclametry);
    stopAllEffects();
    run(sequence(wait(1), sound(values.voice)));
}

void TimedGame::createTopPanel() {
    topPanel = add(create<TopPanel>(values.meterLift), values.panelZ);
    topPanel->StartClock(values.timeLimit, [this] { OnClockEnd(); });
}

// The actors.

SkeletonAnimation* TimedGame::createActor(const Role& role) {
    const Vec2 position = role.position - Vec2{0, role.drop * I5_Height};
    SkeletonAnimation* actor = createSkeletonAnimation(this, role.rig, role.scale, position, role.z);
    actor->setAnimation(mainTrack, role.opening, true);
    return actor;
}

void TimedGame::RandomAnimation() {
    keepQueued(watcher, values.watcher.idleList);
    keepQueued(girl, values.girl.idleList);
    keepQueued(boy, values.boy.idleList);
}

// A whole playlist is added at a time, and only to an empty queue, so calling this every frame
// does not pile up entries.
void TimedGame::keepQueued(Skeleton* actor, const Playlist& playlist) {
    if (actor->hasQueuedAnimation(mainTrack)) return;
    for (const auto name : playlist) actor->addAnimation(mainTrack, name, false);
}

void TimedGame::queueCrying(Skeleton* actor, int times) {
    for (int i = 0; i < times; ++i) actor->addAnimation(mainTrack, "Cry", false);
}

// The player.

void TimedGame::onTouchesBegan(const Touch& touch) {
    if (isGameOver() || isActing) return;

    if (homeButton->contains(touch.at)) {
        goHome();
    } else if (boy->contains(touch.at) || girl->contains(touch.at)) {
        isActing = true;
        topPanel->fillMeter([this] { OnMeterFull(); });
        showActing();
    }
}

void TimedGame::onTouchesEnded(const Touch& /*touch*/) {
    // After a catch in NewAdd5 isActing is still set, and without the game over test showWaiting
    // would cut the crying short.
    if (isGameOver() || !isActing) return;

    isActing = false;
    topPanel->drainMeter();
    showWaiting();
}

void TimedGame::onKeyReleased(Key key) {
    if (key != Key::back) return;

    // The release of a finger that is still down will not be heard, so nothing may be caught or won during the fade.
    endPlay();
    // endPlay leaves a sign that is already up, and its checks catch only while isActing is set.
    isActing = false;
    stopListening();
    stopAllEffects();
    goTo("LevelScreenNew", Fade::round, fadeTime);
}

// The watcher.

// One second long.
static Action hopTwice() {
    // Signs start at scale 0, so the first hop grows them to 0.8 and the second to full size.
    const auto hop = [](float scale) { return together(jumpBy(0.5f, {0, 0}, 10), scaleTo(0.5f, scale)); };
    return sequence(hop(0.8f), hop(1));
}

// Two seconds of warning, then two of looking. The sign runs the cycle, so removing it ends the cycle.
void TimedGame::GenerateExclametry() {
    removeSign(ExclamationTag);
    if (values.cycleResetsWatcher) interrupt(watcher);
    watcher->setAnimation(warningTrack, "Suspicious", false);

    // 20 checks at 0.1 seconds fill the two seconds, so a hold begun during the look is caught
    // within about a tenth of a second.
    const Action look = sequence([this] { LookCheck(); }, wait(0.1f));
    createSign("ExclametrySign.png", values.exclamation, ExclamationTag)
        ->run(sequence(repeat(2, hopTwice()), repeat(20, look), [this] { EndLookCycle(); }));
}

void TimedGame::LookCheck() {
    watcher->clearTrack(warningTrack);
    watcher->setAnimation(mainTrack, values.look, false);
    if (isActing) catchCouple();
}

void TimedGame::EndLookCycle() {
    removeSign(ExclamationTag);
    if (values.cycleResetsWatcher && !isActing) interrupt(watcher);
}

void TimedGame::catchCouple() {
    // Done first, so that the clock, which runs on until showResult, cannot bring up a second
    // popup in the three seconds before LevelFailed.
    endPlay();
    GenerateQuestionMark();
    playEffect("female cry.mp3");
    watcher->setAnimation(mainTrack, pick({"Angry", "Cry"}), false);
    // The second Angry goes in before showCaught queues the crying, so the anger plays twice
    // first.
    if (watcher->currentAnimation(mainTrack) == "Angry") watcher->addAnimation(mainTrack, "Angry", false);
    showCaught();
    after(3, &TimedGame::LevelFailed);
}

void TimedGame::GenerateQuestionMark() {
    removeSign(ExclamationTag);
    for (size_t i = 0; i < QuestionMarkTags.size(); ++i)
        createSign("QuestionMark.png", values.questionMarks[i], QuestionMarkTags[i])->run(repeat(10, hopTwice()));
}

void TimedGame::removeQuestionMarks() {
    for (const int tag : QuestionMarkTags) removeSign(tag);
}

Sprite* TimedGame::createSign(std::string_view file, Vec2 top, int tag) {
    Sprite* sign = createSprite(this, file, top, values.signZ);
    sign->setTag(tag);
    sign->setAnchor({0.5f, 1});
    sign->setScale(0);
    return sign;
}

void TimedGame::removeSign(int tag) {
    if (Node* sign = childByTag(tag)) sign->removeFromParent();
}

// The endings. Only the first counts.

void TimedGame::OnClockEnd() {
    if (!isGameOver()) TimeOut();
}

void TimedGame::OnMeterFull() {
    if (!isGameOver()) LevelCompleted();
}

void TimedGame::endPlay() {
    setTag(GameOverTag);
    topPanel->stopMeter();
    cancel(&TimedGame::GenerateExclametry);
}

void TimedGame::showResult(std::string_view message) {
    endPlay();
    // tidyForPopup may clear the tracks, and the next frame must then refill them from the idle
    // lists.
    isActing = false;
    topPanel->stopClock();
    tidyForPopup();

    auto* popup = add(create<FailedPopup>(), 1000);
    popup->setTag(ModalOverlayTag);
    popup->setStringToLabel(message);
}
