#include "desktop/DesktopHost.h"

#include "desktop/Window.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace desktop {

struct Method {
    std::string_view className, name, signature;
    bool operator==(const Method&) const = default;
};

// There is nothing to promote here, so they are heard and that is all.
constexpr Method methods[] = {
    {"org/tarvik/cpp/AppActivity", "mainScreenTrue", "()V"},
    {"org/tarvik/cpp/AppActivity", "mainScreenFalse", "()V"},
    {"org/tarvik/lib/KivActivity", "showInterstitialAd", "()V"},
};

Vec2 DesktopHost::frameSize() const { return gameFrame; }

std::string DesktopHost::languageCode() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string code = locales && locales->language ? locales->language : "en";
    SDL_free(locales);
    return code;
}

void DesktopHost::openUrl(const std::string& url) {
    if (onCall) onCall("openUrl");
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return engine::logProblem("{}: not a web address", url);
    if (opensLinks && SDL_OpenURL(url.c_str()) != 0) engine::logProblem("{}: {}", url, SDL_GetError());
}

engine::HostMethod DesktopHost::findMethod(std::string_view className, std::string_view name,
                                           std::string_view signature) {
    const Method* method = std::ranges::find(methods, Method{className, name, signature});
    if (method == std::end(methods)) return {};

    return [this, method](const engine::HostValue&) {
        if (onCall) onCall(method->name);
        return engine::HostValue{};
    };
}

}  // namespace desktop
