/*
 * Plays the level of five gifts by script and checks what the skeleton shows, how the level ends
 * and what an interrupted task leaves behind. The scripts in tasks are indexed by the phase's task
 * numbers, so their order has to follow those. Each stops as soon as its gift counts as given,
 * which lets a test look at the moment right after the last one. Smaller scripts are joined to
 * make longer ones.
 */
#include "phases/phase10/Phase10.h"

#include "story/StoryView.h"
#include "tests/game/GameTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The text begins and ends with a line break, so it can be joined to other commands without
// running into them.
constexpr auto chooseLotus = R"(
drag 90,524 378,410
until node FlowerSelection
until input
tap P10_SelectedFlower4.png
until node FlowerMaking
)";
constexpr auto mendLotus = R"(
until shown P10_FlowerPanelPart4_2.png
drag P10_FlowerPanelPart4_1.png 363,672
drag P10_FlowerPanelPart4_2.png 363,672
drag P10_FlowerPanelPart4_3.png 363,672
drag P10_FlowerPanelPart4_4.png 363,672
drag P10_FlowerPanelPart4_5.png 357,442
)";

// Each task in the order of the gifts, up to the moment at which it is done.
const std::array<std::string, StoryPhase::toolCount> tasks{
    "drag 90,771 322,520\nuntil node MarryMePopup\nwait 2.5\ntap CheckList_right.png\nwait 0.1",
    "mark\ndrag 90,644 594,738\nuntil played \"delicious cake.mp3\"",
    std::string(chooseLotus) + mendLotus + "until global isFlowerDone false\nwait 0.1",
    "drag 90,389 720,540\nuntil node RingSelection\nuntil input\ntap 252,591\nuntil global isRingselected false\nwait "
    "0.1",
    "mark\ndrag 90,261 600,540\nuntil played Kiss.mp3\nwait 1.4"};

class Level10 : public GameTest {
protected:
    // The back key closes the opening story, and the wait lets the scene settle before the first
    // touch.
    void enter(int level = 10) { play(format("open Phase10 {}\nuntil scene Phase10\nback\nwait 2.5", level)); }
    void doTask(int task) { play("wait 0.7\nuntil input\n" + tasks[task]); }
    // The other gifts go in their usual order, so any one of the five can be the gift that ends
    // the level.
    void doAllWithLast(int last) {
        for (int task = 0; task < StoryPhase::toolCount; ++task)
            if (task != last) doTask(task);
        doTask(last);
    }

    // What she holds, and the look of her art set.
    static std::vector<std::string> seenOnHer() {
        std::vector<std::string> slots{"Hair_3", "Hair_4", "Eye_Ball_Blue", "Eye_Ball_Red"};
        for (const char* gifts : {"flower-0%d", "ring-box-0%d"})
            for (const auto& gift : numbered(gifts, 1, 4)) slots.push_back(gift);
        // Removing from a fixed list keeps the list's order, so the expected names follow that
        // order and not the order in which gifts were given. A slot counts as seen when its alpha
        // is not 0.
        std::erase_if(slots, [](const auto& slot) { return find<SkeletonAnimation>()->findSlot(slot)->color.a == 0; });
        return slots;
    }
};

class Level10LastTask : public Level10, public testing::WithParamInterface<int> {};

}  // namespace

TEST_P(Level10LastTask, EndsTheLevelOnceWhateverIsTouched) {
    enter();
    doAllWithLast(GetParam());
    // The level is already ending, so neither the checklist nor the first tool may answer, however
    // often they are tried.
    for (int tries = 0; tries < 3; ++tries)
        play("tap Common_CheckPanel.png\nexpect global Popupopen false\ndown 90,771\nexpect not shown "
             "P10_MoveTool1.png\nup\nwait 1");

    // A popup that was still closing gives the player back the home button.
    const bool endedInPopup = GetParam() == Phase10::flower || GetParam() == Phase10::ring;
    play(endedInPopup ? "expect input" : "expect not input");
    play("wait 8\nexpect played \"wow i am looking so beautiful.mp3\" 1");
    // The opening story was closed in enter, so the one found here belongs to the ending and must
    // not be doubled by the touches.
    EXPECT_EQ(drive::nodesOf<StoryView>().size(), 1);
    play("until scene LevelScreenNew within 9\nexpect input");
}
INSTANTIATE_TEST_SUITE_P(Any, Level10LastTask, testing::Range(0, StoryPhase::toolCount));

TEST_F(Level10, SheHoldsTheLatestChoices) {
    enter();
    EXPECT_THAT(seenOnHer(), ElementsAre("Hair_3", "Eye_Ball_Blue"));

    enter(20);
    doTask(Phase10::flower);
    doTask(Phase10::ring);
    EXPECT_THAT(seenOnHer(), ElementsAre("Hair_4", "Eye_Ball_Red", "flower-04", "ring-box-01"));

    // A second ring replaces the first, from ring-box-01 to ring-box-04, and the flower stays.
    play("wait 1\ndrag 90,389 720,540\nuntil node RingSelection\nuntil input\ntap P10_SelectedRing4.png\nwait 2");
    EXPECT_THAT(seenOnHer(), ElementsAre("Hair_4", "Eye_Ball_Red", "flower-04", "ring-box-04"));
}

TEST_F(Level10, APieceCannotBeTakenBeforeItHasFallen) {
    enter();
    // Input is already open while the pieces fall. The drag starts where the second piece will
    // come to rest, so the piece lying there afterwards shows that it was not picked up on the
    // way.
    play(std::string(chooseLotus) + "wait 0.65\nexpect input\ndrag 578,202 363,672 in 0.2\nwait 2");
    play("expect shown P10_FlowerPanelPart4_2.png at 578,202");
}

TEST_F(Level10, TheBackKeyThrowsAwayAFlowerThatWasNotHandedOver) {
    enter();
    // The flower is mended but not yet given: isFlowerDone is still true, while the full task
    // waits until it is false again.
    play(std::string(chooseLotus) + mendLotus + "expect global isFlowerDone true\nback");
    doTask(Phase10::ring);
    EXPECT_THAT(seenOnHer(), ElementsAre("Hair_3", "Eye_Ball_Blue", "ring-box-01"));
}

TEST_F(Level10, NowAndThenSheSighsOverADroppedGift) {
    enter();
    // The sigh comes on only some drops, so the drop is repeated 40 times and one sigh is enough.
    for (int drops = 0; drops < 40; ++drops) play("tap 90,644\nuntil input");
    play("expect played Girl_Ring_Box_Sad.mp3\nexpect shown P10_PTool2.png");
}
