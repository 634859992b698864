// The one place that knows every screen. The driver, the monkey and the benchmark go through these tables too.
#include "shell/Navigation.h"

// clang-format off
#include "menus/LevelScreenNew.h"
#include "menus/LoadingScene.h"
#include "menus/MainScreen.h"
#include "menus/SplashScreen.h"

static const Screen screens[] = {
    {"SplashScreen", 0, Screen::offMap, createScene<SplashScreen>},
    {"SplashActivity", 0, Screen::offMap, SplashActivity::scene},
    {"MainScreen", 0, Screen::offMap, createScene<MainScreen>},
    {"LoadingScene", 0, Screen::offMap, createScene<LoadingScene>},
    {"LevelScreenNew", 0, Screen::offMap, createScene<LevelScreenNew>},
};

template <class T> static Layer* createPopup() { return create<T>(); }

static const std::vector<PopupEntry> popups = {
};
// clang-format on

std::span<const Screen> allScreens() { return screens; }
std::span<const PopupEntry> allPopups() { return popups; }
