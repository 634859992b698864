/*
 * Passes the game's requests to the host by class and method name, with Java signatures where a
 * call needs one. Banner calls go through the activity object that the host hands out, the others
 * straight to a named class.
 */
#include "shell/demoClass.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Host.h"
#include "engine/platform/Store.h"

using namespace engine;

constexpr const char* appActivity = "org/tarvik/cpp/AppActivity";

// The method is called on the object that `getAd` returns, so `getAd` is looked up first; a host
// without it gets no banner call.
static void tellBanner(const char* method) {
    if (const HostMethod getAd = host().findMethod(appActivity, "getAd", "()Lorg/tarvik/cpp/AppActivity;"))
        host().call(appActivity, method, "()V", getAd({}));
}

void demoClass::KivPromotion_ShowHomeScreenPopup(bool on) {
    host().call(appActivity, on ? "mainScreenTrue" : "mainScreenFalse");
}
void demoClass::ShowFullScreenAd() { host().call("org/tarvik/lib/KivActivity", "showInterstitialAd"); }
void demoClass::Show_Banner() { tellBanner("adshow"); }
void demoClass::Hide_Banner() { tellBanner("adhide"); }

void demoClass::saveToGallry(const std::string& file) { host().saveToGallery(files().writablePath(file)); }

float demoClass::GetSoundDuration(const std::string& file) {
    const HostValue answer =
        host().call("org/tarvik/cpp/MediaManager", "getTotalDuration", "(Ljava/lang/String;)F", file);
    // The answer can hold other types, and the pointer is null unless it is a float.
    const float* seconds = std::get_if<float>(&answer);
    if (seconds) trace("abc======={:f}", *seconds);
    return seconds ? *seconds : 0;
}

void hidePromotions() {
    demoClass::KivPromotion_ShowHomeScreenPopup(false);
    demoClass::KivPromotion_HideMoreButton();
}

void openMoreGamesLink() {
    if (const std::string link = store().getString("MoreGamesLink"); !link.empty()) host().openUrl(link);
}
