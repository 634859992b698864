// The one place that knows every screen. The driver, the monkey and the benchmark go through these tables too.
#include "shell/Navigation.h"

// clang-format off
#include "dressup/BoyDressUp.h"
#include "dressup/GirlDressUp.h"
#include "dressup/PaintDressupView.h"
#include "dressup/cameraView.h"
#include "menus/LevelScreenNew.h"
#include "menus/LoadingScene.h"
#include "menus/MainScreen.h"
#include "menus/SplashScreen.h"
#include "minigames/FailedPopup.h"
#include "minigames/KissGames.h"
#include "minigames/NewAdd5.h"
#include "painting/Design_PopUp.h"
#include "painting/Paint_Images.h"
#include "painting/PaintView.h"
#include "phases/phase2/Phase2.h"
#include "phases/phase2/Phase2_DimondZoom.h"
#include "phases/phase2/Phase2_PencileView.h"
#include "phases/phase2/Phase2_RingDimond.h"
#include "menus/older/LanguageSelection.h"
#include "menus/older/LevelScreen.h"
#include "shell/TemplateScene.h"
#include "story/popups/MarryMePopup.h"
#include "phases/phase3/Phase3.h"
#include "story/popups/Spray_Popup.h"
#include "phases/phase4/Phase4.h"
#include "phases/phase4/ShavingPopups.h"
#include "phases/makeover/EyeShadow_Popup.h"
#include "phases/makeover/LipStick_Popup.h"
#include "phases/phase5/Phase5.h"
#include "phases/phase5/Phase5_part2.h"
#include "phases/phase6/Bulb_Popup.h"
#include "phases/phase6/Fuse_Popup.h"
#include "phases/phase6/Phase6.h"
#include "phases/phase6/Wire_Popup.h"
#include "phases/phase7/JuiceMaking.h"
#include "phases/phase7/Phase7.h"
#include "phases/phase7/SandwichPopup.h"
#include "phases/phase8/Phase8.h"
#include "phases/phase9/BottlePopup.h"
#include "phases/phase9/Phase9.h"
#include "phases/phase9/PlateSelection.h"
#include "phases/phase9/ViolinPopup.h"
#include "phases/phase10/FlowerMaking.h"
#include "phases/phase10/GiftSelection.h"
#include "phases/phase10/Phase10.h"
#include "salon/NailView.h"
#include "salon/leg_Menicure.h"
#include "story/phase1/MakeBreakfast_Popup.h"
#include "story/phase1/MakeShoes_Popup.h"
#include "story/phase1/Phase1.h"
#include "story/popups/ChoosePopups.h"
#include "story/popups/Deo_Popup.h"
#include "story/popups/MakeHairStyle_Popup.h"

// Each row gives a screen's name, a number, whether it stands on the map, and the function that
// builds its scene. The name is a lookup key that callers pass as plain text, as in
// goTo("GirlDressUp") or findScreen("Paint_Images"), so a renamed row needs those callers changed
// too, and the compiler won't notice a mismatch. Numbers may repeat, but each one above 0 has
// exactly one onMap row: 11 belongs to PaintDressupView on the map and to BoyDressUp, GirlDressUp
// and Paint_Images off it. The seven rows numbered 0 are all off the map. Rows aren't sorted by
// number; 11 follows 16.
static const Screen screens[] = {
    {"SplashScreen", 0, Screen::offMap, createScene<SplashScreen>},
    {"SplashActivity", 0, Screen::offMap, SplashActivity::scene},
    {"MainScreen", 0, Screen::offMap, createScene<MainScreen>},
    {"LoadingScene", 0, Screen::offMap, createScene<LoadingScene>},
    {"LevelScreenNew", 0, Screen::offMap, createScene<LevelScreenNew>},
    {"LevelScreen", 0, Screen::offMap, createScene<LevelScreen>},
    {"TemplateScene", 0, Screen::offMap, createScene<TemplateScene>},
    {"Phase1", 1, Screen::onMap, createScene<Phase1>},
    {"Phase2", 2, Screen::onMap, createScene<Phase2>},
    {"Phase2_RingDimond", 2, Screen::offMap, createScene<Phase2_RingDimond>},
    {"Phase3", 3, Screen::onMap, createScene<Phase3>},
    {"Phase4", 4, Screen::onMap, createScene<Phase4>},
    {"Phase5", 5, Screen::onMap, createScene<Phase5>},
    {"Phase5_part2", 5, Screen::offMap, createScene<Phase5_part2>},
    {"Phase6", 6, Screen::onMap, createScene<Phase6>},
    {"Phase7", 7, Screen::onMap, createScene<Phase7>},
    {"Phase8", 8, Screen::onMap, createScene<Phase8>},
    {"Phase9", 9, Screen::onMap, createScene<Phase9>},
    {"Phase10", 10, Screen::onMap, createScene<Phase10>},
    {"NailView", 12, Screen::onMap, createScene<NailView>},
    {"leg_Menicure", 13, Screen::onMap, createScene<leg_Menicure>},
    {"NewAdd3", 14, Screen::onMap, createScene<NewAdd3>},
    {"NewAdd5", 15, Screen::onMap, createScene<NewAdd5>},
    {"NewAdd6", 16, Screen::onMap, createScene<NewAdd6>},
    {"PaintDressupView", 11, Screen::onMap, createScene<PaintDressupView>},
    {"BoyDressUp", 11, Screen::offMap, createScene<BoyDressUp>},
    {"GirlDressUp", 11, Screen::offMap, createScene<GirlDressUp>},
    {"cameraView", 17, Screen::onMap, createScene<cameraView>},
    {"Paint_Images", 11, Screen::offMap, Paint_Images::scene},
    {"PaintView", 5, Screen::offMap, PaintView::scene},
};

// Gives every popup's creation the one type a table row can hold, a function taking nothing and
// returning Layer*. A pointer to a function returning T* would not convert to that type, even
// though T* itself converts to Layer*, so the conversion has to happen in here. T must therefore
// derive from Layer and be creatable without arguments; a layer made from values, as FramedPhoto
// is from its Look, can't be listed this way.
template <class T> static Layer* createPopup() { return create<T>(); }

// Each row names a popup, the screen it belongs to and the function that creates it. The second
// column repeats a name from screens, letter for letter: Phase2_DimondZoom is listed under
// "Phase2_RingDimond", not "Phase2". One screen may own several rows, as Phase1 does with six.
// Being a vector, the table is filled while static objects are constructed, and the order of that
// between source files is not fixed, so another file's static initialiser mustn't count on finding
// it filled.
static const std::vector<PopupEntry> popups = {
    {"LanguageSelection", "LevelScreen", createPopup<LanguageSelection>},
    {"Deo_Popup", "Phase1", createPopup<Deo_Popup>},
    {"ChooseHairStyle_Popup", "Phase1", createPopup<ChooseHairStyle_Popup>},
    {"MakeHairStyle_Popup", "Phase1", createPopup<MakeHairStyle_Popup>},
    {"ChooseShoes_Popup", "Phase1", createPopup<ChooseShoes_Popup>},
    {"MakeShoes_Popup", "Phase1", createPopup<MakeShoes_Popup>},
    {"MakeBreakfast_Popup", "Phase1", createPopup<MakeBreakfast_Popup>},
    {"Phase2_DimondZoom", "Phase2_RingDimond", createPopup<Phase2_DimondZoom>},
    {"Phase2_PencileView", "Phase2_RingDimond", createPopup<Phase2_PencileView>},
    {"Spray_Popup", "Phase3", createPopup<Spray_Popup>},
    {"MarryMePopup", "Phase3", createPopup<MarryMePopup>},
    {"ChooseBeard_Popup", "Phase4", createPopup<ChooseBeard_Popup>},
    {"MakeBeard_Popup", "Phase4", createPopup<MakeBeard_Popup>},
    {"ChooseMustache_Popup", "Phase4", createPopup<ChooseMustache_Popup>},
    {"MakeMustache_Popup", "Phase4", createPopup<MakeMustache_Popup>},
    {"Fuse_Popup", "Phase6", createPopup<Fuse_Popup>},
    {"Bulb_Popup", "Phase6", createPopup<Bulb_Popup>},
    {"Wire_Popup", "Phase6", createPopup<Wire_Popup>},
    {"JuiceMaking", "Phase7", createPopup<JuiceMaking>},
    {"SandwichPopup", "Phase7", createPopup<SandwichPopup>},
    {"LipStick_Popup", "Phase8", createPopup<LipStick_Popup>},
    {"EyeShadow_Popup", "Phase8", createPopup<EyeShadow_Popup>},
    {"ViolinPopup", "Phase9", createPopup<ViolinPopup>},
    {"PlateSelection", "Phase9", createPopup<PlateSelection>},
    {"BottlePopup", "Phase9", createPopup<BottlePopup>},
    {"FlowerSelection", "Phase10", createPopup<FlowerSelection>},
    {"FlowerMaking", "Phase10", createPopup<FlowerMaking>},
    {"RingSelection", "Phase10", createPopup<RingSelection>},
    {"FailedPopup", "NewAdd3", createPopup<FailedPopup>},
    {"Design_PopUp", "Paint_Images", createPopup<Design_PopUp>},
};
// clang-format on

std::span<const Screen> allScreens() { return screens; }
// Both accessors hand out a view and copy nothing. The view stays valid for as long as the static
// tables live, because popups is const and never reallocates its rows. It also carries the row
// count, so adding a popup takes one new row above and no change here.
std::span<const PopupEntry> allPopups() { return popups; }
