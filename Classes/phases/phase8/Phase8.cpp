/*
 * Builds the salon scene with the spoilt make-up and wet hair waiting off to the right, then turns
 * touches into work with the five tools. `toolPicked`, `toolMoved` and `toolDropped` follow a tool
 * through the finger's path, and a finished job goes through `complete`, which ticks its checklist
 * row and tells whether this was the first time. Only a first time leads to `ToolDone`, which
 * praises her and checks 0.6 seconds later whether every task is done. Blusher takes a longer way:
 * its panel of shades replaces the tools until `confirmChoice` brings them back.
 */
#include "phases/phase8/Phase8.h"

namespace {

constexpr MakeUpValues makeUpValues{
    .seat = {50, 0},
    .blushAt = {462.87f, 424.14f},
    .paint = {.lips = {458.86f, 351.27f}, .leftEye = {411.95f, 489.04f}, .rightEye = {536.75f, 489.04f}},
    .masks = {.lips = {463.87f, 390.21f}, .leftEye = {391.99f, 543.94f}, .rightEye = {538.75f, 543.95f}},
    .eyePaintScale = 0.25f,
    .arrowLift = {-50, -50, 20, -50},
    .sprayLift = -50,
    .nozzleDepth = 10,
    .lipstickDrift = 0,
    .carriedLipstick = "P5_MainPanelTool_2_Use.png",
    .carriedZ = 15,
    .sprayPopupFrom = {-108.46f, -656.79f},
    .hidesHomeButton = true,
};

struct PanelTool {
    const char* picture;
    Vec2 centre;
    int task;  // its row on the checklist
    const char* line;
};

// Indexed by tool number, so the order must match the tool constants. The checklist has its own
// order: index 0 ticks row 1 and index 1 ticks row 0, so go through `task` and don't use the tool
// number as a row.
constexpr std::array<PanelTool, StoryPhase::toolCount> tools{{
    {"P5_PTool3.png", {97, 753}, 1, ""},
    {"P5_MainPanelTool_2.png", {108.46f, 636.79f}, 0, "wow lip stick.mp3"},
    {"P5_MainPanelTool_3.png", {103.46f, 504.01f}, 2, "select a nice shade of blusher.mp3"},
    {"P5_MainPanelTool_4.png", {104.46f, 370.25f}, 3, "make my eyes so beautiful.mp3"},
    {"P8_hairDryer.png", {101.46f, 240.5f}, 4, "i need to style my hair.mp3"},
}};

constexpr float blushBrushScale = 0.9f;

// Level 18 runs through this class too, with another front hair in another place; the wet hair
// makes the same choice in `isPlaited`.
Girl::Look look() {
    if (WhichLevel == 18) return {"P15_hair_front_1.png", Girl::shortHairAt, true};
    return {"P5_Character_11_2.png", Girl::tallHairAt};
}

}  // namespace

// The values are altered in a lambda because the base constructor takes them, and it runs before
// this body.
Phase8::Phase8()
    : MakeUpPhase(
          [] {
              PhaseValues eighth = salonValues(8);
              eighth.z.checklist = 1000;
              return eighth;
          }(),
          makeUpValues) {
    slideSounds = 4;
}

// The background has to exist before the girl, the dirt and the make-up, which are all placed on
// it.
void Phase8::createContent() {
    restAfter(5);
    createCompleteButton({592, 133}, values.z.backdrop - 1);
    background = createBackground(this, "P5_BG.png");
    AddParticle(background, "SkyParticle.plist", screenCentre);
    createSprite(background, "P5_chair.png", {screenCentre.x + 50, 10});

    girl.createCharacter(
        background, look(),
        {.shift = makeUpValues.seat, .waiting = waitingAt(Side::right), .z = {1, 3, 7, 7}, .lashes = {35, 35, 30}});
    createDirt();
    createToolView();
    createMakeUp(background);
    createBlushPanel();
    // The slides' hold: whichever of this and her coming in is the later sets its end.
    after(1.5f, [this] { HoldTouchOff(2, sliding); });
}

// Created at their final place plus the waiting offset, so they stay out of view until `ViewEntry`
// slides them in.
void Phase8::createDirt() {
    dirtLip = createSprite(background, "P8_dirtLip.png", Vec2{461, 383} + waitingAt(Side::right), 8);
    dirtEye = createSprite(background, "P8_dirtEye.png", Vec2{463, 496} + waitingAt(Side::right), 6);
    createWetHair();
}

void Phase8::createToolView() {
    carrier.setPanel(createSprite(this, "Common_Panel.png", Vec2{100, 512} + waitingAt(Side::left)));
    for (int tool = 0; tool < toolCount; ++tool) addPanelTool(tool, tools[tool].picture, tools[tool].centre, 9);
    carrier.icon(blush)->setScale(blushBrushScale);
    createDryer();
}

void Phase8::createBlushPanel() {
    createChoices({.pictures = "P5_Blush_panel_%d.png",
                   .x = 100,
                   .tick = {163, 869},
                   .rows = {745.6f, 635.6f, 525.6f, 415.6f, 305.6f}},
                  15, blushUse);
}

void Phase8::ViewEntry() {
    bringEverythingIn({dirtLip, dirtEye, dirtHair, dirtHairWater});
    bringInDrops();
}

void Phase8::onTouchesBegan(const Touch& touch) {
    if (isCovered()) return;
    // Set before the `isTouch` test, so her eyes follow the finger even while other input is held
    // off.
    isEyeFollow = true;
    if (isTouch()) return;
    if (checkSpriteInterection(completeButton, touch.at)) return ViewChange();

    touchCheckPanel(touch.at);
    if (touchTools(touch.at)) return ZoomOut();

    touchChoices(touch.at);
    if (isTouch()) isEyeFollow = false;  // she holds still while her blush is chosen
}

void Phase8::onTouchesMoved(const Touch& touch) {
    if (isCovered()) return;

    if (isEyeFollow) girl.startEyeRotation(touch.at);
    carrier.move(touch);
}

// The eyes are released before the `isCovered` test, so a popup that opened during the touch can't
// leave them following.
void Phase8::onTouchesEnded(const Touch& touch) {
    isEyeFollow = false;
    girl.stopEyeRotation();
    showHomeButton(true);
    if (isCovered()) return;

    releaseFinger();
    trace("->[{}] {}", touchCount++, tracedPoint(touch.at, Digits::hundredths));
}

void Phase8::toolPicked(int tool) {
    MakeUpPhase::toolPicked(tool);
    if (tool == hairDryer) switchDryerOn();
}

// The lipstick's line is heard about one time in three, when the draw from 0, 1 and 2 gives 2; the
// other tools' lines are played on each call.
void Phase8::announce(Tool tool) {
    if (tool != lipstick || randomBelow(3) == 2) playSound(tools[tool].line);
}

void Phase8::toolMoved(int tool, const Touch& touch) {
    MakeUpPhase::toolMoved(tool, touch);
    if (tool == hairDryer) blow(touch.at);
}

void Phase8::toolDropped(int tool) {
    ZoomOut();
    stopEffect(dryerSoundId);
    if (tool == blush) carrier.icon(blush)->run(sequence(wait(0.5f), scaleTo(0, blushBrushScale)));
    MakeUpPhase::toolDropped(tool);
}

// Called for one spot at a time; nothing more happens here until the whole hair is sprayed.
void Phase8::setSprayDoneParticle(int spot) {
    MakeUpPhase::setSprayDoneParticle(spot);
    if (!isHairSprayed()) return;

    if (complete(spray)) after(0.5f, &Phase8::ToolDone);
    bursts->toolBurst({451, 758}, 0.4f, 0.7f);
}

// Any tool but the lipstick clears the dirt round the eyes. The dirt goes and the burst plays even
// on a repeat; only `ToolDone` depends on the task being new.
void Phase8::painted(Tool tool) {
    if (complete(tool)) after(0.2f, &Phase8::ToolDone);

    Sprite* dirt = tool == lipstick ? dirtLip : dirtEye;
    dirt->setOpacity(0);
    bursts->toolBurst(dirt->position(), 0.1f, 0.7f);
}

void Phase8::openBlushPanel() {
    carrier.endWork();  // the brush goes home by itself, and the panels' slides hold touches now
    hideTools(Side::left, 0);
    showChoices(0.6f);
}

// The zoom stays, and the brush is missing from its panel, until a shade has been confirmed.
Action Phase8::blushReturn() { return sequence(moveTo(0.5f, carrier.home(blush)), place(offScreen)); }

void Phase8::confirmChoice() {
    ZoomOut();
    if (complete(blush)) ToolDone();
    carrier.icon(blush)->setVisible(true);
    carrier.icon(blush)->setScale(blushBrushScale);
    showTools(0.5f);
}

bool Phase8::complete(Tool tool) {
    showHomeButton(true);
    return completeTask(tools[tool].task);
}

void Phase8::ToolDone() {
    cancel("compliment");  // a finished task always gets one
    RandomAprs();
    GirlPhase::ToolDone();
    after(0.6f, &Phase8::ViewComplete);
}

// The empty timer is the pause between compliments: while its name is pending, for 3 seconds,
// further calls are dropped. `ToolDone` cancels it first so that its own compliment gets through.
void Phase8::RandomAprs() {
    if (isPending("compliment")) return;

    after(3, "compliment", [] {});
    playSound(pick({"it will suits me.mp3", "this will look beautiful.mp3", "awesome.mp3", "beautiful.mp3"}));
}

void Phase8::ViewComplete() {
    // The flag is tested last, so it is set only once all tasks are done; set on an earlier call,
    // it would block the real finish.
    if (!allTasksDone() || std::exchange(isLookComplete, true)) return;

    playSound("i am looking perfect.mp3");
    completeButton->setOpacity(255);
    AddParticle(completeButton, "hairShineParticle.plist", middleOf(completeButton))->setRotation(90);
    checkPanel->setPosition(offScreen);
}

void Phase8::ViewChange() {
    // Moved away at once, so a second touch can't start the ending again.
    completeButton->setPosition(offScreen);
    HoldTouchOff(200, ending);
    trace("View Done.......!!!!!!!!");
    startEnding();
}
