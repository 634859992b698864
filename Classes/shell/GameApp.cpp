/*
 * Starts the game and answers the system's events. Launch settles the language first, then loads
 * the shared data, classifies the screen and only then goes to the splash, so that the first scene
 * finds the globals set. Going to the background silences the sound, and coming back restores just
 * what the player's switches allow.
 */
#include "shell/GameApp.h"

#include "engine/platform/Host.h"
#include "shell/Kit.h"
#include "shell/SceneBannerScale.h"
#include "shell/SkeletonDataCache.h"

constexpr int tallPhoneMargin = 44;

extern "C" void NativeAppInit(void*) {
    trace("main: NativeAppInit");
    // Built on the first call and kept until the process ends; later calls build nothing.
    static GameApp app;
}

SurfaceAttributes GameApp::initGLContextAttrs() {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

// The splash's.
std::vector<std::string> GameApp::firstPictures() const { return {"Splash.png"}; }

bool GameApp::applicationDidFinishLaunching() {
    LanguageID = chosenLanguage().value_or(getCurrentLanguageID());
    demoClass::My_LanguageCodeIs(English);
    SkeletonDataCache::reset();
    SkeletonData::readAllAhead();
    towerPositions = Plist::load("MultiLanguage.plist");
    classifyScreen(director().winSize());
    SceneBannerScale::install();

    director().frameInterval = 1. / 60;
    director().setDesignSize(designSize);
    goTo("SplashScreen", Fade::none);

    // These two overrule what classifyScreen found; the other screen globals keep its values.
    isIphone5 = true;
    I5_Height = tallPhoneMargin;
    return true;
}

void GameApp::applicationDidEnterBackground() {
    director().pause();
    audio().pauseAllEffects();
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void GameApp::applicationWillEnterForeground() {
    director().resume();
    audio().resumeAllEffects();
    // The volume was set to 0 on leaving, so a sound whose switch is off simply stays there.
    if (music == 1) audio().setMusicVolume(1);
    if (effects == 1) audio().setEffectsVolume(1);
}

int GameApp::getCurrentLanguageID() { return languageNumber(host().languageCode()); }

void GameApp::ShowFullScreenAd() { host().call("org/tarvik/lib/TarvikActivity", "showInterstitialAd"); }

void classifyScreen(Vec2 frame) {
    const bool landscape = frame.x > frame.y;
    // Turned upright, a frame needs comparing with each size only once: 1136 by 640 becomes 640 by
    // 1136, which sets isIphone5 and, being landscape, an I5_Width of 44.
    const Vec2 upright = landscape ? Vec2{frame.y, frame.x} : frame;
    const auto isEither = [upright](Vec2 one, Vec2 other) { return upright == one || upright == other; };

    isIphone6 = isEither({750, 1334}, {1242, 2208});
    isIphone5 = isIphone6 || isEither({320, 568}, {640, 1136});
    // Besides the two listed sizes, an upright frame up to 1000 tall counts: 480 by 800 does, 800
    // by 480 does not.
    isIphone = isEither({320, 480}, {640, 960}) || (!landscape && !isIphone5 && upright.y <= 1000);
    I5_Width = isIphone5 && landscape ? tallPhoneMargin : 0;
    I5_Height = isIphone5 && !landscape ? tallPhoneMargin : 0;
    BtnScaleY = isIphone5 ? 0.8f : 0;
}
