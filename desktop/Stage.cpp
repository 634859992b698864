#include "desktop/Stage.h"

#include "engine/core/Log.h"

#include <malloc.h>
#include <nlohmann/json.hpp>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace desktop {

// The window and the renderer take longest to come up, and the first screen's pictures are decoded meanwhile.
static std::vector<engine::EarlyPicture> startGame(const std::string& assetFolder) {
    // Decoded pictures come and go by the megabyte. Mapped one by one, they go back to the system when they are freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 2);

    NativeAppInit(nullptr);
    std::vector<engine::EarlyPicture> pictures;
    for (std::string& name : engine::application().firstPictures()) {
        std::string path = std::filesystem::path(assetFolder) / name;
        pictures.emplace_back(std::move(name), std::move(path));
    }
    return pictures;
}

std::string findAssetFolder() {
    const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return std::filesystem::is_directory(home / "assets") ? home / "assets"
                                                          : home.parent_path() / "share/larkspell/assets";
}

std::string checkAssets(const std::string& folder) {
    namespace fs = std::filesystem;
    constexpr const char* advice = "reinstall the game";
    std::error_code unreadable;
    if (!fs::is_directory(folder, unreadable))
        return engine::format("found no pictures and sounds: {} does not exist; {}", folder, advice);
    std::ifstream file(fs::path(folder) / assetIndex);
    if (!file) return engine::format("found no pictures and sounds: {} has no {}; {}", folder, assetIndex, advice);

    std::vector<std::string> names;
    try {
        names = nlohmann::json::parse(file).get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception& error) {
        return engine::format("{}/{} is broken ({}); {}", folder, assetIndex, error.what(), advice);
    }
    const auto isMissing = [&](const std::string& name) {
        return !fs::is_regular_file(fs::path(folder) / name, unreadable);
    };
    const auto missing = std::ranges::find_if(names, isMissing);
    if (missing == names.end()) return {};
    return engine::format("{} is missing {} of its {} pictures and sounds, such as {}; {}", folder,
                          std::ranges::count_if(names, isMissing), names.size(), *missing, advice);
}

std::string findHome() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

std::string findDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return engine::format("{}/larkspell", data);
    if (const std::string home = findHome(); !home.empty()) return home + "/.local/share/larkspell";

    engine::logProblem("no home folder, in HOME or in the password database; nothing will be saved");
    return {};
}

Stage::Stage(Window::Mode mode, std::string dataFolder, std::string assetFolder,
             const std::function<void()>& windowStands)
    : firstPictures(startGame(assetFolder)), window(mode, engine::application().initGLContextAttrs()),
      windowStood(windowStands), engine(std::move(assetFolder), std::move(dataFolder)) {
    for (engine::EarlyPicture& picture : std::exchange(firstPictures, {})) engine.textures.adopt(std::move(picture));
    window.show();
    const char* whole = std::getenv("LARKSPELL_WHOLE_FRAMES");
    wholeFrames = whole && *whole && std::string_view(whole) != "0";
    if (const char* folder = std::getenv("LARKSPELL_CHECK_FRAMES"); folder && *folder) check.emplace(folder);
}

void Stage::launch() {
    engine::application().applicationDidFinishLaunching();
    engine.director.endFrame();
}

void Stage::setInBackground(bool inBackground) {
    if (inBackground) {
        engine::application().applicationDidEnterBackground();
        // No frame runs until it is back, and a game in the background may be ended without a word.
        engine.store.holdWrites(false);
        engine.store.flush();
    } else {
        engine::application().applicationWillEnterForeground();
    }
    engine.audio.setSuspended(inBackground);
}

// Forced to whole frames, it draws and shows every frame whole, changed or not, as a game would that knew nothing of
// what changed.
bool Stage::draw() {
    const engine::Batch batch = engine.director.batchScene();
    if (window.followSize()) damage.forget();
    const Rect viewport = window.viewport();
    engine::Regions regions = damage.update(batch, viewport);
    if (wholeFrames || (!regions.isEmpty() && !window.keepsFrames())) {
        // The quads' boxes, found by the comparison, are kept for the drawing.
        regions.whole = true;
        regions.boxes.clear();
    }

    engine.gpu.drawToWindow(batch, viewport, regions);
    // After a swap, the back buffer holds nothing that a frame left there.
    if (check && (window.keepsFrames() || !regions.isEmpty())) check->compare(batch, viewport);
    window.present(regions);
    return !regions.isEmpty();
}

}  // namespace desktop
