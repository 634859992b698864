/*
 * Checks the state the game starts in and the services its scenes lean on: screen class, sound,
 * texts, skeleton cache and scene changes. A test sets globals or store keys first, then calls the
 * code that reads them, either directly or through a script given to play. The results are read
 * back from globals, the audio volumes, the store and the scenes themselves.
 */
#include "GameTest.h"

#include "shell/GameApp.h"
#include "shell/SkeletonDataCache.h"

#include <dlfcn.h>

using Launch = GameTest;

TEST_F(Launch, EveryScreenAfterTheSplashIsATallPhone) {
    EXPECT_TRUE(isIphone5 && !isIphone);
    EXPECT_EQ(I5_Height, 44);
    EXPECT_EQ(BtnScaleY, 0);
    // The lookup is by name at run time, so it finds the function only while the symbol is
    // exported under exactly this spelling.
    EXPECT_NE(dlsym(RTLD_DEFAULT, "Java_org_tarvik_lib_TarvikGoogleAnalytics_sendEventJni"), nullptr);
}

TEST(ScreenClass, FollowsTheFrame) {
    // isIphone, isIphone5, isIphone6, I5_Width, I5_Height
    const std::pair<Vec2, std::array<int, 5>> frames[] = {{{1080, 1920}, {}},
                                                          {{480, 800}, {1}},
                                                          {{800, 480}, {}},
                                                          {{960, 640}, {1}},
                                                          {{320, 568}, {0, 1, 0, 0, 44}},
                                                          {{1000, 1000}, {1}},
                                                          {{768, 1024}, {}},
                                                          {{1334, 750}, {0, 1, 1, 44, 0}}};
    // The results are globals that survive from row to row, so classifyScreen has to write all
    // five. The 320 x 568 row leaves a height of 44, and the square frame after it must bring that
    // back to 0.
    for (const auto& [frame, wanted] : frames) {
        classifyScreen(frame);
        EXPECT_EQ((std::array<int, 5>{isIphone, isIphone5, isIphone6, I5_Width, I5_Height}), wanted) << frame.x;
    }
}

TEST_F(Launch, ComingBackRestoresOnlyTheSoundThatIsSwitchedOn) {
    music = 0;
    play("pause\nwait 5\nexpect scene SplashScreen");
    EXPECT_EQ(audio().effectsVolume(), 0);
    play("resume");
    EXPECT_EQ(audio().effectsVolume(), 1);
    EXPECT_EQ(audio().musicVolume(), 0);
}

TEST_F(Launch, TextsAreEnglishInEveryLanguageAndAnUnknownKeyIsItsOwnText) {
    EXPECT_EQ(languageNumber("fr"), French);
    EXPECT_EQ(languageNumber("hr"), English);

    const std::string english = KivMultiLanguageString("story_1_1");
    store().set("IsLocalAppLanguage", true);
    store().set("MyMultiLanguageID", Japanese);
    EXPECT_EQ(KivMultiLanguageString("story_1_1"), english);
    EXPECT_EQ(LanguageID, Japanese);

    towerPositions =
        Plist::parse("<plist><dict><key>short</key><array><string>x</string></array></dict></plist>", "texts");
    // Both pointers are fetched before either is compared, so the second call must not spoil the
    // text returned by the first. The key "short" exists but its array holds one string, and the
    // key comes back instead of that "x".
    const char *missing = KivMultiLanguageString("missing"), *tooShort = KivMultiLanguageString("short");
    EXPECT_STREQ(missing, "missing");
    EXPECT_STREQ(tooShort, "short");
}

TEST_F(Launch, TheSkeletonCacheSharesDataAndDoesNotTrustAStaleFlag) {
    const auto load = [](const std::string& rig) { return SkeletonDataCache::get(rig + ".json", rig + ".atlas"); };
    const auto girl = load("girl");
    EXPECT_EQ(load("girl"), girl);

    // The store claims that Butterfly is already cached, in turn in the girl's slot, in other
    // slots and at numbers such as -1. Whatever the number says, the data returned must be
    // Butterfly's own.
    for (int slot : {store().getInt("SpineDataIndexNumber_girl.atlas"), 0, 150, 9999, -1}) {
        store().set("SpineDataFlag_Butterfly.atlas", true);
        store().set("SpineDataIndexNumber_Butterfly.atlas", slot);
        EXPECT_EQ(load("Butterfly")->name, "Butterfly.json") << slot;
    }
    // With the index at 200 the data is still loaded but no longer shared, so two loads give two
    // objects.
    store().set("SpineIndex", 200);
    EXPECT_NE(load("Love_Story"), load("Love_Story"));

    SkeletonDataCache::reset();
    EXPECT_FALSE(store().getBool("SpineDataFlag_girl.atlas"));
    EXPECT_NE(load("girl"), girl);
}

TEST_F(Launch, AnIncomingSceneMakesRoomForAHostsBanner) {
    Scene* old = blankScene();
    Node* child = old->add(create<Node>());
    old->run(wait(9));
    child->run(wait(9));

    store().set("Scale_Ratio", 0.9f);
    auto* next = create<Scene>();
    director().replaceScene(next);
    EXPECT_EQ(next->scale().y, 0.9f);
    // Only the old scene's own actions stop; those of its child run on.
    EXPECT_TRUE(!old->isBusy() && child->isBusy());
}

// Going back resets the scene that leaves only while the host has an ad view, and rescales the one below only once
// the ad has loaded.
TEST_F(Launch, AScenePoppedOffFollowsTheHostsAdView) {
    const struct {
        bool adView, adLoaded;
        float under, over;
    } pops[] = {{false, true, 0.7f, 0.6f}, {true, false, 0.7f, 1}, {true, true, 0.8f, 1}};
    store().set("AdScaleRatio", 0.8f);
    for (const auto& [adView, adLoaded, under, over] : pops) {
        Scene* below = blankScene();
        director().pushScene(create<Scene>());
        // The push has to take effect before runningScene is asked for the new top scene.
        director().endFrame();
        below->setScaleY(0.7f);
        Scene* top = director().runningScene();
        top->setScaleY(0.6f);
        // A long wait keeps the scene busy, so isBusy tells later whether the pop stopped its
        // actions.
        top->run(wait(9));

        store().set("AdView", adView);
        store().set("isAdLoaded", adLoaded);
        director().popScene();
        EXPECT_EQ(below->scale().y, under) << adView << adLoaded;
        EXPECT_EQ(top->scale().y, over) << adView << adLoaded;
        EXPECT_EQ(top->isBusy(), !adView) << adView << adLoaded;
        director().endFrame();
    }
}
