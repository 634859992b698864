#include "phases/phase10/Phase10.h"

#include "phases/phase10/FlowerMaking.h"
#include "story/Looks.h"

#include <algorithm>

namespace {

// Throughout, she holds one hand out for the flower and the other up for the ring box.

Mood idlingWithGifts() {
    Mood mood = Mood::voiced("", {"Ring_Box_Idle_Down", "Ring_Box_Idle_Left", "Ring_Box_Idle_Right"});
    mood.rest = "Ring_Box_Idle";
    mood.cues.insert(mood.cues.end(), 5, {"Ring_Box_Idle_Eb"});
    mood.cues.insert(mood.cues.end(), 6, {mood.rest});
    return mood;
}

Mood happinessWithGifts() {
    Mood mood =
        Mood::voiced("Girl_Ring_Box_Happy.mp3", {"Ring_Box_Happy", "Ring_Box_Happy_Down", "Ring_Box_Happy_Eb",
                                                 "Ring_Box_Happy_Eb", "Ring_Box_Happy_Left", "Ring_Box_Happy_Right"});
    mood.cues.insert(mood.cues.end(), 6, {"Ring_Box_Laughing", "Girl_Laughing.mp3"});
    mood.ringsOn = true;
    return mood;
}

constexpr std::array<Vec2, 3> ornamentPlaces{{{186, 495}, {476, 497}, {341, 486}}};
constexpr std::array<Vec2, 3> ornamentsWaiting{{{-500, 0}, {500, 0}, {0, 0}}};

}  // namespace

Phase10::Phase10()
    : ToolPhase({.number = 10,
                 .startLock = 3,
                 .checkPanelHome = {166, 963},
                 .popupLock = 3.5f,
                 .ending = {.voice = "wow i am looking so beautiful.mp3",
                            .stopsEffects = true,
                            .shutsInput = false,
                            .closingStory = 4,
                            .overlay = 16,
                            .map = 17}},
                {66, 83}) {}

void Phase10::createContent() {
    background = createBackground(this, "P9_BG1.png");
    for (int i = 0; i < std::ssize(ornaments); ++i) {
        ornaments[i] = createSprite(background, getFormatedString("P10_Bgobj%d.png", i + 1),
                                    ornamentPlaces[i] + ornamentsWaiting[i]);
        ornaments[i]->setScale(0);  // the room is decorated enough without them
    }
    kissParticle = AddParticle(this, "LipParticle.plist", {484, 814}, 0, {.stopped = true});

    cardDisplay = createSprite(background, "P6_Card.png", {260, 534});
    cardDisplay->setScale(0.15f);
    cardDisplay->setOpacity(0);

    createGirl();
    createGifts();
}

void Phase10::createGirl() {
    girl = createSkeletonAnimation(background, "girl", 1, {-255, 23}, 2);
    girl->setScale({-0.98f, isIphone5 ? 0.8f : 0.98f});
    createSprite(girl, "P1_Charshadow-.png", {0, 30}, -1);
    HideSlot();

    actor = add(create<Actor>(girl, idlingWithGifts()));
    gaze.addHerEyes(girl, isSecondArtSet() ? 0.01f : 0.005f);
}

void Phase10::HideSlot() {
    girl->HideSlotSubStr("flower-");
    girl->HideSlotSubStr("ring-box-");
    dressHerHair(girl);
}

void Phase10::createGifts() {
    carrier.createPanel({.picture = "Common_Panel.png",
                         .toolPictures = "P10_PTool%d.png",
                         .twinPictures = "P10_MoveTool%d.png",
                         .home = {100, 527},
                         .toolHomes = {{{90, 771}, {90, 644}, {90, 524}, {90, 389}, {90, 261}}},
                         .waiting = {1200, 0}});
    gripGifts();
    for (int gift = 0; gift < toolCount; ++gift) targetArrows[gift] = addHintArrow(useOf(gift).arrow, 0.5f);
    cakePiece = createSprite(carrier.twin(cake), "P10_MoveTool2_0.png", middleOf(carrier.twin(cake)), 1);
}

void Phase10::ViewEntry() {
    bringInTools();
    ornaments[0]->run(sequence(wait(0.3f), moveTo(0.5f, ornamentPlaces[0])));
    ornaments[1]->run(sequence(wait(0.6f), moveTo(0.5f, ornamentPlaces[1])));
    girl->run(sequence(wait(1.9f), moveTo(0.1f, {325, 113}), moveTo(0.25f, {495, 113})));
}

void Phase10::Change() {
    if (std::exchange(isMarryMeDone, false)) finishTask(card);
    if (std::exchange(isRingselected, false)) after(0, [this, box = WhichRing] { ChangeRing(box); });
    if (std::exchange(isFlowerselected, false)) openAfter(0.4f, {makePopup<FlowerMaking>, useOf(flower).popup.from});
    if (std::exchange(isFlowerDone, false)) after(0, [this, number = WhichFlower] { ChangeFlower(number); });
}

// A result that has not been handed over goes with its popup, or the next popup would seem to have brought it.
bool Phase10::dismissPopup() {
    isFlowerselected = isFlowerDone = isRingselected = false;
    return ToolPhase::dismissPopup();
}

void Phase10::HappyAnimation() { actor->show(happinessWithGifts()); }

void Phase10::SadAnimation() {
    actor->keepPlayingUntilIdle("Ring_Box_Sad");
    sadVoiceId = playEffect("Girl_Ring_Box_Sad.mp3");
}

void Phase10::finishTask(Gift task) {
    HappyAnimation();
    const GiftUse use = useOf(task);
    if (!completeTask(task) && use.isRewardedOnce) return;

    bursts->toolBurst(use.burst, use.burstDelay, 0.3f);
    ToolDone();
    after(use.endTestDelay, &Phase10::ViewDone);
}

// The flower's pieces open while the flower's choice is still shrinking away, and input is held only until it has gone.
void Phase10::CreateObject() {
    MiniGamePopup* closing = closingPopup();
    ToolPhase::CreateObject();
    if (!closing) return;

    releaseInput(announcing);
    carrier.endHolds();
    if (openedPopup != closing) openedPopup->openBehind(*closing);
    else closing->holdInput(MiniGamePopup::nextOne);
}

// Input is held for the rest of the level, or, when the last task's popup is still closing, only until it has gone,
// which leaves the player the home button and the back key.
void Phase10::ViewDone() {
    trace("x = {}", std::ranges::count(toolDone, true));
    if (!allTasksDone()) return;

    trace("e vyt");
    putToolDown();
    (closingPopup() ? static_cast<Node&>(*closingPopup()) : *this).holdInput(ending);
    startEnding();
}
