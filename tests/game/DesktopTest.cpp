/*
 * Checks the desktop side of the game: the main loop, the gallery, the folders, the asset index
 * and the frame pace. Window and input tests build SDL events by hand and pass them to
 * MainLoop::handle, then look at the director, the audio or a listening layer. Folder tests write
 * real files in scratch folders and change environment variables, which belong to the whole
 * process, so the order of those changes matters. The pace tests work on made-up times and wait
 * for nothing.
 */
#include "desktop/MainLoop.h"
#include "shell/Basics.h"
#include "tools/drive/Headless.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace {

// Keeps the place of each touch that moves, in the order reported. Rounding lets the test compare
// whole numbers although the places are scaled from window pixels.
struct Fingers : Layer {
    void onFingersMoved(std::span<const Touch> touches) override {
        for (const Touch& touch : touches) places.push_back(glm::round(touch.at));
    }
    std::vector<Vec2> places;
};

}  // namespace

TEST(Desktop, TheMouseLandsRightBetweenBarsAndCtrlAddsAMirroredFinger) {
    drive::Headless headless;
    desktop::MainLoop loop(headless.stage);
    // The picture is 384 wide in this window, which leaves (1000 - 384) / 2 = 308 on each side.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 512);  // half size, with a bar of 308 on each side

    director().runWithScene(createScene<Fingers>());
    director().endFrame();
    auto* fingers = director().runningScene()->children().front()->nearest<Fingers>();
    fingers->listen(Sense::fingers);

    // SDL's mouse events carry no modifier keys, so Ctrl has to be set in SDL's own keyboard
    // state.
    SDL_SetModState(KMOD_LCTRL);
    // The press is at ((408 - 308) * 2, 1024 - 412 * 2) = (200, 200) in the game, where y points
    // up, and the move ends at (220, 200). The second finger is then at (100, 120), so the point
    // halfway between the two is (160, 160), not the middle of the screen.
    loop.handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 408, .y = 412}});
    loop.handle({.motion = {.type = SDL_MOUSEMOTION, .x = 418, .y = 412}});
    director().step(0);
    EXPECT_THAT(fingers->places, testing::ElementsAre(Vec2(220, 200), Vec2(100, 120)));
}

// Behind another window or out of sight, the game is in the background, and it comes back only when it is both shown
// and in front.
TEST(Desktop, AWindowThatIsHiddenOrHasLostTheFocusPausesAndMutesTheGame) {
    drive::Headless headless;
    desktop::MainLoop loop(headless.stage);
    headless.stage.launch();
    const auto tell = [&](Uint8 change) { loop.handle({.window = {.type = SDL_WINDOWEVENT, .event = change}}); };
    // Both signs are required: a game that is paused but still audible does not count as being in
    // the background.
    const auto inBackground = [] { return director().isPaused() && audio().effectsVolume() == 0; };

    // Each story is a run of window events and whether the game should be in the background after
    // them. Being restored without the focus is not enough, nor is gaining the focus while hidden,
    // and being exposed brings back neither. Losing both and regaining both in turn does bring the
    // game back.
    const std::pair<std::vector<Uint8>, bool> stories[] = {
        {{SDL_WINDOWEVENT_FOCUS_LOST}, true},
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false},
        {{SDL_WINDOWEVENT_MINIMIZED}, true},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED}, true},
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_GAINED}, true},
        {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_GAINED},
         false},
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_EXPOSED}, true},
    };
    for (const auto& [changes, paused] : stories) {
        for (Uint8 change : changes) tell(change);
        EXPECT_EQ(inBackground(), paused) << changes.size() << " changes, the last " << int(changes.back());
        // Both conditions are met again here, whichever the story left open, so the next one
        // starts from the foreground. If that fails the test stops, as the later results would
        // mean nothing.
        for (Uint8 change : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_GAINED}) tell(change);
        ASSERT_FALSE(director().isPaused());
    }
}

TEST(Desktop, CtrlQEndsTheGameAndNeitherQNorEscDoes) {
    drive::Headless headless;
    desktop::MainLoop loop(headless.stage);
    // Sends the key down and up again, so a game that ended on either half would be noticed.
    const auto press = [&](SDL_Keycode key, Uint16 mod) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
            loop.handle({.key = {.type = type, .keysym = {.sym = key, .mod = mod}}});
    };
    press(SDLK_q, KMOD_NONE);
    press(SDLK_ESCAPE, KMOD_NONE);
    EXPECT_FALSE(director().hasEnded());
    // The right Ctrl key counts too. This press comes last because the checks before it need a
    // game that is still running.
    press(SDLK_q, KMOD_RCTRL);
    EXPECT_TRUE(director().hasEnded());
}

namespace {

// Gives local time in the form the gallery uses in its names: ten characters of date, a space and
// eight of time, which fit the buffer with room to spare.
std::string moment(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H.%M.%S", &local);
    return text;
}

// Reads the bytes as they are; a file that cannot be opened gives an empty string.
std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

TEST(Desktop, TheGalleryKeepsEveryPictureUnderItsMomentBesideTheOlderOnes) {
    drive::Headless headless;
    const std::filesystem::path gallery = headless.stage.host.picturesFolder + "/Larkspell";
    std::filesystem::create_directories(gallery);
    const std::time_t now = std::time(nullptr);
    // The saves may fall in a later second than the one read above, so the next two are taken as
    // well. A save in any of the three finds its plain name in use and has to add a number.
    for (std::time_t second : {now, now + 1, now + 2})
        std::ofstream(gallery / ("Larkspell " + moment(second) + ".png")) << "older";
    const std::string picture = files().writablePath("Image_Save.png");
    Image(4, 4, Color::white).save(picture);

    for (int save = 0; save < 2; ++save) headless.stage.host.saveToGallery(picture);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(gallery)) {
        names.push_back(entry.path().filename());
        // Only the new pictures carry a number, so this tells which contents to expect and also
        // shows that no older file was overwritten.
        const bool numbered = names.back().find(" (") != std::string::npos;
        EXPECT_EQ(contentsOf(entry), numbered ? contentsOf(picture) : "older");
    }
    EXPECT_EQ(names.size(), 5u);
    // Two saves in one second become (2) and (3); if the second changes between them, both are (2)
    // under different moments. The pattern accepts either outcome.
    EXPECT_THAT(names, testing::Each(testing::MatchesRegex(R"(Larkspell [-0-9]{10} [.0-9]{8}( \([23]\))?\.png)")));
}

TEST(Desktop, ThePicturesFolderIsTheDesktopsOwnOrElseInTheHomeFolder) {
    const drive::ScratchFolder home;
    setenv("HOME", home.path.c_str(), true);
    // Without this variable the settings are looked for in .config under HOME, which is where the
    // test writes them.
    unsetenv("XDG_CONFIG_HOME");
    // The folders are given relative to the home folder, except the one in /srv. In the second
    // setting the file itself reads "$HOME/My \"Photos\"", so the variable has to be replaced and
    // the backslashes dropped, and neither the comment nor the music folder may be taken for the
    // answer.
    const std::pair<const char*, std::string> settings[] = {
        {"", "/Pictures"},
        {"# made by hand\nXDG_MUSIC_DIR=\"$HOME/Tunes\"\nXDG_PICTURES_DIR=\"$HOME/My \\\"Photos\\\"\"\n",
         "/My \"Photos\""},
        {"XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
        {"XDG_PICTURES_DIR=\"Pictures\"\n", "/Pictures"},
    };
    std::filesystem::create_directory(home.path + "/.config");
    for (const auto& [setting, folder] : settings) {
        // The stream is a temporary that empties the file, writes it and closes it within this
        // statement, so the setting is complete on disk before it is read below.
        std::ofstream(home.path + "/.config/user-dirs.dirs") << setting;
        EXPECT_EQ(desktop::usualPicturesFolder(), folder.starts_with("/srv") ? folder : home.path + folder) << setting;
    }
    // The variable wins over the file, which still holds the last setting. It is unset again so
    // that it cannot decide the check that follows.
    setenv("XDG_PICTURES_DIR", "/media/photos", true);
    EXPECT_EQ(desktop::usualPicturesFolder(), "/media/photos");
    unsetenv("XDG_PICTURES_DIR");

    setenv("HOME", "", true);  // no home at all: the one that the password database gives
    // Only the beginning is compared, because that home may have settings of its own that choose
    // the folder inside it.
    EXPECT_TRUE(desktop::usualPicturesFolder().starts_with(getpwuid(getuid())->pw_dir));
    setenv("HOME", home.path.c_str(), true);
}

TEST(Desktop, AFolderWithoutEveryAssetOfItsIndexSaysWhereAndWhat) {
    const drive::ScratchFolder folder;
    const std::string index = folder.path + "/index.json";
    std::ofstream(folder.path + "/title.png") << "picture";
    // Pairs the text of an index with the beginning of the expected message; an empty message
    // means that nothing is wrong, and no text means that there is no index. The messages for
    // broken JSON stop at the bracket, after which the details follow. Valid JSON that is not a
    // list counts as broken too.
    const std::pair<std::optional<std::string>, std::string> indexes[] = {
        {R"(["title.png"])", ""},
        {R"(["title.png", "tune.mp3", "fonts/andika.ttf"])",
         folder.path + " is missing 2 of its 3 pictures and sounds, such as tune.mp3; reinstall the game"},
        {R"(["title.png", )", folder.path + "/index.json is broken ("},
        {R"({"title.png": 1})", folder.path + "/index.json is broken ("},
        {std::nullopt, "found no pictures and sounds: " + folder.path + " has no index.json; reinstall the game"},
    };
    for (const auto& [contents, problem] : indexes) {
        // Otherwise the last case, which writes no index, would still find the one before it.
        std::filesystem::remove(index);
        if (contents) std::ofstream(index) << *contents;
        // Every string starts with an empty one, so a case without a problem needs a matcher of
        // its own.
        const testing::Matcher<std::string> wanted =
            problem.empty() ? testing::Matcher<std::string>(testing::IsEmpty()) : testing::StartsWith(problem);
        EXPECT_THAT(desktop::checkAssets(folder.path), wanted) << contents.value_or("no index");
    }
    EXPECT_EQ(desktop::checkAssets(folder.path + "/gone"),
              "found no pictures and sounds: " + folder.path + "/gone does not exist; reinstall the game");
}

TEST(Desktop, TheDataFolderIsInTheUsersHomeWhetherHomeIsSetOrNot) {
    // Copied into a string at once, because getpwuid may reuse its storage at the next call.
    const std::string home = getpwuid(getuid())->pw_dir;
    // A null pointer stands for a variable that is not set, which is tested apart from an empty
    // one. A relative XDG_DATA_HOME such as "data" is passed over in favour of the home folder.
    const struct {
        const char *dataHome, *home;
        std::string folder;
    } homes[] = {
        {"/data", "/home/lark", "/data/larkspell"},
        {"data", "/home/lark", "/home/lark/.local/share/larkspell"},
        {nullptr, "/home/lark", "/home/lark/.local/share/larkspell"},
        {nullptr, "", home + "/.local/share/larkspell"},
        {nullptr, nullptr, home + "/.local/share/larkspell"},
    };
    const auto setOrUnset = [](const char* name, const char* value) {
        value ? setenv(name, value, true) : unsetenv(name);
    };
    for (const auto& [dataHome, homeVariable, folder] : homes) {
        setOrUnset("XDG_DATA_HOME", dataHome);
        setOrUnset("HOME", homeVariable);
        EXPECT_EQ(desktop::findDataFolder(), folder) << (homeVariable ? homeVariable : "no HOME");
    }

    // Somebody who is not in the password database, and has no HOME, has no home at all.
    if (getuid() != 0) GTEST_SKIP() << "only root can become somebody unknown";
    // Looks for a user number that the password database does not know. The last case above has
    // left both variables unset, and the child process inherits that, so nothing else can give it
    // a home.
    uid_t unknown = 40000;
    while (getpwuid(unknown)) ++unknown;
    // Giving up root with setuid cannot be undone, so a child process does it and the test itself
    // stays as it was.
    const pid_t child = fork();
    if (child == 0) {
        int problems = 0;
        setLogSink([&](Severity severity, const std::string&) { problems += severity == Severity::problem; });
        // The order matters: the user changes first, then the folder is looked up, and only after
        // that can the count show that exactly one problem was logged.
        const bool homeless = setuid(unknown) == 0 && desktop::findDataFolder().empty() && problems == 1;
        // Leaves without running the exit handlers and destructors copied from the parent, and
        // keeps the child from going on with the rest of the tests.
        _exit(homeless ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // Starts as a failure, so a waitpid that fails cannot pass for a child that succeeded.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
}

// Sixty frames a second on any display: on one at least as fast, each begins on a refresh, never sooner than its place
// on the grid, and the refreshes between two frames are as even as they can be; on a slower one, or one whose rate is
// unknown, they keep to the grid.
TEST(Desktop, FramesKeepTheirIntervalOnAnyDisplayAndBeginOnItsRefreshes) {
    using namespace std::chrono;
    using desktop::Seconds;
    const Seconds wanted{1. / 60};
    // The counts come from rounding each place on the grid up to a refresh. At 75 Hz the frames
    // are due after 1.25, 2.5, 3.75 and 5 refreshes, so they begin on 2, 3, 4 and 5, which is 2,
    // 1, 1 and 1 apart. At 59 Hz there are too few refreshes for sixty frames, so the list is
    // empty.
    const struct {
        int rate;
        std::vector<int> refreshesBetween;  // over a second; empty for frames that keep to the grid
    } displays[] = {{60, {1}}, {120, {2}}, {75, {2, 1, 1, 1}}, {144, {3, 2, 3, 2, 2}}, {90, {2, 1}}, {59, {}}, {50, {}},
                    {30, {}},  {0, {}}};
    for (const auto& display : displays) {
        const desktop::Clock::time_point start{};
        desktop::FramePace pace(start);
        // Takes and gives seconds since the start. The conversion to the clock's own ticks loses a
        // little, hence the small tolerances below.
        const auto nextAfter = [&](double ended) {
            const auto at = start + duration_cast<desktop::Clock::duration>(Seconds(ended));
            return Seconds(pace.next(at, wanted, display.rate) - start).count();
        };
        std::vector<int> refreshes;
        double last = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            // Each frame is taken to end the moment it begins, so no lateness comes into the
            // result.
            const double due = nextAfter(last);
            EXPECT_GE(due, frame * wanted.count() - 1e-9) << display.rate << " Hz, frame " << frame;
            if (display.refreshesBetween.empty()) {
                EXPECT_NEAR(due, frame * wanted.count(), 1e-9) << display.rate << " Hz, frame " << frame;
            } else {
                const double count = due * display.rate;
                EXPECT_NEAR(count, std::round(count), 1e-6) << display.rate << " Hz, frame " << frame;
                refreshes.push_back(int(std::lround(count - last * display.rate)));
            }
            last = due;
        }
        // However the refreshes are shared out, sixty frames must still take one second, or the
        // game would drift.
        EXPECT_NEAR(last, 1, 1e-6) << display.rate << " Hz";
        for (size_t i = 0; i < refreshes.size(); ++i)
            EXPECT_EQ(refreshes[i], display.refreshesBetween[i % display.refreshesBetween.size()])
                << display.rate << " Hz, frame " << i + 1;
    }
}

// Frames keep to a grid from the start: a late one is made up at once, and a stall skips what it missed.
TEST(Desktop, FramesAreDueOnWholeIntervalsFromTheStart) {
    using namespace std::chrono_literals;
    const desktop::Clock::time_point start{};
    desktop::FramePace pace(start);
    // No refresh rate is given here, so only the grid decides.
    const auto next = [&](auto endedAt) { return pace.next(start + endedAt, 10ms) - start; };

    // The calls build on each other, so their order matters. Each result is the later of two
    // times: the previous result plus 10 ms, and the last whole 10 ms before the frame ended.
    // After 30, a frame ending at 45 gives 40 both ways; the next, ending at 46, gives 50 from the
    // first rule.
    EXPECT_EQ(next(3ms), 10ms);
    EXPECT_EQ(next(14ms), 20ms);
    EXPECT_EQ(next(27ms), 30ms);  // the one before ran late and this one was quick: the pace holds
    EXPECT_EQ(next(45ms), 40ms);  // late: the next begins at once
    EXPECT_EQ(next(46ms), 50ms);
    EXPECT_EQ(next(1234ms), 1230ms);  // after a stall, one frame at once and then the grid again
    EXPECT_EQ(next(1235ms), 1240ms);
}
