/*
 * Maps each screen to the source files that name its sounds, and gathers those sounds so that they
 * can be decoded early. A screen's name leads to a list of patterns, each pattern is held against
 * every known source, and the sounds of the matching ones are joined, sorted and stripped of
 * repeats. The tables are built from one another, so their order in the file matters.
 */
#include "shell/ScreenSounds.h"

#include "engine/audio/Audio.h"

#include <algorithm>
#include <initializer_list>
#include <map>

using Sources = std::vector<std::string_view>;

// Those of the game's shell, which every screen after the title may play, and those that every level shares.
static const Sources shell = {"shell/"};
// A folder does not take in its subfolders, which is why "story/decor/" stands beside "story/".
static const Sources levels = {"shell/", "story/", "story/decor/", "story/popups/ChoosePopups"};

// Works on a copy, so the common list stays as it was for the next screen.
static Sources with(const Sources& common, std::initializer_list<std::string_view> own) {
    Sources sources = common;
    sources.insert(sources.end(), own);
    return sources;
}

// The makeover's tools and popups, which three levels use.
static const Sources makeover = with(levels, {"phases/makeover/", "story/popups/Spray_Popup"});

// The popups that a screen opens are its own; a screen's sources are those of the screen and of its popups.
static const std::map<std::string_view, Sources, std::less<>> sourcesOfScreens = {
    {"SplashScreen", {"menus/Splash"}},
    {"SplashActivity", {"menus/Splash"}},
    {"MainScreen", {"menus/MainScreen", "menus/MenuLayer"}},
    {"LoadingScene", {"menus/LoadingScene", "shell/LoadingScreen"}},
    {"LevelScreenNew", with(shell, {"menus/LevelScreenNew"})},
    {"LevelScreen", with(shell, {"menus/older/"})},
    {"TemplateScene", with(shell, {})},
    {"Phase1", with(levels, {"story/phase1/", "story/popups/Deo_Popup", "story/popups/MakeHairStyle_Popup"})},
    {"Phase2", with(levels, {"phases/phase2/"})},
    {"Phase2_RingDimond", with(levels, {"phases/phase2/"})},
    {"Phase3", with(levels, {"phases/phase3/", "story/popups/Spray_Popup", "story/popups/MarryMePopup"})},
    {"Phase4", with(levels, {"phases/phase4/", "story/popups/Spray_Popup"})},
    {"Phase5", with(makeover, {"phases/phase5/"})},
    {"Phase5_part2", with(makeover, {"phases/phase5/"})},
    {"Phase6", with(levels, {"phases/phase6/"})},
    {"Phase7", with(levels, {"phases/phase7/", "story/popups/Deo_Popup"})},
    {"Phase8", with(makeover, {"phases/phase8/"})},
    {"Phase9", with(levels, {"phases/phase9/"})},
    {"Phase10", with(levels, {"phases/phase10/", "story/popups/MarryMePopup"})},
    {"NailView", with(shell, {"salon/Nail", "salon/Salon"})},
    {"leg_Menicure", with(shell, {"salon/leg_", "salon/NailPanel", "salon/Salon"})},
    {"NewAdd3", with(shell, {"minigames/"})},
    {"NewAdd5", with(shell, {"minigames/"})},
    {"NewAdd6", with(shell, {"minigames/"})},
    {"PaintDressupView", with(shell, {"dressup/PaintDressupView", "dressup/DressUpScreen", "painting/"})},
    {"BoyDressUp", with(shell, {"dressup/BoyDressUp", "dressup/DressUpScreen", "dressup/Wardrobe"})},
    {"GirlDressUp", with(shell, {"dressup/GirlDressUp", "dressup/DressUpScreen", "dressup/Wardrobe"})},
    {"cameraView", with(shell, {"dressup/camera"})},
    {"Paint_Images", with(shell, {"painting/"})},
    {"PaintView", with(shell, {"painting/"})},
};

// The span points into a table that lasts for the run. An unknown screen gives an empty span, and
// so nothing is preloaded for it.
std::span<const std::string_view> soundSourcesOf(std::string_view screen) {
    const auto found = sourcesOfScreens.find(screen);
    return found == sourcesOfScreens.end() ? std::span<const std::string_view>() : found->second;
}

// For "salon/Nail" the folder part is 6 long: "salon/NailView.cpp" has the same folder, no further
// slash, and a name that starts with "Nail". "story/phase1/" files fail against "story/" because
// their last slash comes later. The folders are compared first, so that the last substr cannot
// start past the end of a shorter source.
static bool isAmong(std::string_view source, std::string_view sources) {
    const size_t folder = sources.rfind('/') + 1;
    return source.substr(0, folder) == sources.substr(0, folder) && source.rfind('/') + 1 == folder &&
           source.substr(folder).starts_with(sources.substr(folder));
}

std::vector<std::string_view> soundsOf(std::string_view screen) {
    std::vector<std::string_view> sounds;
    for (const std::string_view sources : soundSourcesOf(screen))
        for (const auto& [source, named] : soundsOfSources)
            if (isAmong(source, sources)) sounds.insert(sounds.end(), named.begin(), named.end());
    // Sources share sounds, and unique drops only neighbours that are equal, so the sort has to
    // come first.
    std::ranges::sort(sounds);
    const auto repeated = std::ranges::unique(sounds);
    sounds.erase(repeated.begin(), repeated.end());
    return sounds;
}

void preloadSoundsOf(std::string_view screen) {
    for (const std::string_view sound : soundsOf(screen)) engine::audio().preload(sound);
}
