#include "GameTest.h"

using Kit = GameTest;

TEST_F(Kit, ASecondBurstRequestKeepsTheFirstTimeAndTakesOverItsValues) {
    auto* bursts = blankScene()->add(create<ParticleSetup>());
    bursts->toolBurst({1, 1}, 1, 1);
    play("wait 0.5");
    bursts->toolBurst({100, 200}, 1, 0.5f);
    play("wait 0.5\nexpect played \"Tool Complate Particle.mp3\" 1");
    ASSERT_EQ(bursts->children().size(), 1u);
    EXPECT_EQ(bursts->children()[0]->position(), Vec2(100, 200));

    play("until not node Particles within 5\nexpect played \"Tool Complate Particle.mp3\" 1");
}
