/*
 * Checks where the couple of level 6 look: at the tools when one is picked up, and after a finger
 * that moves over the screen. SetUp() gets past the story view and lets the scene settle; figure()
 * then tells the two rigs apart by a slot that one of them has.
 */
#include "shell/SkeletonAnimation.h"
#include "tests/game/GameTest.h"

namespace {

class Level6 : public GameTest {
protected:
    void SetUp() override {
        play("open Phase6 6\nuntil scene Phase6\nwait 2\nback\nuntil not node StoryView\nuntil input\nwait 3");
    }
    // He has eyeballs of his own; hers are one picture.
    static SkeletonAnimation* figure(bool his) {
        for (SkeletonAnimation* rig : drive::nodesOf<SkeletonAnimation>())
            if (bool(rig->findSlot("ball_l")) == his) return rig;
        return nullptr;
    }
    static std::string_view doing(bool his) { return figure(his)->currentAnimation(1); }
};

}  // namespace

TEST_F(Level6, AGlanceAtTheToolsIsNotRepeatedForFiveSecondsByHimOrForUnderTwoByHer) {
    play("down P6_PTool2.png");
    EXPECT_EQ(doing(true), "Idle_Left");
    EXPECT_EQ(doing(false), "Idle_Left");
    // Her second glance comes after 2.1 seconds, while his has to wait until 2.1 + 3.1 = 5.2
    // seconds after his first.
    play("up\nwait 2.1\ndown P6_PTool3.png");
    EXPECT_NE(doing(true), "Idle_Left");
    EXPECT_EQ(doing(false), "Idle_Left");
    play("up\nwait 3.1\ndown P6_PTool2.png");
    EXPECT_EQ(doing(true), "Idle_Left");
}

TEST_F(Level6, EyesFollowTheFingerUntilItLiftsAndThenLookAhead) {
    const auto offsets = [] {
        return std::vector<Vec2>{figure(true)->findSlot("ball_l")->offset, figure(true)->findSlot("ball_R")->offset,
                                 figure(false)->findSlot("Eye_Ball_Blue")->offset};
    };
    play("down 700,150\nmove 20,1000 in 0.5");
    for (const Vec2& offset : offsets()) EXPECT_GT(glm::length(offset), 0.5f);
    play("up");
    for (const Vec2& offset : offsets()) EXPECT_EQ(offset, Vec2{});
}
