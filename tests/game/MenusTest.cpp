#include "GameTest.h"
#include "engine/platform/Store.h"
#include "menus/MainScreen.h"
#include "menus/SplashScreen.h"
#include "shell/SkeletonAnimation.h"

using Menus = GameTest;

TEST_F(Menus, TheSplashCanWaitForTheHostsAssets) {
    auto* splash = find<SplashScreen>();
    splash->cancel(&SplashScreen::RunMyScene);
    splash->every(0.1f, &SplashScreen::CheckOBB);
    play("wait 3\nexpect scene SplashScreen");

    store().set("isObbLoaded", true);
    play("wait 0.45\nexpect scene SplashScreen\nuntil scene MainScreen within 0.2");
    EXPECT_FALSE(store().getBool("isObbLoaded"));
}

// With pictures decoded ahead the title is built while the splash stays, and yet runs from when it comes, as one built
// then would: its music starts 0.8 s after it comes, and its input opens 3.5 s after.
TEST_F(Menus, ATitleBuiltWhileTheSplashStaysRunsFromWhenItComes) {
    textures().decodeAhead = true;
    // The splash's own sounds were preloaded as it was built, at the launch: any now are the title's.
    bool titleBuilt = false;
    audio().onPreload = [&](std::string_view) { titleBuilt = true; };
    play("wait 0.4\nexpect scene SplashScreen");
    EXPECT_TRUE(titleBuilt);
    EXPECT_EQ(audio().currentMusic(), "");

    play("until scene MainScreen within 1.2\nwait 0.7");
    EXPECT_EQ(audio().currentMusic(), "");
    play("wait 0.2");
    EXPECT_EQ(audio().currentMusic(), "MAIN SCREEN.mp3");
    play("wait 2.4\nexpect not input\nuntil input within 0.3");
    audio().onPreload = nullptr;
    textures().decodeAhead = false;
}

TEST_F(Menus, TheShortSplashLeadsToTheTitle) {
    play("open SplashActivity\nwait 0.15\nexpect scene SplashActivity\nuntil scene MainScreen within 0.1");
}

TEST_F(Menus, EachSwitchSetsItsOwnVolume) {
    play("until scene MainScreen\nuntil input\ntap Setting_2_1.png");
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_EQ(audio().effectsVolume(), 1);

    play("wait 0.5\ntap Setting_2_2.png\ntap Setting_3_1.png");
    EXPECT_EQ(audio().musicVolume(), 1);
    EXPECT_EQ(audio().effectsVolume(), 0);
}

TEST_F(Menus, WhatIsTappedOnTheTitleMenuKeepsItsShape) {
    play("until scene MainScreen\nuntil input");
    for (const char* picture : {"title.png", "MoreAppBtn.png", "Setting_2_1.png"}) {
        const Node* sprite = drive::nodesShowing(picture).front();
        const auto shape = [&] { return sprite->scale().y / sprite->scale().x; };
        const float before = shape();
        play(format("tap {}\nwait 0.7", picture));
        EXPECT_NEAR(shape(), before, 0.02f) << picture;
    }
}

TEST_F(Menus, TheProposalPlaysThroughBeforeItCanBeAskedForAgain) {
    play("until scene MainScreen\nuntil input\ntap 339,300");
    const auto* couple = drive::nodesOf<SkeletonAnimation>().front();

    std::vector<std::string> seen;
    for (int tenth = 0; tenth < 70; ++tenth) {
        if (seen.empty() || seen.back() != couple->currentAnimation(1)) seen.emplace_back(couple->currentAnimation(1));
        play("wait 0.1");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Proposal_Step_1", "Proposal2", "Proposal_Step_2", "Idle_EB"}));
}

TEST_F(Menus, EveryThumbnailOpensItsOwnScreenAndThePageIsKept) {
    for (const Screen& screen : allScreens()) {
        if (screen.way != Screen::onMap) continue;
        SCOPED_TRACE(screen.name);

        const int page = (screen.level - 1) / 6;
        play("open LevelScreenNew\nuntil scene LevelScreenNew");
        while (countLevel != page) play(format("tap {}.png\nwait 0.6", countLevel < page ? "Prev" : "Next"));

        // A thumbnail wins over a home button that was pressed just before.
        play(format("tap home.png\ntap Level_{}.png\nuntil scene {} within 1.6", screen.level, screen.name));
        // The side activities take the number over for their own ends.
        EXPECT_TRUE(screen.level > 10 || WhichLevel == screen.level) << WhichLevel;
        EXPECT_EQ(countLevel, page);
    }
}
