/*
 * Feeds the driver scripts that must fail and checks that drive::Failure comes out, first from a
 * table of single bad commands, then from faults that arise while the game runs.
 */
#include "GameTest.h"

#include <gmock/gmock.h>

using Scripts = GameTest;

// A driver that could not fail would make every play-through worthless.
TEST_F(Scripts, FailWithTheLineAndWhatWasThere) {
    const std::pair<const char*, const char*> faults[] = {
        {"expect scene MainScreen", "the scene is SplashScreen"},
        {"expect not shown Splash.png", "it shows at"},
        {"expect shown Splash.png at 384,500", "it shows at"},
        {"expect global WhichLevel 3", "it is 10"},
        {"expect global NoSuchThing 3", "no global"},
        {"expect pixel 0,0 #010203", "the pixel is"},
        {"expect played \"Tap Button.mp3\"", "0 times"},
        {"until node Phase1 within 0.1", "within 0.1 s"},
        {"tap nothing.png", "nothing shows"},
        {"move 1,1", "not down"},
        {"wait 0 please", "\"please\""},
        {"dance", "no such command"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { play(format("# a comment\n{}", fault.first)); },
                    testing::ThrowsMessage<drive::Failure>(
                        testing::AllOf(testing::HasSubstr("script:2"), testing::HasSubstr(fault.second))));
}

TEST_F(Scripts, FailOnAMissingAssetAndOnInputThatStaysShut) {
    // The sound is asked for during the wait, so the failure comes out of a command that is itself
    // correct.
    blankScene()->after(0.1f, [] { playEffect("nobody made this.mp3"); });
    EXPECT_THROW(play("wait 1"), drive::Failure);

    // Shut input passes at 30 and fails at 70, so the limit lies between.
    blankScene()->holdInput();
    play("monkey 30");
    EXPECT_THROW(play("monkey 70"), drive::Failure);
}
