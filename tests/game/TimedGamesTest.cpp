/*
 * Holds and releases a figure in the timed games through scripted input, then reads the meter, the
 * watcher's beam and the terrace at chosen moments. The waits within a test add up, so changing
 * one shifts the checks after it. The last test opens no screen and poses bare rigs.
 */
#include "GameTest.h"
#include "minigames/TopPanel.h"
#include "shell/SkeletonAnimation.h"

namespace {

struct TimedGames : GameTest {
    // Takes the first figure whose rig name begins so, and throws when there is none, so callers
    // can use the result unchecked.
    static SkeletonAnimation* actor(std::string_view rig) {
        for (auto* figure : drive::nodesOf<SkeletonAnimation>())
            if (figure->data().name.starts_with(rig)) return figure;
        throw drive::Failure(format("nobody plays {}", rig));
    }

    static float love() { return find<TopPanel>()->love(); }
    static bool isShining(Skeleton* watcher) { return watcher->findSlot("beam")->color.a > 0; }
};

}  // namespace

TEST_F(TimedGames, TheMeterFillsDrainsToItsStartAndFreezesAtACatch) {
    // From 20 the meter gains 10 in 3 s, then loses 4 in 2 s. At that rate the other 6 take 3 s,
    // so after 4 s it rests at exactly 20.
    play("open NewAdd3\nuntil scene NewAdd3\ndown Boy_Red.json\nwait 3");
    EXPECT_NEAR(love(), 30, 0.2);
    play("up\nwait 2");
    EXPECT_NEAR(love(), 26, 0.2);
    play("wait 4");
    EXPECT_EQ(love(), 20);

    play("down Boy_Red.json\nuntil shown QuestionMark.png");
    const float caughtAt = love();
    play("up\nwait 5");
    EXPECT_EQ(love(), caughtAt);
}

// Letting go restarts the watcher's list on the terrace, which must not hide the warning.
TEST_F(TimedGames, TheWatcherWarnsThenLooksThenTurnsAway) {
    play("open NewAdd5\nuntil scene NewAdd5\ndown Boy_1.json\nuntil shown ExclametrySign.png\nwait 0.5\nup\nwait 1.3");
    SkeletonAnimation* watcher = actor("SideGirl");
    EXPECT_EQ(watcher->currentAnimation(2), "Suspicious");
    EXPECT_FALSE(isShining(watcher));

    // The sign came up 1.8 s ago. The beam must shine from 2.05 s to about 3.8 s, at 110 checks
    // 0.016 s apart, and be out by about 4.3 s.
    play("wait 0.25");
    for (int frame = 0; frame < 110; ++frame) {
        ASSERT_TRUE(isShining(watcher)) << frame;
        play("wait 0.016");
    }
    play("wait 0.5");
    EXPECT_FALSE(isShining(watcher));
}

TEST_F(TimedGames, TheTerraceBeatsOnlyAfterTheHeartHasGrownAndSettlesAtOnce) {
    play("open NewAdd5\nuntil scene NewAdd5");
    // Found by its place among its siblings, so reordering them breaks this test.
    Node* terrace = actor("Boy_1")->parent()->children().at(1);
    play("down Girl_2.json\nwait 2.8");
    EXPECT_EQ(terrace->rotation(), 0);
    play("wait 0.25");
    EXPECT_GT(terrace->rotation(), 0);
    play("up\nwait 0.1");
    EXPECT_EQ(terrace->rotation(), 0);
    EXPECT_EQ(terrace->scale(), Vec2(1, 1));
}

TEST_F(TimedGames, EveryAnimationUndoesTheSqueeze) {
    for (const char* rig :
         {"Front_Boy", "Phase_2_Girl", "Boy_Red", "Phase_2", "SideGirl", "Girl_2", "Boy_1", "Kiss_In_Theater"}) {
        auto* figure = create<SkeletonAnimation>(rig);
        ASSERT_FALSE(figure->data().animations.empty()) << rig;
        for (const auto& animation : figure->data().animations) {
            // No update follows, so setAnimation itself must leave the root at this scale.
            figure->setAnimation(0, animation.name, false);
            EXPECT_EQ(figure->findBone("root")->worldScale, Vec2(1, 1.25f)) << rig << " " << animation.name;
        }
    }
}
