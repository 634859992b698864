#include "GameTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace fs = std::filesystem;

// Level 8 fills the store as it starts and saves two pictures as it goes.
static pid_t startPlaying(const std::string& dataFolder) {
    const std::string driver = fs::read_symlink("/proc/self/exe").replace_filename("larkspell-drive");
    const pid_t child = fork();
    if (child == 0)
        _exit(execl(driver.c_str(), "", "--data-dir", dataFolder.c_str(), PLAYS "/level8/through.play", nullptr));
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
    const drive::ScratchFolder data;
    setenv("TMPDIR", data.path.c_str(), true);  // the killed leave their scratch folders behind

    int status = 0;
    const auto start = steady_clock::now();
    waitpid(startPlaying(data.path), &status, 0);
    const auto wholeRun = steady_clock::now() - start;
    ASSERT_EQ(status, 0);

    // Half at random; the others lie in wait for the store or a picture to be half written.
    std::mt19937 dice;
    for (int kill = 0; kill < 100; ++kill) {
        for (const char* draft : {"settings.json.tmp", "lipIMG.png.tmp", "eyeShadowIMG.png.tmp"})
            fs::remove(fs::path(data.path) / draft);
        const pid_t child = startPlaying(data.path);
        const auto deadline = steady_clock::now() + wholeRun * (kill % 2 ? 100 : dice() % 100) / 100;
        while (steady_clock::now() < deadline &&
               !(kill % 2 && isSaving(data.path, kill % 4 == 1 ? ".json.tmp" : ".png.tmp")))
            std::this_thread::sleep_for(20us);
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        std::string flaw;
        for (const char* picture : {"lipIMG.png", "eyeShadowIMG.png"})
            ASSERT_TRUE(Image::measure(contentsOf(fs::path(data.path) / picture), flaw)) << flaw;
        ASSERT_TRUE(contentsOf(fs::path(data.path) / "settings.json").ends_with("}"));
    }
    const drive::Driver restarted({.dataFolder = data.path});
    EXPECT_FALSE(files().has(files().writablePath("settings.json.garbled")));
}
