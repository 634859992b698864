/*
 * Sets up an offscreen stage whose pictures, and whose data if no folder is given, go to a
 * temporary folder.
 */
#include "tools/drive/Headless.h"

#include <filesystem>

namespace drive {

// mkdtemp overwrites the X's in place, so path then holds the real name.
ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "larkspell-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error code keeps remove_all from throwing out of a destructor.
    std::filesystem::remove_all(path, ignored);
}

// scratch is declared before stage, so its path is ready here and the folder outlives the stage.
Headless::Headless(const std::string& dataFolder, const std::string& assetFolder)
    : stage(desktop::Window::Mode::offscreen, dataFolder.empty() ? scratch.path : dataFolder, assetFolder) {
    stage.host.opensLinks = false;
    stage.host.picturesFolder = scratch.path + "/Pictures";
    stage.engine.textures.decodeAhead = false;
    stage.engine.audio.decodeAhead = false;
}

}  // namespace drive
