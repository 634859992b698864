#include "desktop/Stage.h"

#include <malloc.h>

#include <filesystem>

namespace desktop {

static engine::SurfaceAttributes startGame() {
    // Decoded pictures come and go by the megabyte. Mapped one by one, they go back to the system when they are freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 2);

    NativeAppInit(nullptr);
    return engine::application().initGLContextAttrs();
}

std::string findAssetFolder() {
    const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return std::filesystem::is_directory(home / "assets") ? home / "assets"
                                                          : home.parent_path() / "share/larkspell/assets";
}

Stage::Stage(Window::Mode mode, std::string dataFolder, std::string assetFolder)
    : window(mode, startGame()), engine(std::move(assetFolder), std::move(dataFolder)) {}

void Stage::launch() {
    engine::application().applicationDidFinishLaunching();
    engine.director.endFrame();
}

void Stage::draw() { engine.gpu.drawToWindow(engine.director.batchScene(), window.viewport()); }

}  // namespace desktop
