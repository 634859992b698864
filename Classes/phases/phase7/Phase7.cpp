/*
 * Lays out the worn-out man's scene and steers it from his arrival to the ending. `createContent`
 * builds everything out of sight or at its starting place, and `ViewEntry` then brings it in. A
 * popup reports its result through a shared flag, which `Change` turns into a ready tool and a
 * hint for using it. A finished task goes through `ToolDone` to `ViewComplete`, which starts the
 * ending once no task is left.
 */
#include "phases/phase7/Phase7.h"

#include "shell/SkeletonSprite.h"
#include "story/Actor.h"
#include "story/Checklist.h"
#include "story/popups/Deo_Popup.h"

namespace {

constexpr Vec2 toolSlots[] = {
    {102.46f, 763.54f}, {104.46f, 642.79f}, {103.46f, 504.01f}, {104.46f, 380.25f}, {101.46f, 240.5f}};
constexpr const char* heldPictures[] = {"P7_Panel_Tool_1_Use_1.png", "P7_Panel_Tool_2_Use_1.png",
                                        "P7_Panel_Tool_3_Use.png", "P7_Panel_Tool_4_Use.png",
                                        "P7_Panel_Tool_5_Use.png"};
constexpr Color juiceColour{230, 155, 199};
constexpr Vec2 mouth{452, 472};

// On the "face" bone's plus sign, from its corner: where each drop starts. It runs 20 lower, the second 15.
constexpr Vec2 dropStarts[] = {
    {119.98f, 18.91f}, {73.59f, 17.56f}, {10.05f, 19.47f}, {-40.84f, 42.68f}, {-82.16f, 42.08f}};
constexpr Vec2 cloudPlaces[] = {{-297.1f, -465.17f}, {336.11f, -475.69f}};

Action bobbing(Vec2 offset) { return bob(0.5f, offset); }

}  // namespace

Phase7::Phase7()
    : StoryPhase({.number = 7,
                  .backKeyAfter = 3,
                  .z = {.bursts = 1000, .popup = 1010, .checklist = 1000},
                  .ending = {.voice = "great i am ready to go now.mp3",
                             .shutsInput = false,
                             .overlay = 1.2f,
                             .map = 2.2f,
                             .replacesTaskBurst = true}}) {
    slideSounds = 4;
}

void Phase7::createContent() {
    // A result that the back key left behind, here or in level 1, was not earned on this visit.
    isDeoDone = isJuiceDone = isSwichDone = false;

    background = createBackground(this, "P7_bg.png");
    AddParticle(background, "SkyParticle.plist", screenCentre);
    // The order matters: `createCast` hangs her from the car, and the sweat and smell are attached
    // to his skeleton, so each needs the one before.
    createCar();
    createCast();
    createSweatAndSmell();
    hints = Indications({background, 0}, {this, 5});
    createToolView();
    setUpdating(true);
}

// Half its size and far off until the story ends. She sits between its two inner layers.
void Phase7::createCar() {
    car = createSprite(background, "P7_car.png", {267, 562});
    car->setScale(0.5f);
    createSprite(car, "P7_car1.png", middleOf(car), -1);
    createSprite(car, "P7_car2.png", middleOf(car), -5);
}

// They hang from the plus sign on his face, which is itself not seen.
void Phase7::createSweatAndSmell() {
    plush = SkeletonSprite::create("P7_plush.png", boySkeleton);
    plush->AttachBone("face", {0, 140});
    plush->setOpacity(0);

    for (int i = 0; i < std::ssize(sweatDrops); ++i) {
        Sprite* drop = sweatDrops[i] = createSprite(plush, "P7_Panel_Tool_3_Drop.png", dropStarts[i]);
        // The last two drops are mirrored, for the other side of his face.
        const Vec2 size = i < 3 ? Vec2{1, 1} : Vec2{-1, 1};
        const Vec2 end = dropStarts[i] - Vec2{0, i == 1 ? 15.f : 20.f};
        drop->setScale(Vec2{0, 1});
        // The random parts are drawn once, when the action is built, so each drop keeps its own
        // rhythm of 1.5 to 2.3 seconds and the five drift out of step. `place` puts the drop back
        // at its start while it is still too thin to be seen.
        drop->run(forever(sequence(wait(0.7f + randomFloat(0, 0.4f)), place(dropStarts[i]), scaleTo(0.2f, size),
                                   moveTo(0.4f + randomFloat(0, 0.4f), end), scaleTo(0.2f, 0))));
    }
    for (int i = 0; i < std::ssize(smellClouds); ++i) {
        smellClouds[i] = createSprite(plush, "P1_bedsmell1.png", cloudPlaces[i]);
        smellClouds[i]->run(forever(frames(0.1f, numbered("P1_bedsmell%d.png", 1, 6))));
    }
    // These count down as he is wiped and sprayed, and are refilled when the task is done, so that
    // it can be played again.
    sweatLeft.fill(200);
    smellLeft.fill(200);
}

void Phase7::createToolView() {
    constexpr Vec2 panelHome{100, 512};
    carrier.setPanel(createSprite(this, "Common_Panel.png", panelHome + waitingAt(Side::left)), panelHome);
    for (int i = 0; i < toolCount; ++i) {
        Sprite* tool = createSprite(this, getFormatedString("P7_Panel_Tool_%d_1.png", i + 1),
                                    toolSlots[i] + waitingAt(Side::left));
        // Lowering the icon by half its height makes up for moving the anchor from its middle to
        // its foot, so the picture stays where it was. The home stored below is therefore the
        // foot: for slot y 380.25 and a height of 100 it would be 330.25.
        tool->setY(tool->y() - tool->height() / 2);
        tool->setAnchor({0.5f, 0});
        carrier.setIcon(i, tool, tool->position() - waitingAt(Side::left));
        carrier.setTwin(i, createSprite(this, heldPictures[i], offScreen, 10));
    }
    gripTools();

    panelJuice = createSprite(carrier.icon(drink), "P7_Panel_Tool_2_2.png", middleOf(carrier.icon(drink)));
    panelJuice->setColor(juiceColour);
    panelJuice->setOpacity(0);
    juiceLevel = carrier.twin(drink)->add(create<ProgressBar>("P7_Panel_Tool_2_Use_2.png", Fill{{1, 0}, {0, 1}}), 1);
    juiceLevel->setPosition(middleOf(carrier.twin(drink)));
    // `giveDrink` drains this to 0 and fills it to 65 again, so the two numbers must agree.
    juiceLevel->setPercent(65);
    juiceLevel->setColor(juiceColour);
}

// The car brings her, the tools slide in, and he walks into the picture.
void Phase7::ViewEntry() {
    car->run(sequence(sound("car come.mp3"), together(scaleTo(1, 1), moveTo(1, {259, 486}))));
    startGirl();

    EntrySpriteTool(carrier.panel(), Side::left, 0.4f);
    for (int i = 0; i < toolCount; ++i) EntrySpriteTool(carrier.icon(i), Side::left, 0.4f + 0.2f * i);
    checkPanel->run(sequence(wait(1.4f), moveTo(0.2f, values.checkPanelHome)));

    // He overshoots and settles: from x 1444 he goes to 424, back to 464 and rests at 444. Only
    // then does `startBoy` make his Actor; until that moment calls for his moods pass him by.
    boySkeleton->run(sequence(wait(1.5f), moveBy(0.2f, {-1020, 0}), moveBy(0.1f, {40, 0}), moveBy(0.1f, {-20, 0}),
                              [this] { startBoy(); }));
}

void Phase7::setIndication(HintStep step) {
    hints.clear();
    // The three moves add up to nothing, {-5 + 15 - 10, 50 + 10 - 60}, so the arrow does not drift
    // however long it sweeps.
    const Action sweep = forever(sequence(moveBy(0.5f, {-5, 50}), moveBy(0.5f, {15, 10}), moveBy(0.5f, {-10, -60})));
    const auto handFrom = [this](Vec2 start, Vec2 end) {
        hints.hand->run(forever(sequence(place(start), moveTo(1, end))));
    };
    switch (step) {
        case HintStep::mouth: hints.pointAt(0, {444, 467}, 50, bobbing({20, 20})); break;
        case HintStep::sweat:
            hints.pointAt(0, {391, 630}, 50, bobbing({20, 20}));
            hints.pointAt(1, {492, 634}, 50, bobbing({20, 20}));
            break;
        case HintStep::smell:
            hints.pointAt(0, {242, 228}, 50, sweep);
            hints.pointAt(1, {670, 226}, 50, sweep);
            break;
        case HintStep::giveDrink: handFrom(carrier.home(drink), mouth); break;
        case HintStep::giveDeodorant: handFrom({103, 358}, {242, 253}); break;
        case HintStep::giveSandwich: handFrom(carrier.home(sandwich), mouth); break;
        case HintStep::none: break;
    }
}

// For the drink and the sandwich, whose popup opens at once with its voice. The deodorant comes by
// `deoPopupOpen` instead, because `touchTool` has already spoken and waits a second first.
void Phase7::openFromTool(Tool tool, MiniGamePopup* popup, const char* voice) {
    playSound(voice);
    openPopup(popup, carrier.home(tool));
}

void Phase7::deoPopupOpen() { openPopup(create<Deo_Popup>(), carrier.home(deodorant)); }

void Phase7::Change() {
    // Each flag is cleared as it is read, so one result readies its tool once, and a popup that
    // was closed unfinished changes nothing. Should several be set, the last hint stands, for
    // `setIndication` clears the one before.
    if (std::exchange(isSwichDone, false)) {
        // `feed` shrinks the held sandwich and runs it through its bitten pictures, so a new
        // serving must get its size and whole picture back.
        carrier.twin(sandwich)->setScale(0.5f);
        carrier.twin(sandwich)->setPicture(heldPictures[sandwich]);
        makeReady(sandwich, "P7_Panel_Tool_5_2.png", HintStep::giveSandwich);
    }
    if (std::exchange(isJuiceDone, false)) {
        panelJuice->setOpacity(255);
        makeReady(drink, "", HintStep::giveDrink);
    }
    if (std::exchange(isDeoDone, false)) makeReady(deodorant, "P7_Panel_Tool_4_2.png", HintStep::giveDeodorant);
}

void Phase7::makeReady(Tool tool, const char* picture, HintStep hint) {
    // From here `touchTool` lets the tool be carried instead of opening its popup. Using it up
    // clears the mark, and the next serving has to be made again.
    ready[tool] = true;
    if (*picture) carrier.icon(tool)->setPicture(picture);
    maybePraise(5, {"hm nice job.mp3", "well done.mp3"});
    setIndication(hint);
}

void Phase7::ToolDone() {
    StoryPhase::ToolDone();
    ViewComplete();
}

// Asked for by a task's reward and by the tool's return, whichever comes last; it starts once.
void Phase7::ViewComplete() {
    if (endingStarted || !allTasksDone()) return;

    trace("View Done.......!!!!!!!!");
    startEnding();
    // This must come before `boyAnimation`, which picks his mood and hers by it.
    boyTired = false;
    boyAnimation();
    ExitSpriteTool(carrier.panel(), Side::left, 1);
    for (Sprite* tool : carrier.panelIcons()) ExitSpriteTool(tool, Side::left, 1);
}
