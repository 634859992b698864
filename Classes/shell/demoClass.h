#pragma once

#include <string>

// The game's side of the bridge to its host. The hooks with empty bodies mark the moments at which a host with a
// gallery, a share sheet or advertisements would act.
class demoClass {
public:
    static void KivPromotion_ShowHomeScreenPopup(bool on);
    static void ShowFullScreenAd();
    static void Show_Banner();
    static void Hide_Banner();
    // 0 when the host cannot tell.
    static float GetSoundDuration(const std::string& file);
    // A picture of that name in the data folder.
    static void saveToGallry(const std::string& file);

    static void getInstance() {}
    static void KivPromotion_HideMoreButton() {}
    static void KivPromotion_ShowMoreButton() {}
    static void LoadKivPromotion() {}
    static void Initialize_AdmobBanner() {}
    static void setMultiTouchOn(bool) {}
    static void My_LanguageCodeIs(int /*language*/) {}
    static void Open_Share_Sheet() {}
    static void ScaleMyView_Global() {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void ConfigureAdColony() {}
    static void ShowAdColonyAd() {}
    static void OpenCamera() {}
    static void CloseCamera() {}
    static void resumeCallback() {}

    static std::string addPath() { return {}; }
    static bool isAdVisible() { return false; }
    static bool isValidForAdColonyAd() { return false; }
    static bool isAdcolonyAdAvailable() { return false; }
    static bool CheckInternetConnection() { return false; }
    static bool isGameAvailable(const char* /*package*/) { return false; }
};

// What every screen and popup asks of the host as it is built.
void hidePromotions();

// Opens the stored "MoreGamesLink". It is empty until someone sets it, and then nothing happens.
void openMoreGamesLink();
