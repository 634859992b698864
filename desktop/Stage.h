#pragma once

#include "desktop/DesktopHost.h"
#include "desktop/FrameCheck.h"
#include "desktop/Window.h"
#include "engine/Engine.h"

#include <functional>
#include <optional>

namespace desktop {

// Beside the program in a build, and under share/ once it is installed.
std::string findAssetFolder();
// HOME, or else the user's home in the password database; empty when neither gives one.
std::string findHome();
// In $XDG_DATA_HOME, or else in the home. Empty, and said in the log, when there is no home.
std::string findDataFolder();

// The names of every file that the game may load, in its asset folder.
constexpr const char* assetIndex = "index.json";

// Empty when the folder has every file of its index, or else what is wrong with it, in one line.
std::string checkAssets(const std::string& folder);

// All that the game needs in order to run, in the order in which it is set up. The tools use it too.
struct Stage {
    // `windowStands`, if given, runs once the window is made, still hidden, and before anything else is set up; what it
    // throws takes the window down again before it was ever shown.
    Stage(Window::Mode mode, std::string dataFolder, std::string assetFolder = findAssetFolder(),
          const std::function<void()>& windowStands = {});

    // The game builds its first scene, which is running when this returns.
    void launch();
    // Paused and silent, or playing again.
    void setInBackground(bool inBackground);
    // Draws and shows what changed since the last frame, if anything did, and says whether it did.
    bool draw();
    // As when the window has lost what it showed.
    void redrawWhole() { damage.forget(); }

private:
    std::vector<engine::EarlyPicture> firstPictures;

public:
    Window window;

private:
    struct Then {
        explicit Then(const std::function<void()>& run) {
            if (run) run();
        }
    } windowStood;

public:
    DesktopHost host;
    engine::Engine engine;

private:
    engine::Damage damage;
    // Set from LARKSPELL_WHOLE_FRAMES and LARKSPELL_CHECK_FRAMES.
    bool wholeFrames = false;
    std::optional<FrameCheck> check;
};

}  // namespace desktop
