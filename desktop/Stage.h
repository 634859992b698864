#pragma once

#include "desktop/DesktopHost.h"
#include "desktop/Window.h"
#include "engine/Engine.h"

namespace desktop {

// Beside the program in a build, and under share/ once it is installed.
std::string findAssetFolder();

// All that the game needs in order to run, in the order in which it is set up. The tools use it too.
struct Stage {
    Stage(Window::Mode mode, std::string dataFolder, std::string assetFolder = findAssetFolder());

    // The game builds its first scene, which is running when this returns.
    void launch();
    void draw();

    Window window;
    DesktopHost host;
    engine::Engine engine;
};

}  // namespace desktop
