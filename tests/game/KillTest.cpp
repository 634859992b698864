#include "GameTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace fs = std::filesystem;

// Each fills the store as it starts and saves pictures as it goes: level 8 her lips and eyes, the colouring book its
// page and its photo, and the painter a painting over level 5's dress and over level 9's panel. Their checks are for a
// fresh game, and are left out.
struct Saver {
    const char* play;
    int level;
};
constexpr Saver savers[] = {
    {"level8/through.play", 0}, {"colouring/book.play", 0}, {"painter/through.play", 5}, {"painter/through.play", 9}};
constexpr const char* pictures[] = {"lipIMG.png", "eyeShadowIMG.png", "paintViewIMG.png", "Image_Save.png",
                                    "Image_Save9.png"};

static std::string scriptOf(const Saver& saver) {
    std::ifstream file(fs::path(PLAYS) / saver.play);
    std::string script;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("expect")) continue;
        if (saver.level && line.starts_with("open PaintView")) line = engine::format("open PaintView {}", saver.level);
        script += line + "\n";
    }
    return script;
}

static pid_t startPlaying(const std::string& dataFolder, const std::string& script) {
    const std::string driver = fs::read_symlink("/proc/self/exe").replace_filename("larkspell-drive");
    const pid_t child = fork();
    if (child == 0) _exit(execl(driver.c_str(), "", "--data-dir", dataFolder.c_str(), script.c_str(), nullptr));
    return child;
}

static std::string contentsOf(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

static bool isSaving(const std::string& folder, std::string_view ending) {
    std::error_code changed;
    for (const auto& file : fs::directory_iterator(folder, changed))
        if (file.path().string().ends_with(ending)) return true;
    return false;
}

TEST(Killing, AtAnyMomentLeavesTheStoreAndThePicturesWhole) {
    using namespace std::chrono;
    const drive::ScratchFolder data, plays;
    setenv("TMPDIR", data.path.c_str(), true);  // the killed leave their scratch folders behind

    std::vector<std::string> scripts;
    std::vector<steady_clock::duration> wholeRuns;
    for (const Saver& saver : savers) {
        scripts.push_back(engine::format("{}/{}.play", plays.path, scripts.size()));
        std::ofstream(scripts.back()) << scriptOf(saver);

        int status = 0;
        const auto start = steady_clock::now();
        waitpid(startPlaying(data.path, scripts.back()), &status, 0);
        wholeRuns.push_back(steady_clock::now() - start);
        ASSERT_EQ(status, 0) << saver.play;
    }
    for (const char* picture : pictures) ASSERT_TRUE(fs::exists(fs::path(data.path) / picture)) << picture;

    // Half at random; the others lie in wait for the store or a picture to be half written. Each player in turn is
    // killed in all these ways.
    std::mt19937 dice;
    for (int kill = 0; kill < 100; ++kill) {
        std::error_code gone;
        for (const auto& file : fs::directory_iterator(data.path))
            if (file.path().extension() == ".tmp") fs::remove(file.path(), gone);
        const size_t player = kill / 4 % scripts.size();
        const pid_t child = startPlaying(data.path, scripts[player]);
        const auto deadline = steady_clock::now() + wholeRuns[player] * (kill % 2 ? 100 : dice() % 100) / 100;
        while (steady_clock::now() < deadline &&
               !(kill % 2 && isSaving(data.path, kill % 4 == 1 ? ".json.tmp" : ".png.tmp")))
            std::this_thread::sleep_for(20us);
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        std::string flaw;
        for (const char* picture : pictures)
            ASSERT_TRUE(Image::measure(contentsOf(fs::path(data.path) / picture), flaw)) << picture << ": " << flaw;
        ASSERT_TRUE(contentsOf(fs::path(data.path) / "settings.json").ends_with("}"));
    }
    const drive::Driver restarted({.dataFolder = data.path});
    EXPECT_FALSE(files().has(files().writablePath("settings.json.garbled")));
}
