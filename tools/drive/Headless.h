#pragma once

#include "desktop/Stage.h"

namespace drive {

// A new folder that is deleted with this.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string path;
};

// The stage without a window or a sound device. With no data folder it writes to a scratch one, and its gallery is
// always there.
struct Headless {
    explicit Headless(const std::string& dataFolder = {}, const std::string& assetFolder = desktop::findAssetFolder());

    ScratchFolder scratch;
    desktop::Stage stage;
};

}  // namespace drive
