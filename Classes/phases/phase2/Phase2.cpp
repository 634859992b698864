/*
 * Runs the first scene of level 2: it builds the bench, slides its parts in stage by stage, and
 * hands touches to the carrier and the choice panels. The ring tool comes first, then the choice
 * of a ring, then the five repair tools; each stage is started by the end of the one before. When
 * all tasks are done the tools leave and the scene changes to the ring's diamond.
 */
#include "phases/phase2/Phase2.h"

#include "phases/phase2/Jewellery.h"
#include "story/PagedPanel.h"

constexpr Vec2 starPlaces[] = {{596.65f, 559.92f}, {546.73f, 588.87f}, {485.83f, 617.83f}, {408.96f, 598.86f},
                               {364.03f, 555.93f}, {619.61f, 515},     {618.61f, 470.07f}, {627.6f, 443.11f},
                               {326.09f, 446.11f}, {335.08f, 523.98f}, {332.08f, 483.05f}};

Phase2::Phase2()
    : StoryPhase({.number = 2,
                  .backKeyAfter = 3,
                  .checkPanelHome = {73.51f, 956.27f},
                  .checkPanelSlidesIn = false,
                  .z = {.bursts = 1000, .checklist = 1000}}) {}

void Phase2::createContent() {
    // Both count from 1 and agree with the first pictures that createMainRingView puts up, so the
    // scene is consistent before anything has been chosen.
    p2_RingNo = p2_RingStonNo = 1;
    checkPanel->setPosition(values.checkPanelHome + waitingAt(Side::left));
    createMainRingView();
    createRingTool();
    createToolView();
    createChoicePanels();
    hints = Indications({this, 9}, {this, 9});
}

void Phase2::createMainRingView() {
    background = createBackground(this, "p2_bg-ipad.png");
    // Ring, box and panels are built at their places plus a shift to the side, and stay there
    // until ToolEntryExit slides them in.
    ringBox = createSprite(background, "p2_ring-box01.png", Vec2{471, 517} + waitingAt(Side::right));
    ringSprite = createSprite(background, "p2_ring_use1.png", Vec2{477.85f, 528.97f} + waitingAt(Side::right));
    ringStone = createSprite(background, "p2_Tool_4_Panel_1.png", stonePlace);
    ringStone->setOpacity(0);
    createInjuries();

    // They twinkle unseen until the spray lights them.
    for (Vec2 place : starPlaces) ringStars.emplace_back(createRingStar(background, place))->setOpacity(0);
}

void Phase2::createToolView() {
    carrier.createPanel(
        {.picture = "Common_Panel_1.png",
         .toolPictures = "p2_Panel_%d.png",
         .twinPictures = "p2_Use_%d_0.png",
         .home = {100, 512},
         .toolHomes =
             {{{102.46f, 793.54f}, {104.46f, 642.79f}, {103.46f, 504.01f}, {104.46f, 360.25f}, {101.46f, 230.5f}}},
         .waiting = waitingAt(Side::left),
         .z = 0,
         .twinZ = 10});
    gripTools();
    // The flame is a child of the carried torch, so it follows the torch; its place is in the
    // torch's picture, not on the screen.
    AddParticle(carrier.twin(torch), "P2_Welding_1.plist", torchTip);
}

void Phase2::ViewEntry() {
    after(1, [this] { ToolEntryExit(Stage::ringTool); });
}

// ViewEntry asks for ringTool, dropRingTool for ringChoice, and touchRingPanel for repair. The
// last argument of each slide is its delay.
void Phase2::ToolEntryExit(Stage stage) {
    switch (stage) {
        case Stage::ringTool:
            after(1.6f, &Phase2::hintRingTool);
            for (Sprite* part : {ringBox, ringSprite}) EntrySpriteTool(part, Side::right, 1);
            for (const Injury& injury : injuries) EntrySpriteTool(injury.sprite, Side::right, 1);
            for (Sprite* part : {ringPanelBg, ringTool}) EntrySpriteTool(part, Side::left, 1.2f);
            break;
        case Stage::ringChoice: EntrySpriteTool(ringChoicePanel, Side::left, 1); break;
        case Stage::repair:
            checkPanel->run(sequence(wait(1.5f), moveTo(0.4f, values.checkPanelHome)));
            EntrySpriteTool(carrier.panel(), Side::left, 1);
            // The icons follow their panel one by one: the towel after 1.6, the spray after 2.
            for (int i = 0; i < toolCount; ++i) EntrySpriteTool(carrier.icon(i), Side::left, 1.6f + 0.1f * i);
            break;
    }
}

// Here the panel and its icons move together, unlike their first entrance. The stone panel's tick
// uses this to bring the tools back.
void Phase2::toolsEnter(float delay) {
    EntrySpriteTool(carrier.panel(), Side::left, delay);
    for (Sprite* tool : carrier.panelIcons()) EntrySpriteTool(tool, Side::left, delay);
}

void Phase2::toolsExit(float delay) {
    ExitSpriteTool(carrier.panel(), Side::left, delay);
    for (Sprite* tool : carrier.panelIcons()) ExitSpriteTool(tool, Side::left, delay);
}

void Phase2::ToolDone() {
    StoryPhase::ToolDone();
    ViewComplete();
}

// Both the end of the last drag and its reward ask for this; the level is celebrated once.
void Phase2::ViewComplete() {
    // The order matters: the flag is set only once all tasks are done, so an earlier call does not
    // use up the ending.
    if (!allTasksDone() || std::exchange(endingStarted, true)) return;

    trace("View Done.......!!!!!!!!");
    bursts->phaseBurst(0);
    toolsExit(1);
    after(2, &Phase2::ViewChange);
}

void Phase2::ViewChange() { goTo("Phase2_RingDimond", Fade::black, 0.5f); }

void Phase2::onTouchesBegan(const Touch& touch) {
    // Once the ring is mended nothing more may start, or an open checklist would be carried into the next scene.
    if (isCovered() || isTouch() || allTasksDone()) return;

    if (checkSpriteInTouch(checkPanel, touch.at)) {
        Tap_Sound();
        openChecklist(values.checkPanelHome);
    }
    // No stage is asked for here. Each part is tested at every touch, and those of other stages
    // are waiting at the side, away from the finger.
    if (checkSpriteInTouch(ringTool, touch.at)) carrier.take(ringToolSlot, touch.at);
    for (Tool tool : {towel, hammer, torch, stone, spray})
        if (checkSpriteInTouch(carrier.icon(tool), touch.at)) carrier.take(tool, touch.at);
    touchRingPanel(touch.at);
    touchStonePanel(touch.at);
}

void Phase2::onTouchesMoved(const Touch& touch) { carrier.move(touch); }

void Phase2::onTouchesEnded(const Touch& touch) {
    showHomeButton(true);
    releaseFinger();
    trace("[{}] {}", touchLogCount++, tracedPoint(touch.at, Digits::hundredths));
}

// More than a test: a hit also takes a hold for the finger, which onTouchesEnded gives back. A
// part that is not lit is never hit.
bool Phase2::checkSpriteInTouch(const Node* sprite, Vec2 point) {
    const bool hit = isLit(*sprite) && sprite->contains(point);
    if (hit) holdForFinger();
    return hit;
}
