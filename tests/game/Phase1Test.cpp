/*
 * Plays the morning level by script, one script for each tool, and checks the slots of the
 * skeleton, the popups and the way the level ends. Level 1 and level 11 stand for the two art
 * sets. A test enters the level, closes the story, and either finishes tasks or stops partway to
 * see what is kept. The last tests leave the tasks aside and look at the checklist, the story, the
 * room, the styling popup and the dimming one at a time.
 */
#include "story/phase1/Phase1.h"

#include "story/Checklist.h"
#include "story/popups/ChoosePopups.h"
#include "story/popups/MakeHairStyle_Popup.h"
#include "tests/game/GameTest.h"

#include <gmock/gmock.h>

namespace {

// Stops with the shoes chosen and their popup ready but not one tap made on it, so that a test can
// leave them unlaced. The full task adds six taps, two at each of three places.
constexpr auto chooseSneakers = R"(
drag P1_PTool4.png 258,200
until node ChooseShoes_Popup
until input
tap P1_Shoes2.png
until node MakeShoes_Popup
until input
)";

// Each task in the order of the tools, up to the moment at which it is done.
const std::array<std::string, StoryPhase::toolCount> tasks{
    R"(
tap P1_PTool1.png
until node Deo_Popup
until input
tap 377,178
wait 0.6
tap 377,178
wait 0.6
tap 377,178
until not node Deo_Popup
down P1_DeoOpen.png
rub 110,600 140,630 1
rub 360,615 390,645 1
up
)",
    R"(
drag P1_PTool2.png 257,795
until node ChooseHairStyle_Popup
until input
tap 255,316
until node MakeHairStyle_Popup
until input
down 546,286
rub 350,500 420,540 1.2
up
until not node MakeHairStyle_Popup
wait 2.7
)",
    R"(
drag P1_PTool3.png 251,576
until input
tap P1_Tool_3_Panel_4.png
wait 1.1
tap CheckList_right.png
)",
    std::string(chooseSneakers) + R"(
tap 388,407
tap 388,407
tap 390,562
tap 390,562
tap 396,742
tap 396,742
until not node MakeShoes_Popup
wait 0.1
)",
    R"(
tap P1_PTool5.png
until node MakeBreakfast_Popup
until input
drag P1_Box1.png 220,300
until input
drag P1_MilkBottle.png 220,300
until input
tap P1_Spoon.png
until not node MakeBreakfast_Popup
drag P1_PTool5.png 335,704
)"};

class Level1 : public GameTest {
protected:
    // The back key closes the opening story; the tools are used only after the wait.
    void enter(int level) { play(format("open Phase1 {}\nuntil scene Phase1\nback\nwait 3.5", level)); }
    void doTask(int task) { play("until input\n" + tasks[task]); }
    // With one task left the level cannot end, so what he wears can be examined at leisure.
    void doAllBut(int left) {
        for (int task = 0; task < StoryPhase::toolCount; ++task)
            if (task != left) doTask(task);
    }

    // Those of the slots that can be seen on him.
    static std::vector<std::string> worn(std::vector<std::string> slots) {
        // The slots that are left keep the order of the list passed in, which is the order the
        // expectations must use.
        std::erase_if(slots, [](const auto& slot) { return find<SkeletonAnimation>()->findSlot(slot)->color.a == 0; });
        return slots;
    }
};

class Level1LastTask : public Level1, public testing::WithParamInterface<int> {};
class Level1ArtSet : public Level1, public testing::WithParamInterface<int> {};

using testing::ElementsAre;
using testing::IsEmpty;

}  // namespace

TEST_P(Level1LastTask, EndsTheLevelAndInputStaysShut) {
    enter(1);
    doAllBut(GetParam());
    doTask(GetParam());

    // Input is tried every tenth of a second for 5 seconds, so even a brief opening between two
    // steps of the ending would be noticed.
    for (int tenths = 0; tenths < 50; ++tenths) play("expect not input\nwait 0.1");
    play("until scene LevelScreenNew within 3\nexpect input");
}
// The end of the range is not included, so the parameters are exactly the indices of tasks.
INSTANTIATE_TEST_SUITE_P(Any, Level1LastTask, testing::Range(0, StoryPhase::toolCount));

TEST_P(Level1ArtSet, HeKeepsHisHairWhileItIsCombed) {
    enter(GetParam());
    // The script is cut before its closing wait, while the combing still runs. The search text
    // must match the comb script: if it were not found, the whole script would be played and the
    // first look would come too late.
    play(tasks[Phase1::comb].substr(0, tasks[Phase1::comb].find("wait 2.7")) + "wait 1");
    EXPECT_THAT(worn({"procces/1", "procces/2"}), ElementsAre("procces/1"));
    play("wait 1");
    EXPECT_THAT(worn({"procces/1", "procces/2"}), ElementsAre("procces/2"));
}

TEST_P(Level1ArtSet, HeWearsWhatWasChosen) {
    enter(GetParam());
    const std::string set = GetParam() == 1 ? "1 to 10 " : "11 to 20 ";
    // The list has the names of both art sets, so hair from the wrong set would show up as an
    // extra entry. In level 11, for example, only "11 to 20 hair_df" and "11 to 20 massy_hair" may
    // be visible at first.
    std::vector<std::string> hair{"procces/1", "procces/2", "procces/1-2", "procces/2-2"};
    for (const char* style : {"hair_df", "massy_hair", "hair_01", "hair_02", "hair_03", "hair_04"})
        for (const char* anySet : {"1 to 10", "11 to 20"}) hair.push_back(format("{} {}", anySet, style));
    EXPECT_THAT(worn(hair), ElementsAre(set + "hair_df", set + "massy_hair"));
    EXPECT_THAT(worn(numbered("%d", 1, 8)), IsEmpty());

    // The fragrance changes none of the slots looked at here, and leaving it out keeps the level
    // from ending.
    doAllBut(Phase1::fragrance);
    EXPECT_THAT(worn(hair), ElementsAre(set + "hair_03"));
    EXPECT_THAT(worn(numbered("%d", 1, 8)), ElementsAre("4"));
    EXPECT_THAT(worn({"L shoes", "R shoes", "shoe/l_1_1", "shoe/l_2_2", "shoe/r_2_2", "unlaced/l_2", "unlaced/r_2"}),
                ElementsAre("shoe/l_2_2", "shoe/r_2_2"));
}
INSTANTIATE_TEST_SUITE_P(Both, Level1ArtSet, testing::Values(1, 11));

TEST_F(Level1, ShoesThatAreChosenButNotLacedDoNotFinishTheirTask) {
    enter(1);
    doAllBut(Phase1::shoes);
    play(std::string("until input") + chooseSneakers);
    // The chosen shoe is on him together with its unlaced parts, while the old "L shoes" is
    // hidden.
    EXPECT_THAT(worn({"L shoes", "shoe/l_2_2", "unlaced/l_2", "unlaced/r_2"}),
                ElementsAre("shoe/l_2_2", "unlaced/l_2", "unlaced/r_2"));

    // The other four tasks are done, so if the shoes counted the level would have ended within
    // these 8 seconds.
    play("back\nwait 8\nexpect scene Phase1\nexpect not node MakeShoes_Popup\nexpect input");
}

TEST_F(Level1, TheWaitingSpoonLeavesAndReturnsWithTheToolPanel) {
    // The flag has to be set before the scene is opened, so that the level begins with breakfast
    // already made.
    isFoodDone = true;
    enter(1);
    // The spoon is let go away from him and goes back to its waiting place at 655,209, where the
    // last line expects it again.
    play("drag P1_PTool5.png 500,300\nuntil input\nexpect shown P1_MoveTool5.png at 655,209");
    play("drag P1_PTool3.png 251,576\nuntil input\nexpect not shown P1_MoveTool5.png");
    play("tap CheckList_right.png\nuntil input\nexpect shown P1_MoveTool5.png at 655,209");
}

TEST_F(Level1, AChecklistThatDiesOpenLeavesTheNextHomeButtonAlive) {
    enter(1);
    // Popupopen is a global and outlives the scene. The next scene is opened while it is true, and
    // the home button there must still answer.
    play("tap Common_CheckPanel.png\nwait 1\nexpect global Popupopen true");
    play("open Phase2 2\nuntil scene Phase2\nuntil not node StoryView\nwait 1");
    play("tap Setting_2_11.png\nuntil scene LoadingScene within 3");
}

TEST_F(Level1, TheChecklistTicksOnlyTasksThatItHas) {
    enter(1);
    // The tasks are numbered 0 to 4, so -1, 5 and 1000 must be ignored without harm and only 2 may
    // leave a tick.
    for (int task : {-1, 5, 1000, 2}) find<Checklist>()->checkToolComplete(task);
    play("tap Common_CheckPanel.png\nwait 2");
    const auto ticks = drive::nodesShowing("Check_right.png");
    // Stops the test here if the count is wrong, since the next line reads the first tick.
    ASSERT_EQ(ticks.size(), 1);
    EXPECT_EQ(ticks[0]->position(), Vec2(535, 453));
}

TEST_F(Level1, AStoryThatIsClosedJustBeforeItsSecondPageDoesNotReadIt) {
    // The story is closed shortly before its second page is due, and the 2 seconds after that
    // would be long enough for a page that was still scheduled to be heard.
    play("open Phase1 1\nwait 6.7\nback\nwait 2\nexpect played story_1_1.mp3\nexpect not played story_1_2.mp3");
}

TEST_F(Level1, TheRoomFillsTheScreenWhicheverToolIsHeld) {
    enter(1);
    for (const char* tool : {"P1_PTool2.png", "P1_PTool3.png", "P1_PTool4.png"}) {
        play(format("down {}\nwait 0.3", tool));
        const Rect room = find<SkeletonAnimation>()->parent()->screenBox();
        // For an upright rectangle two opposite corners are enough. They are taken one unit inside
        // the screen, so rounding at the edge does not matter.
        EXPECT_TRUE(room.contains({1, 1}) && room.contains(designSize - 1.f)) << tool;
        play("up\nuntil input");
    }
}

TEST_F(Level1, AtTheBarbersTheStylingPopupSnipsOnceAStage) {
    WhichLevel = 14;
    WhichHairStyle = 1;
    // The popup is put into an empty scene, so the globals it reads must be set before it is
    // created.
    blankScene()->add(create<MakeHairStyle_Popup>())->ViewZoomOutAtPoint(screenCentre);
    play("wait 1\ndown P4_MoveTool1.png\nmove 500,300");
    for (const char* stage : {"P11_Hair2_0.png", "P11_Hair3_0.png", "P11_Hair5_2.png"}) {
        for (int stroke = 0; stroke < 20; ++stroke) {
            // The picture must be absent before each of the 20 moves and present after the last,
            // so a stage takes exactly 20. Each move shifts the tool by one unit, because staying
            // in place might not count as a stroke.
            play(format("expect not shown {}\nmove {},520\nwait 0.05", stage, 390 + stroke));
        }
        play(format("expect shown {}", stage));
    }
    play("expect played \"Scissor cut.mp3\" 3\nexpect not played comb.mp3\nexpect global isHairStyleDone true");
}

// While a popup grows and shrinks, the room is only as dark as the popup is large, so no tool is seen at work on a
// darkened face before anything has come to cover it.
TEST_F(Level1, TheRoomDarkensOnlyAsFarAsThePopupHasGrown) {
    enter(1);
    const auto* phase = find<Phase1>();
    const Node* dimmer = nullptr;
    for (const Node* child : phase->children())
        if (drive::pictureOf(*child) == "Complete_PopupBg.png") dimmer = child;
    // The dimmer is known only by its picture, so a missing one must stop the test before it is
    // used below.
    ASSERT_TRUE(dimmer);

    const auto expectNoDarkerThanThePopupIsLarge = [&](const char* moment) {
        // The popup is looked up again each time because it can disappear between two frames.
        // Without one the scale counts as 0.
        const auto* popup = find<ChooseHairStyle_Popup>();
        const float grown = popup ? popup->scale().x : 0;
        // The allowance of 26 is about a tenth of full darkness. At scale 0.5 the dimmer may reach
        // 127.5 + 26 = 153.5.
        EXPECT_LE(dimmer->opacity(), 255 * grown + 26) << moment << " at scale " << grown;
    };
    play("drag P1_PTool2.png 257,795\nuntil node ChooseHairStyle_Popup");
    // Forty steps of a sixtieth of a second cover about 0.67 s, by which time the room must be
    // fully dark.
    for (int frame = 0; frame < 40; ++frame) {
        expectNoDarkerThanThePopupIsLarge("growing");
        play("wait 0.0167");
    }
    EXPECT_EQ(dimmer->opacity(), 255);

    play("until input\ntap Common_Close.png\nwait 0.3");
    while (find<ChooseHairStyle_Popup>()) {
        expectNoDarkerThanThePopupIsLarge("shrinking");
        play("wait 0.0167");
    }
    EXPECT_EQ(dimmer->opacity(), 0);
}
