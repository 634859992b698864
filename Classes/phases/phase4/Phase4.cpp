#include "phases/phase4/Phase4.h"

#include "phases/phase4/Clippings.h"
#include "phases/phase4/ShavingPopups.h"
#include "shell/HintAnimation.h"
#include "story/Looks.h"
#include "story/popups/MakeHairStyle_Popup.h"
#include "story/popups/Spray_Popup.h"

#include <algorithm>

constexpr Vec2 checkPanelHome{73.51f, 960.26f};

Phase4::Phase4()
    : ToolPhase({.number = 4,
                 .startLock = 3,
                 .checkPanelHome = checkPanelHome,
                 .checkPanelSlidesIn = false,
                 .z = {.bursts = 100},
                 .ending = {.voice = "ah finaly i feel so good thank you.mp3",
                            .stopsEffects = true,
                            .burst = 2,
                            .closingStory = 4,
                            .overlay = 14,
                            .map = 15}},
                checkPanelHome) {}

void Phase4::createContent() {
    forgetStylingResults();
    isSparyDone = false;
    HoldTouchOff(100, entryHold);  // until `ViewEntry` sets the real time

    background = createBackground(this, "P4_bg.png");
    hintLayer = add(create<HintAnimation>(), 100);
    createGroom();
    createTools();
    createArrows();
}

void Phase4::createGroom() {
    groom = createSkeletonAnimation(background, "man_Phase_4", 1, {1414, -1584}, 2);
    trace("abc");
    groom->PrintAllSlots();
    trace("abc1");
    tintHisBrows(groom, {100, 200, 0});
    HideSlot();

    actor = add(create<Actor>(groom, hisIdling()));
    // When he moves on to his next pose, the trimmer's hum and the razor stop; the ear trimmer's buzz goes on.
    actor->atEachIdleStep([this] { stopEffect(toolSoundId); });
    gaze.addHisEyes(groom, 0.015f);
}

// He comes in shaggy, and the cape takes the place of his suit.
void Phase4::HideSlot() {
    tousle(groom);
    groom->HideSlotSubStr("hair_df");
    for (const char* unkempt : {"hair_df", "beard_0", "mustache_0"}) groom->ShowSlot(hairSlot(unkempt));
    // The tufts in his ears are drawn in the first art set's brown; the second art set has its own.
    if (isSecondArtSet())
        for (const char* ear : {"earHairWild", "earHairWild2"}) groom->setTexture("earHairWild2.png", ear);
    for (const char* suit : {"Group 10", "slue_l", "slue_r"}) groom->HideSlot(suit);
    groom->ShowSlot("8");
}

static ProgressBar* addGauge(Sprite* bottle, const char* liquid, float percent) {
    auto* gauge = bottle->add(create<ProgressBar>(liquid, Fill::fromBottom), -1);
    gauge->setPosition(middleOf(bottle));
    gauge->setPercent(percent);
    return gauge;
}

void Phase4::createTools() {
    carrier.createPanel(
        {.picture = "Common_Panel_1.png",
         .toolPictures = "P4_PTool%d.png",
         .twinPictures = "P4_MoveTool%d.png",
         .home = {97, 508},
         .toolHomes = {{{96.47f, 775.55f}, {101.46f, 642.79f}, {94.46f, 505.02f}, {98.47f, 367.24f}, {95.47f, 223.5f}}},
         .waiting = {-300, 0}});
    gripTools();

    hairCutParticle = addClippings(carrier.twin(scissors), {30, 130}, 20, {.stopped = true});
    if (isSecondArtSet()) tintClippings(hairCutParticle);
    extraHair = addTuft(carrier.twin(trimmer), {50, 180}, -1);
    sprayGauge = addGauge(carrier.icon(spray), "P4_PanelLiquide.png", 0);
    sprayDragGauge = addGauge(carrier.twin(spray), "P4_PanelLiquideMove.png", 100);
}

void Phase4::createArrows() {
    const auto arrowAt = [this](Vec2 place) { return addHintArrow(place, 0.7f); };
    hintArrows = {arrowAt({468.86f, 717.66f}), arrowAt({469.86f, 301.35f}), arrowAt({487.8f, 176.52f}),
                  arrowAt({468.86f, 388.2f})};
    for (Ear& ear : ears) ear.arrow = arrowAt(ear.arrowPlace);
}

void Phase4::ViewEntry() {
    bringInTools();
    groom->run(sequence(wait(2.1f), moveTo(0.1f, {344, -1600}), moveTo(0.25f, {444, -1600})));
    HoldTouchOff(4, entryHold);
}

void Phase4::CreateObject() {
    stopAllEffects();
    ToolPhase::CreateObject();
}

void Phase4::showFaceIn(MakeHairStyle_Popup& haircut) const {
    showBeardAndMustacheIn(haircut, styleWorn("beard_0"), styleWorn("mustache_0"));
}

void Phase4::Change() {
    for (const Styling* styling : {&hair, &beard, &mustache}) takeResultOf(*styling);
    if (isSparyDone) fillBottle();
}

// A result that has not been handed over goes with its popup, or the next popup would seem to have brought it.
bool Phase4::dismissPopup() {
    const MiniGamePopup* open = shownPopup();
    const bool mixing = open && ToolNo.popup == makePopup<Spray_Popup>;
    if (mixing && !open->isClosing()) isSparyDone = false;
    forgetStylingResults();
    return ToolPhase::dismissPopup();
}

void Phase4::finishTask(Tool task) {
    actor->show(hisHappiness("Man Phase4_Happy.mp3", "Man Phase4_Laugh.mp3"));
    completeTask(task);
    after(1.2f, &Phase4::ToolDone);
}

void Phase4::ToolDone() {
    bursts->toolBurst(checkPanelHome, 0.2f, 0.3f);
    checkPanel->run(rotateBy(0.5f, 360));
    ViewDone();
}

void Phase4::ViewDone() {
    trace("x = {}", std::ranges::count(toolDone, true));
    if (!allTasksDone()) return;

    putToolDown();  // the finger that has taken another tool meanwhile will never be heard to let go
    startEnding();
}
