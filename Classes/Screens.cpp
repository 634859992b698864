// The one place that knows every screen. The driver, the monkey and the benchmark go through these tables too.
#include "shell/Navigation.h"

// clang-format off
#include "menus/LevelScreenNew.h"
#include "menus/LoadingScene.h"
#include "menus/MainScreen.h"
#include "menus/SplashScreen.h"
#include "phases/phase3/MarryMePopup.h"
#include "phases/phase3/Phase3.h"
#include "phases/phase3/Spray_Popup.h"
#include "phases/makeover/EyeShadow_Popup.h"
#include "phases/makeover/LipStick_Popup.h"
#include "phases/phase5/Phase5.h"
#include "phases/phase5/Phase5_part2.h"
#include "phases/phase8/Phase8.h"

static const Screen screens[] = {
    {"SplashScreen", 0, Screen::offMap, createScene<SplashScreen>},
    {"SplashActivity", 0, Screen::offMap, SplashActivity::scene},
    {"MainScreen", 0, Screen::offMap, createScene<MainScreen>},
    {"LoadingScene", 0, Screen::offMap, createScene<LoadingScene>},
    {"LevelScreenNew", 0, Screen::offMap, createScene<LevelScreenNew>},
    {"Phase3", 3, Screen::onMap, createScene<Phase3>},
    {"Phase5", 5, Screen::onMap, createScene<Phase5>},
    {"Phase5_part2", 5, Screen::offMap, createScene<Phase5_part2>},
    {"Phase8", 8, Screen::onMap, createScene<Phase8>},
};

template <class T> static Layer* createPopup() { return create<T>(); }

static const std::vector<PopupEntry> popups = {
    {"Spray_Popup", "Phase3", createPopup<Spray_Popup>},
    {"MarryMePopup", "Phase3", createPopup<MarryMePopup>},
    {"LipStick_Popup", "Phase8", createPopup<LipStick_Popup>},
    {"EyeShadow_Popup", "Phase8", createPopup<EyeShadow_Popup>},
};
// clang-format on

std::span<const Screen> allScreens() { return screens; }
std::span<const PopupEntry> allPopups() { return popups; }
