#include "desktop/MainLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/Store.h"

#include <getopt.h>

#ifdef LEAK_SUPPRESSIONS
#include <dlfcn.h>
#include <link.h>
#endif

#include <future>
#include <optional>
#include <stdexcept>

using namespace desktop;

constexpr const char* help = R"(Larkspell, a story game for small children.

usage: larkspell [--fullscreen] [--data-dir DIR]

  --fullscreen    fill the screen; F11 switches while playing
  --data-dir DIR  keep settings and pictures here, not in $XDG_DATA_HOME/larkspell
  --version       print the version
  --help          print this

The mouse is a finger, Ctrl with a drag pinches, Esc goes back, and Ctrl+Q quits.
)";

#ifdef LEAK_SUPPRESSIONS
// The leak check runs at exit, after SDL has unloaded the GL driver: all that the driver still held would then look
// leaked, allocated in frames of no module, which no suppression can name. So every library that is loaded by the
// time the window and the sound device stand stays loaded to the end. What libdbus never frees is suppressed in
// leaks.supp.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_options() { return "suppressions=" LEAK_SUPPRESSIONS; }

static void keepLibrariesLoaded() {
    const auto keep = [](dl_phdr_info* library, size_t, void*) {
        if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(keep, nullptr);
}
#else
static void keepLibrariesLoaded() {}
#endif

// Pictures are written whole when they are saved, and the settings at the end of every frame; what the last frame
// left is written now. Taking the scenes, the renderer and the sound device down one by one would keep the window on
// the screen for up to half a second more. The sanitizers' leak check, which runs at exit, wants them all taken down.
static int quit() {
    engine::store().holdWrites(false);
    engine::store().flush();
#ifndef __SANITIZE_ADDRESS__
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
#endif
    return EXIT_SUCCESS;
}

// The window is opened as the files are checked, and shown only once they are all there.
static int play(Window::Mode mode, const std::string& dataFolder, std::future<std::string>& assetsChecked) try {
    const auto haveEverything = [&assetsChecked] {
        if (!assetsChecked.valid()) return;
        if (std::string missing = assetsChecked.get(); !missing.empty()) throw std::runtime_error(missing);
    };
    Stage stage(mode, dataFolder, findAssetFolder(), haveEverything);
    // The settings that the launch changes are handed to the store's thread once the first picture is on the screen:
    // their synced write can take tens of milliseconds, and would share the disk and the cores with the way there.
    engine::store().holdWrites(true);
    stage.launch();
    MainLoop loop(stage);
    // Opening the sound device may take as long as all else; nothing sounds in the first frame.
    loop.afterFirstPicture = [&stage] {
        engine::store().holdWrites(false);
        engine::store().flushSoon();
        stage.window.setIcon(engine::files().fullPath("icon.png").c_str());
        engine::audio().openDevice();
        keepLibrariesLoaded();
    };
    loop.run();
    return quit();
} catch (const std::exception& error) {
    // Missing files are what to mend first, whatever else went wrong.
    const std::string missing = assetsChecked.valid() ? assetsChecked.get() : "";
    engine::logProblem("{}", missing.empty() ? error.what() : missing);
    return EXIT_FAILURE;
}

// One line for a mistake on the command line, as the help is there for more.
static int mistaken(const std::string& mistake) {
    engine::logProblem("{}; larkspell --help lists the options", mistake);
    return 2;
}

int main(int count, char** arguments) {
    constexpr option options[] = {{"fullscreen", no_argument, nullptr, 'f'},
                                  {"data-dir", required_argument, nullptr, 'd'},
                                  {"version", no_argument, nullptr, 'v'},
                                  {"help", no_argument, nullptr, 'h'},
                                  {}};
    auto mode = Window::Mode::windowed;
    std::optional<std::string> dataFolder;
    opterr = 0;
    for (int letter = 0; (letter = getopt_long(count, arguments, ":h", options, nullptr)) != -1;) {
        const char* given = arguments[optind - 1];
        if (letter == 'f') mode = Window::Mode::fullscreen;
        else if (letter == 'd' && *optarg) dataFolder = optarg;
        else if (letter == 'v') return std::puts("Larkspell " LARKSPELL_VERSION) < 0;
        else if (letter == 'h') return std::fputs(help, stdout) < 0;
        else if (letter == ':') return mistaken(engine::format("{} needs a folder", given));
        else if (optopt) return mistaken(engine::format("there is no option -{:c}", char(optopt)));
        else return mistaken(engine::format("there is no option {}", given));
    }
    if (optind < count) return mistaken(engine::format("{} is not an option", arguments[optind]));
    // It takes a good part of the time to the first picture, and needs no window.
    auto assetsChecked = std::async(std::launch::async, [] { return checkAssets(findAssetFolder()); });
    // Without a home, what is missing is said before the data folder is complained of.
    if (!dataFolder && findHome().empty()) {
        if (const std::string missing = assetsChecked.get(); !missing.empty()) {
            engine::logProblem("{}", missing);
            return EXIT_FAILURE;
        }
    }
    return play(mode, dataFolder ? *dataFolder : findDataFolder(), assetsChecked);
}
