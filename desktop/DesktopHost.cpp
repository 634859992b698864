/*
 * On a desktop, this answers what the game asks of its host: saving a picture to the gallery,
 * naming the language, opening a web address and looking up platform methods by name. Gallery
 * pictures go to the folder set on the host or, failing that, to the one found from the
 * environment, the desktop's settings file or the home folder, in that order. Saving, opening an
 * address and calling a found method are first announced through `onCall`, if it is set.
 */
#include "desktop/DesktopHost.h"

#include "desktop/Stage.h"
#include "desktop/Window.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace desktop {

struct Method {
    std::string_view className, name, signature;
    // All three parts must match, so a method with another signature is not found.
    bool operator==(const Method&) const = default;
};

// There is nothing to promote here, so they are heard and that is all.
constexpr Method methods[] = {
    {"org/tarvik/cpp/AppActivity", "mainScreenTrue", "()V"},
    {"org/tarvik/cpp/AppActivity", "mainScreenFalse", "()V"},
    {"org/tarvik/lib/KivActivity", "showInterstitialAd", "()V"},
};

namespace fs = std::filesystem;

static std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives null, from which a string must not be built.
    return value ? value : "";
}

// The pictures folder of the desktop's settings file: a line XDG_PICTURES_DIR="$HOME/Pictures", or a full path.
static std::string configuredPicturesFolder(const std::string& home) {
    const std::string config = environment("XDG_CONFIG_HOME");
    // A relative `XDG_CONFIG_HOME` is passed over like an empty one. If the file cannot be opened,
    // the loop below reads nothing and the result is empty.
    std::ifstream settings(fs::path(config.starts_with('/') ? config : home + "/.config") / "user-dirs.dirs");
    constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(key) || !line.ends_with('"')) continue;
        std::string folder;
        // A backslash is dropped and the character after it kept, so `\"` becomes a plain quote.
        // The bound leaves out the closing quote.
        for (size_t i = key.size(); i + 1 < line.size(); ++i) folder += line[i] == '\\' ? line[++i] : line[i];
        // Five characters go and the slash stays: with home `/home/me`, `$HOME/Pictures` becomes
        // `/home/me/Pictures`.
        if (folder.starts_with("$HOME/")) return home + folder.substr(5);
        if (folder.starts_with('/')) return folder;
    }
    return {};
}

std::string usualPicturesFolder() {
    const std::string given = environment("XDG_PICTURES_DIR"), home = findHome();
    if (given.starts_with('/')) return given;
    // Without a home there is nothing to build on; `saveToGallery` reports the empty result.
    if (home.empty()) return {};
    const std::string configured = configuredPicturesFolder(home);
    return configured.empty() ? home + "/Pictures" : configured;
}

// The moment, as the person's own clock shows it.
static std::string now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char moment[32];
    // The text goes into a file name, so the time has dots where a clock has colons, which some
    // file systems refuse.
    std::strftime(moment, sizeof moment, "%Y-%m-%d %H.%M.%S", &local);
    return moment;
}

// Never over an older picture: after a first one in the same second, the next is numbered.
void DesktopHost::saveToGallery(const std::string& picture) {
    if (onCall) onCall("saveToGallery");
    std::string bytes;
    if (!engine::readWhole(picture, bytes))
        return engine::logProblem("{}: cannot be read, so it is not in the gallery", picture);
    const std::string pictures = picturesFolder.empty() ? usualPicturesFolder() : picturesFolder;
    if (pictures.empty()) return engine::logProblem("no pictures folder, so {} is not in the gallery", picture);

    const fs::path folder = fs::path(pictures) / "Larkspell";
    std::error_code error;
    fs::create_directories(folder, error);
    // Taken once, so that the numbering below counts up against one fixed name.
    const std::string moment = now();
    for (int copy = 1;; ++copy) {
        const fs::path path = folder / (copy == 1 ? engine::format("Larkspell {}.png", moment)
                                                  : engine::format("Larkspell {} ({}).png", moment, copy));
        if (engine::writeNew(path, bytes)) return engine::trace("gallery: {}", path.string());
        // Only a name already taken leads to another try, with ` (2)`, then ` (3)`; any other
        // failure ends the loop. `errno` has to be read before another call can change it.
        if (errno != EEXIST)
            return engine::logProblem("{}: cannot be written: {}", path.string(), std::strerror(errno));
    }
}

Vec2 DesktopHost::frameSize() const { return gameFrame; }

std::string DesktopHost::languageCode() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The first locale is the preferred one. Its text is copied before the list is freed, and an
    // empty list gives English.
    std::string code = locales && locales->language ? locales->language : "en";
    SDL_free(locales);
    return code;
}

void DesktopHost::openUrl(const std::string& url) {
    if (onCall) onCall("openUrl");
    // Other schemes, such as `file:`, never reach the system's opener. The comparison is
    // case-sensitive.
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return engine::logProblem("{}: not a web address", url);
    // With `opensLinks` off, the call has still been announced but nothing opens.
    if (opensLinks && SDL_OpenURL(url.c_str()) != 0) engine::logProblem("{}: {}", url, SDL_GetError());
}

engine::HostMethod DesktopHost::findMethod(std::string_view className, std::string_view name,
                                           std::string_view signature) {
    const Method* method = std::ranges::find(methods, Method{className, name, signature});
    if (method == std::end(methods)) return {};

    // `method` points into the constant table and stays valid, but `this` is captured too, so the
    // host must outlive the returned function.
    return [this, method](const engine::HostValue&) {
        if (onCall) onCall(method->name);
        return engine::HostValue{};
    };
}

}  // namespace desktop
