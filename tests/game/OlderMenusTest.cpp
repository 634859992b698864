/*
 * Covers the older menus: the stored language, the pan and zoom controller and the folding
 * settings panel. The fixtures build a blank scene with just the node under test, and scripts then
 * touch it as a player would. Expected positions are in a window of 768 by 1024 units. Some tests
 * also call the controller or the menu items directly, for cases that touches do not reach.
 */
#include "GameTest.h"

#include "menus/older/EXZoomController.h"
#include "menus/older/SettingPanel.h"

#include <filesystem>

// The first driver is a temporary and is gone at the end of its statement, so the second one
// starts on the folder it left. LanguageID is set to English in between, which means German can
// come only from the saved data.
TEST(LanguageChoice, IsStillChosenAfterARestart) {
    const drive::ScratchFolder data;
    std::istringstream choosing(
        "open LevelScreen\nwait 6\ntap LS_multy.png\ntap Language_2.png\nuntil scene MainScreen");
    drive::Driver({.dataFolder = data.path}).play(choosing, "choosing");

    LanguageID = English;
    const drive::Driver restarted({.dataFolder = data.path});
    EXPECT_EQ(LanguageID, German);
}

// The members are built in the order they are declared and before the constructor's body: the
// controller needs the map and its parent, and the body needs the controller.
struct PanAndZoom : GameTest {
    PanAndZoom() { controller->boundingRect = {0, 0, 768, 2143}; }

    Layer* map = blankScene()->add(create<Layer>());
    EXZoomController* controller = map->parent()->add(create<EXZoomController>(map));
};

TEST_F(PanAndZoom, TrailsTheFingerAndKeepsTheWindowCovered) {
    play("down 300,800\nmove 400,700");
    // The finger went 100 down and the map 40. The 100 to the right is lost, because at scale 1
    // the map is exactly as wide as the window.
    EXPECT_EQ(map->position(), Vec2(0, -40));
    play("move 0,0 in 0.2\nup");
    EXPECT_TRUE(controller->flingTarget && controller->flingTarget->y < map->y());

    controller->handleDoubleTapAt({384, 1000});
    play("wait 0.2");
    // The double tap has zoomed to 1.5 about the centre (384, 512). The left edge is then at 384 -
    // 384 * 1.5 = -192, which allows 192 either way. The bottom edge is at -256, and the top at
    // 512 + 1631 * 1.5 = 2958.5, which is 1934.5 above the window.
    EXPECT_EQ(controller->boundPos({-999, -9999}), Vec2(-192, -1934.5f));
    EXPECT_EQ(controller->boundPos({999, 999}), Vec2(192, 256));
}

TEST_F(PanAndZoom, APinchOfFingersThatLandApartStartsFromWhereTheyAre) {
    play("pinch 384,512 100 200");
    const float afterFirst = map->scale().x;
    EXPECT_NEAR(afterFirst, 1.18f, 0.001f);

    // The fingers land 500 apart, while the pinch before ended at 200. The first move only sets
    // the new starting distance, or the scale would jump. After that 50 units add 0.09, the same
    // rate as the 0.18 for 100 above.
    play("down 100,500\ndown 600,500 finger 2\nmove 601,500 finger 2");
    EXPECT_EQ(map->scale().x, afterFirst);
    play("move 651,500 finger 2");
    EXPECT_NEAR(map->scale().x, afterFirst + 0.09f, 0.001f);
    play("move 2000,500 finger 2");
    EXPECT_EQ(map->scale().x, 1.5f);
}

TEST_F(PanAndZoom, AtTheOlderMapsFixedScaleAPinchOnlyCentresAndUndoesAnAnimatedZoom) {
    controller->minZoom = controller->maxZoom = 1;
    map->setPosition({0, -500});
    play("pinch 384,300 100 200");
    EXPECT_EQ(map->scale().x, 1);
    EXPECT_GT(map->y(), -500);

    // zoomOnPoint is not held to maxZoom, so the scale does reach 1.5; the next pinch brings it
    // back within the limits.
    controller->zoomOnPoint({384, 1500}, 0, 1.5f);
    play("wait 0.1");
    EXPECT_EQ(map->scale().x, 1.5f);
    play("pinch 384,512 100 200");
    EXPECT_EQ(map->scale().x, 1);
}

TEST_F(PanAndZoom, AShortDragFlingsNothing) {
    // The finger travels 200 units but in only two moves, and that leaves the target empty.
    play("down 300,800\nmove 300,700\nmove 300,600\nup");
    EXPECT_FALSE(controller->flingTarget);
}

// The owner is a plain green picture that fills the window, and secret is the node the panel is
// told to leave out of a shared picture. Each test starts with the panel unfolded.
struct Settings : GameTest {
    Settings() {
        owner->setAnchor({0, 0});
        secret->setPosition(screenCentre);
        panel->setSettingPanel(true, true, SettingPanel::rightDown, {secret});
        play("tap Setting_1_1.png\nwait 2\nmark");
    }

    Sprite* owner = blankScene()->add(create<Sprite>(std::make_shared<Texture>(Image(768, 1024, {0, 255, 0}))));
    Sprite* secret = owner->add(create<Sprite>("Common_Close.png"));
    SettingPanel* panel = owner->add(create<SettingPanel>());
};

TEST_F(Settings, FoldOutSwitchTheSoundsAndStepTheLevel) {
    play(R"(expect shown Setting_2_1.png at 713,865
            tap Setting_3_1.png
            expect global effects 0
            expect not played "Other button.mp3"
            tap Setting_2_1.png
            expect shown Setting_2_2.png
            tap Setting_1_1.png
            wait 1
            expect shown Setting_5_1.png at 713,964
            tap Setting_next.png
            tap Setting_previous.png
            expect global WhichLevel 11)");
    EXPECT_EQ(audio().musicVolume(), 0);
}

// The second tap comes while the buttons are still moving and must be ignored; if it counted, the
// panel would unfold again and the sound would play twice.
TEST_F(Settings, TheGearWaitsForTheLastButtonAndNothingAnswersUnderAPopup) {
    play(R"(tap Setting_1_1.png
            wait 0.3
            tap Setting_1_1.png
            wait 2
            expect shown Setting_5_1.png at 713,964
            expect played "Other button.mp3" 1)");

    owner->add(create<Node>())->setTag(PopupTag);
    play("tap Setting_1_1.png\nwait 2\nexpect shown Setting_5_1.png at 713,964");
}

TEST_F(Settings, ShareAPictureWithoutTheControlsAndSurviveAFailedSave) {
    const std::string path = files().writablePath("Image_Save.png");
    // A folder that is not empty, under the name of the temporary file, makes the save fail. The
    // music switch does not answer right after the attempt, hence the wait before the next one.
    std::filesystem::create_directories(path + ".tmp/in the way");
    play("tap Setting_4_1.png\nexpect not file Image_Save.png\ntap Setting_2_1.png\nexpect global music 1\nwait 3");

    std::filesystem::remove_all(path + ".tmp");
    play("tap Setting_4_1.png\nexpect shown Common_Close.png");
    // Pure green means that neither the panel nor the hidden node got into the picture, though the
    // node is on the screen again.
    EXPECT_EQ(Image::load(path).pixels, Image(768, 1024, {0, 255, 0}).pixels);
}

TEST_F(Settings, TheTemplateScenesButtonEndsTheProgram) {
    play("open TemplateScene\nuntil scene TemplateScene\nexpect text \"Hello World\"\ntap CloseNormal.png");
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(Settings, OneWithoutAnOwnerNeitherSharesNorSteps) {
    auto* orphan = create<SettingPanel>();
    orphan->setSettingPanel(true, true, SettingPanel::shutWithStepsBeside);
    const int level = WhichLevel;
    // The orphan is in no scene and cannot be touched, so its items are called directly. The cast
    // relies on the first child being a menu that holds only menu items.
    for (Node* item : orphan->children().front()->children()) static_cast<MenuItem*>(item)->onTap();

    EXPECT_EQ(WhichLevel, level);
    play("expect not file Image_Save.png");
}
