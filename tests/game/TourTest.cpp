// The play-throughs again, strung together, so that what one screen leaves in the game's state meets the next.
// Each entry of the map has a "through.play", and each story level a "reordered.play" with its tasks in another order.
#include "GameTest.h"
#include "shell/Navigation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

constexpr int entryCount = 17, storyLevels = 10, entriesPerPage = 6;

struct Tour : GameTest {
    // What the script of that name does after its tap on the entry. Its `expect`s are for a fresh game, and are left
    // out.
    static std::optional<std::string> playOf(int entry, std::string_view name) {
        for (const auto& folder : std::filesystem::directory_iterator(PLAYS)) {
            std::ifstream file(folder.path() / name);
            std::optional<std::string> script;
            for (std::string line; std::getline(file, line);) {
                if (script && !line.starts_with("expect")) *script += line + "\n";
                if (!script && line == format("tap Level_{}.png", entry)) script.emplace();
            }
            if (script) return script;
        }
        return {};
    }

    void finish(int entry, std::string_view name) {
        const auto script = playOf(entry, entry <= storyLevels ? name : "through.play");
        if (!script) throw drive::Failure(format("entry {} has no {}", entry, name));

        std::istringstream lines(*script + "expect scene LevelScreenNew");
        driver.play(lines, format("entry {}", entry));
    }

    // Four visits, each left however the monkey leaves it.
    void monkeyIn(std::string_view screen) {
        for (int visit = 0; visit < 4; ++visit) {
            play(format("open {}\nmonkey 45", screen));
            while (director().inTransition()) play("wait 0.01");
        }
    }

    void enterFromMap(int entry) {
        const int page = (entry - 1) / entriesPerPage;
        play("wait 0.6");
        for (int turns = 0; turns < 2 && countLevel != page; ++turns)
            play(countLevel < page ? "tap Prev.png\nwait 0.7" : "tap Next.png\nwait 0.7");
        play(format("mark\ntap Level_{}.png", entry));
    }

    // Every entry is played: one without a play-through fails the tour instead of being skipped.
    void tour(bool backwards, std::string_view name) {
        play("until scene MainScreen\nuntil input\ntap MS_Button5_0.png\nuntil scene LevelScreenNew");
        for (int i = 0; i < entryCount; ++i) {
            const int entry = backwards ? entryCount - i : i + 1;
            enterFromMap(entry);
            finish(entry, playOf(entry, name) ? name : "through.play");
        }
    }
};

struct StoryLevel : Tour, testing::WithParamInterface<int> {};
struct MapEntry : Tour, testing::WithParamInterface<int> {};

}  // namespace

TEST_F(Tour, OfTheWholeMap) { tour(false, "through.play"); }
TEST_F(Tour, Backwards) { tour(true, "through.play"); }
TEST_F(Tour, WithEachLevelsTasksInAnotherOrder) { tour(false, "reordered.play"); }

// Each effect that a screen plays has been decoded before it is asked for: it was preloaded as the screen was built, or
// by what plays it. What was preloaded is kept through the next change of scene, and no further unless it is preloaded
// again; what was played is kept to the next change.
TEST_F(Tour, EachScreenPlaysOnlySoundsDecodedBeforeTheyAreAskedFor) {
    int changes = 0;  // of scene, as far as what is preloaded or played has seen
    std::string screen;
    const auto seeTheScene = [&] {
        const std::string name = drive::sceneName();
        if (findScreen(name) && name != std::exchange(screen, name)) ++changes;
    };
    std::map<std::string, int, std::less<>> preloaded, played;  // when last, in changes
    std::set<std::string> missing;
    audio().onPreload = [&](std::string_view file) {
        seeTheScene();
        preloaded[std::string(file)] = changes;
    };
    audio().onPlay = [&, driversOwn = audio().onPlay](std::string_view file) {
        driversOwn(file);
        seeTheScene();
        if (file == audio().currentMusic()) return;
        const auto since = [&](const auto& when, int change) {
            const auto found = when.find(file);
            return found != when.end() && found->second >= change;
        };
        if (!since(preloaded, changes - 1) && !since(played, changes))
            missing.insert(screen + ": " + std::string(file));
        played[std::string(file)] = changes;
    };
    tour(false, "through.play");
    play("open MainScreen");
    tour(false, "reordered.play");
    enterFromMap(11);
    std::istringstream book(*playOf(11, "book.play") + "expect scene LevelScreenNew");
    driver.play(book, "colouring/book.play");
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_P(StoryLevel, PlaysToItsEndInTheSecondArtSet) {
    if (!playOf(GetParam(), "reordered.play")) GTEST_SKIP();
    play(format("open {} {}", screenOfMapEntry(GetParam())->name, GetParam() + storyLevels));
    finish(GetParam(), "through.play");
}
INSTANTIATE_TEST_SUITE_P(Tour, StoryLevel, testing::Range(1, storyLevels + 1));

TEST_P(MapEntry, CanStillBeFinishedAfterTheMonkey) {
    if (!playOf(GetParam(), "through.play")) GTEST_SKIP();
    monkeyIn(screenOfMapEntry(GetParam())->name);
    isDeoDone = isFoodDone = false;  // level 1 means to remember these, which its script cannot know
    play("open LevelScreenNew\nuntil scene LevelScreenNew");
    enterFromMap(GetParam());
    finish(GetParam(), "through.play");
}
INSTANTIATE_TEST_SUITE_P(Tour, MapEntry, testing::Range(1, entryCount + 1));

// The colouring book is reached through the garden of entry 11, and the painter from no entry at all.
TEST_F(Tour, TheColouringBookCanStillBeFinishedAfterTheMonkey) {
    monkeyIn("Paint_Images");
    play("open LevelScreenNew\nuntil scene LevelScreenNew");
    enterFromMap(11);
    std::istringstream lines(*playOf(11, "book.play") + "expect scene LevelScreenNew");
    driver.play(lines, "colouring/book.play");
}

TEST_F(Tour, ThePainterCanStillBeFinishedAfterTheMonkey) {
    monkeyIn("PaintView");
    std::ifstream file(PLAYS "/painter/through.play");
    std::string script;
    for (std::string line; std::getline(file, line);)
        if (!line.starts_with("expect")) script += line + "\n";
    std::istringstream lines(script + "expect scene LevelScreenNew");
    driver.play(lines, "painter/through.play");
}
