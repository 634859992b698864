/*
 * Builds a make-up scene on top of MakeUpPhase: a room, the girl, four tools on a panel that rises
 * from the bottom, and a sideways tray of blushes. A touch goes to the tools first, then to the
 * blush choices and the two controls that end the scene. The overridden hooks add cheers and
 * bursts to what the base class does and reveal the complete button. ViewComplete puts the
 * controls and tools away and starts the ending.
 */
#include "phases/phase5/Phase5_part2.h"

namespace {

constexpr MakeUpValues makeUpValues{
    .seat = {0, 0},
    .blushAt = {410.96f, 426.14f},
    .paint = {.lips = {409.96f, 350.27f}, .leftEye = {357.04f, 482.05f}, .rightEye = {490, 482.05f}},
    .masks = {.lips = {415.95f, 388.21f}, .leftEye = {342.07f, 546.94f}, .rightEye = {488.83f, 546.94f}},
    .eyePaintScale = 0.3f,
    .arrowLift = {-20, -20, -20, -35},
    .sprayLift = 0,
    .nozzleDepth = 20,
    .lipstickDrift = -10,
    .carriedLipstick = "P5_MainPanelTool_2.png",
    .carriedZ = 20,
    .sprayPopupFrom = {-110.95f, -834.1f},
    .hidesHomeButton = false,
};

// The foot is the middle of the tool's bottom edge, because createToolView anchors each icon
// there.
struct PanelTool {
    const char* picture;
    Vec2 foot;
};

// A tool's index here is its icon number in the carrier, so the order matters.
constexpr std::array<PanelTool, 4> tools{{
    {"P5_PTool3.png", {110.95f, 674.1f}},
    {"P5_MainPanelTool_2.png", {109.45f, 533.3f}},
    {"P5_MainPanelTool_3.png", {107.95f, 398.02f}},
    {"P5_MainPanelTool_4.png", {107.95f, 248.02f}},
}};

// Where the bursts go: the mouth for the lipstick and for sprayed hair, the brow for the other
// tools.
constexpr Vec2 mouth{413.95f, 436.12f}, brow{412.95f, 581.89f};

}  // namespace

Phase5_part2::Phase5_part2()
    : MakeUpPhase(
          [] {
              // The lambda edits a copy of the salon's values, because the base constructor needs
              // them finished before this class's own body runs.
              PhaseValues second = salonValues(5);
              second.isSecondScene = true;
              second.ending.voice = "wow i am looking so beautiful.mp3";
              return second;
          }(),
          makeUpValues) {}

void Phase5_part2::createContent() {
    restAfter(5);
    doneTick = createSprite(this, "CheckList_right.png", designSize - 70.f, values.z.backdrop - 1);
    createCompleteButton({596, 33}, 13);
    Sprite* room = createBackground(this, "P5_BG.png");
    squeeze(room, createSprite(this, "P5_chair.png", {screenCentre.x, 10}));

    girl.createCharacter(this, levelFiveLook(), {.z = {1, 3, 7, 7}});
    // Only the height of the lips changes; their x stays as createCharacter left it.
    girl[Girl::lips]->setY(386);
    girl.lookAliveAfter(2.7f);

    createToolView();
    createMakeUp(this);
    createBlushPanel();
}

void Phase5_part2::createBlushPanel() {
    const PagedPanel::Sideways tray{.tray = "P5_panel_1.png",
                                    .centre = {384, 176},
                                    .leftArrow = {110, 174},
                                    .rightArrow = {655, 174},
                                    .slots = {{180, 175}, {280, 175}, {379, 175}, {483, 175}, {585, 175}}};
    createChoices({.pictures = "P5_Blush_panel_%d.png", .x = 0, .tick = {651, 284}, .sideways = tray}, 15, blushUse);
}

void Phase5_part2::createToolView() {
    // The panel and the icons all start lower by this same offset, so they keep their arrangement
    // while they come in.
    const Vec2 below = waitingAt(Side::bottom);
    carrier.setPanel(createSprite(this, "P5_panel.png", Vec2{120, 505} + below, 9));
    EntryFromBottomSpriteTool(carrier.panel(), 1.5f);

    for (int tool = 0; tool < int(tools.size()); ++tool) {
        // The sprite starts below the screen, but the carrier is given the foot without the
        // offset, which is the tool's place once the panel is up.
        carrier.setIcon(tool, createSprite(this, tools[tool].picture, tools[tool].foot + below, 9), tools[tool].foot);
        carrier.icon(tool)->setAnchor({0.5f, 0});
        // The times are 1.6, 1.7, 1.8 and 1.9 against 1.5 for the panel, which staggers the
        // entries.
        EntryFromBottomSpriteTool(carrier.icon(tool), 1.6f + 0.1f * tool);
    }
}

void Phase5_part2::onTouchesBegan(const Touch& touch) {
    // touchTools comes last in the condition, so it is not asked while the scene is covered or a
    // touch is under way. A touch that it takes goes no further.
    if (isCovered() || isTouch() || touchTools(touch.at)) return;

    touchChoices(touch.at);
    // Either control ends the scene, but not while the blush choices are out.
    const bool isDone = checkSpriteInterection(doneTick, touch.at) || checkSpriteInterection(completeButton, touch.at);
    if (isDone && !areChoicesOut()) ViewComplete();
}

void Phase5_part2::onTouchesMoved(const Touch& touch) {
    if (isCovered()) return;

    // Unsqueezed twice, so that a carried tool runs ahead of the finger towards the top and the bottom.
    const Vec2 lead = fromScreen(touch.at);
    girl.startEyeRotation(lead);
    // The touch is const, so a copy carries the shifted point to the carrier and keeps the other
    // fields.
    Touch led = touch;
    led.at = lead;
    carrier.move(led);
}

void Phase5_part2::touchTool(Tool tool, Vec2 finger) {
    // Only the blush with its choices out is handled here: touching it again puts them away. Every
    // other case is left to the base class.
    if (tool != blush || !areChoicesOut()) return MakeUpPhase::touchTool(tool, finger);

    closeBlushPanel();
    announce(tool);
}

// The brushes have no line, and only cut off the last.
void Phase5_part2::announce(Tool tool) { playSound(tool == lipstick ? "wow lip stick.mp3" : ""); }

void Phase5_part2::sprayChange(Color color) {
    // The flag is read before the base class gets the colour, so whatever happens there cannot
    // affect this cheer.
    if (isSparyDone) HappyExp();
    MakeUpPhase::sprayChange(color);
}

void Phase5_part2::sprayStarted() {
    HappyExp();
    // She cheers at every start, but the burst and the button wait until the hair counts as
    // sprayed.
    if (!isHairSprayed()) return;

    bursts->toolBurst(mouth, 0.1f, 0.4f);
    // A fade of no length shows the button at once when the second is over.
    completeButton->run(sequence(wait(1), fadeIn(0)));
}

void Phase5_part2::closeBlushPanel() {
    // The check lets popupOpened call this without knowing whether the choices are out.
    if (areChoicesOut()) hideChoices();
}

void Phase5_part2::painted(Tool tool) {
    HappyExp();
    bursts->toolBurst(tool == lipstick ? mouth : brow, 0.1f, 0.4f);
    completeButton->setOpacity(255);
}

void Phase5_part2::applyChoice(int item) {
    MakeUpPhase::applyChoice(item);
    // One applied blush is enough to offer the button; the other tools need not have been used.
    completeButton->setOpacity(255);
}

void Phase5_part2::pageSound() {
    Tap_Sound();
    TapSound();
}

void Phase5_part2::ViewComplete() {
    // Off the screen, neither control can be touched again and start the ending twice.
    doneTick->setPosition(offScreen);
    completeButton->setPosition(offScreen);
    trace("View Done.......!!!!!!!!");
    hideTools(Side::bottom, 1);
    startEnding();
}
