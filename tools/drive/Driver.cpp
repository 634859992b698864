/*
 * Plays a script of text commands against the game on a stepped clock. Each line is split into
 * words, its command is looked up in a table, and the member function found there takes its
 * arguments and steps the director by whole frames. Gestures share one map of the fingers that are
 * down, so a press needs a free finger, and a glide or a lift needs a held one. Hooks set at
 * construction collect sounds, host calls and missing assets, and a missing asset fails the line
 * after whose command it is found. The monkey's moves come back through execute(), so they are run
 * and recorded like a script's own.
 */
#include "tools/drive/Driver.h"

#include "shell/Navigation.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Sight.h"

#include <istream>

namespace drive {

// Game time moves by this much a frame, however long the frame takes to compute: "wait 0.5" is 30
// steps on any machine.
constexpr double frameTime = 1. / 60;

static int takeFinger(Words& words) { return int(words.option("finger", 1)); }

Driver::Driver(const DriverOptions& options) : headless(options.dataFolder), seed(options.seed) {
    // Seeding and hooking come before launch(), so that what the game draws, plays or misses while
    // it starts is covered too.
    seedRandom(seed);
    files().onMissingAsset = [this](std::string_view name) { missingAssets.emplace_back(name); };
    audio().onPlay = [this](std::string_view file) { played.emplace_back(file); };
    headless.stage.host.onCall = [this](std::string_view method) { hostCalls.emplace_back(method); };
    headless.stage.launch();
}

void Driver::play(std::istream& script, const std::string& name) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            execute(line);
        } catch (const Failure& failure) {
            // Time and scene are read here, at the moment of failure. Exceptions other than
            // Failure pass through without them.
            throw Failure(format("{}:{}: {}\n  at {:.2f} s in {}: {}", name, number, line, director().time(),
                                 sceneName(), failure.what()));
        }
    }
}

void Driver::execute(const std::string& line) {
    static const std::map<std::string, void (Driver::*)(Words&)> known{
        {"open", &Driver::open},   {"wait", &Driver::wait},     {"until", &Driver::until}, {"expect", &Driver::expect},
        {"down", &Driver::down},   {"move", &Driver::move},     {"up", &Driver::up},       {"tap", &Driver::tap},
        {"drag", &Driver::drag},   {"rub", &Driver::rub},       {"pinch", &Driver::pinch}, {"back", &Driver::back},
        {"pause", &Driver::pause}, {"resume", &Driver::resume}, {"mark", &Driver::mark},   {"state", &Driver::state},
        {"shot", &Driver::shot},   {"monkey", &Driver::monkey},
    };
    Words words(line);
    if (words.isEmpty()) return;

    const auto command = known.find(words.take("a command"));
    if (command == known.end()) throw Failure("there is no such command");

    // Recorded before it runs, so that a command that crashes is in the transcript. The monkey
    // line itself is left out, because its moves record themselves and would otherwise be played
    // twice.
    if (command->first != "monkey") commands += line + "\n";
    (this->*command->second)(words);
    // Checked only after the command has run: "tap 10,20 x" taps and then fails.
    words.finish();
    // The exchange empties the list, so the same asset does not fail the next line as well.
    if (!missingAssets.empty())
        throw Failure(format("the game wants \"{}\", which does not exist", std::exchange(missingAssets, {}).front()));
}

void Driver::frame() { director().step(frameTime); }

void Driver::runFor(float seconds, const std::function<void(float)>& beforeFrame) {
    // 0.4 s gives 24 frames. Any time above zero gives at least one, and so does a callback even
    // with zero seconds, because a move without "in" must still arrive.
    const int count = std::max(seconds > 0 || beforeFrame ? 1 : 0, int(std::lround(seconds / frameTime)));
    for (int i = 1; i <= count; ++i) {
        // Called before the frame, so that the frame sees the new input. Progress starts at
        // 1/count and ends at exactly 1, which puts a finger right on its target.
        if (beforeFrame) beforeFrame(float(i) / float(count));
        frame();
    }
}

void Driver::open(Words& words) {
    const std::string name = words.take("a scene");
    const Screen* screen = findScreen(name);
    if (!screen) throw Failure(format("there is no screen {}", name));
    if (director().inTransition()) throw Failure("a transition is running");

    const int level = words.isEmpty() ? screen->level : int(words.takeNumber("a level"));
    // A level of 0 or less leaves WhichLevel as it was.
    if (level > 0) WhichLevel = level;
    goTo(name, name.starts_with("Splash") ? Fade::none : Fade::round);
    director().endFrame();
}

void Driver::wait(Words& words) { runFor(words.takeNumber("seconds")); }

void Driver::until(Words& words) {
    const Condition condition = takeCondition(words);
    const float limit = words.option("within", 60);
    // The condition is tested before the first frame, so one that already holds costs no time.
    // "within 2" allows 120 frames and a last test after them. A missing asset ends the loop
    // early, and execute() then reports it.
    for (long left = std::lround(limit / frameTime); missingAssets.empty(); --left, frame()) {
        const auto [holds, found] = condition();
        if (holds) return;
        if (left <= 0) throw Failure(format("it did not happen within {} s; {}", limit, found));
    }
}

void Driver::expect(Words& words) {
    if (const auto [holds, found] = takeCondition(words)(); !holds) throw Failure("it is not so; " + found);
}

Vec2 takePlace(Words& words) {
    const std::string word = words.take("a place");
    const size_t comma = word.find(',');
    // Without a comma, comma + 1 wraps round to 0 and both halves are the whole word, so a lone
    // "12" would read as two numbers but for the npos test below. What is not a pair of numbers is
    // looked up as a picture.
    const auto x = numberIn(word.substr(0, comma)), y = numberIn(word.substr(comma + 1));
    if (comma != std::string::npos && x && y) return {*x, *y};

    const auto nodes = nodesShowing(word);
    if (nodes.empty()) throw Failure(format("nothing shows \"{}\"", word));
    return nodes.front()->screenBox().centre();
}

Vec2 Driver::placeOf(int finger) const {
    if (!fingers.contains(finger)) throw Failure(format("finger {} is not down", finger));
    return fingers.at(finger);
}

void Driver::press(int finger, Vec2 at) {
    // emplace leaves an existing entry alone, so a refused press changes neither the map nor the
    // input.
    if (!fingers.emplace(finger, at).second) throw Failure(format("finger {} is already down", finger));
    input().press(finger, at);
}

// The index would quietly add a finger that is not down, so callers must have pressed it or asked
// placeOf() first.
void Driver::slide(int finger, Vec2 to) { input().move(finger, fingers[finger] = to); }

void Driver::glide(int finger, Vec2 to, float seconds) {
    // The start is captured once. Reading it anew each frame would measure from a finger that has
    // already moved.
    runFor(seconds, [&, from = placeOf(finger)](float t) { slide(finger, glm::mix(from, to, t)); });
}

void Driver::lift(int finger) {
    // Called for its throw alone, before the map and the input change.
    placeOf(finger);
    fingers.erase(finger);
    input().release(finger);
}

void Driver::down(Words& words) {
    const Vec2 at = takePlace(words);
    press(takeFinger(words), at);
    frame();
}

void Driver::move(Words& words) {
    const Vec2 to = takePlace(words);
    // Options match only the next word, so "in" has to stand before "finger" in the line.
    const float seconds = words.option("in", 0);
    glide(takeFinger(words), to, seconds);
}

void Driver::up(Words& words) {
    lift(takeFinger(words));
    frame();
}

void Driver::tap(Words& words) {
    press(1, takePlace(words));
    runFor(3 * frameTime);
    lift(1);
    frame();
}

void Driver::drag(Words& words) {
    // Both places are found before the press, so a picture that the press moves is still aimed at
    // where it was.
    const Vec2 from = takePlace(words), to = takePlace(words);
    press(1, from);
    frame();
    glide(1, to, words.option("in", 0.5f));
    lift(1);
    frame();
}

// From side to side at a thumb's pace, and meanwhile once from the first corner's height to the second's.
void Driver::rub(Words& words) {
    const Vec2 first = takePlace(words), second = takePlace(words);
    const float seconds = words.takeNumber("seconds");
    // A stroke lasts a second per 1200 units, held between 0.1 and 0.25 s. Places 240 apart give
    // 0.2 s a stroke, so 3 s make 15 strokes.
    const float strokes = seconds / glm::clamp(std::abs(second.x - first.x) / 1200, 0.1f, 0.25f);
    placeOf(1);
    runFor(seconds, [&](float t) {
        // The absolute remainder by 2 is a zigzag: 0, 0.5, 1, 1.5 and 2 strokes give 0, 0.5, 1,
        // 0.5 and 0. It drives x, while y follows plain progress.
        slide(1, glm::mix(first, second, Vec2{std::abs(std::remainder(t * strokes, 2.f)), t}));
    });
}

void Driver::pinch(Words& words) {
    const Vec2 centre = takePlace(words);
    // Each finger stands half the distance from the centre: "pinch 400,300 60 240" starts at x 370
    // and 430 and ends at 280 and 520.
    const Vec2 from{words.takeNumber("a distance") / 2, 0}, to{words.takeNumber("a distance") / 2, 0};
    press(1, centre - from);
    press(2, centre + from);
    frame();
    runFor(0.5f, [&](float t) {
        slide(1, centre - glm::mix(from, to, t));
        slide(2, centre + glm::mix(from, to, t));
    });
    lift(1);
    lift(2);
    frame();
}

void Driver::back(Words&) {
    input().releaseKey(Key::back);
    frame();
}

void Driver::pause(Words&) { headless.stage.setInBackground(true); }
void Driver::resume(Words&) { headless.stage.setInBackground(false); }

// Missing assets are kept, so a mark cannot hide one.
void Driver::mark(Words&) {
    played.clear();
    hostCalls.clear();
}

void Driver::shot(Words& words) {
    const std::string file = words.take("a file");
    if (!director().snapshot().save(file, Alpha::drop)) throw Failure(format("{} could not be written", file));
}

void Driver::monkey(Words& words) {
    const double end = director().time() + words.takeNumber("seconds");
    // Both clean-up steps go through execute() to be in the transcript. The monkey presses fingers
    // 1 and 2 itself, and a press fails on a finger that is still down.
    execute("resume");
    while (!fingers.empty()) execute(format("up finger {}", fingers.begin()->first));

    // Each run gets its own dice: with seed 1 the first has 1000 and the second 1001.
    Monkey monkey(seed * 1000 + monkeyRuns++);
    // The time is looked at only between whole moves, so a run may end late but with its fingers
    // up.
    while (director().time() < end) {
        for (const std::string& line : monkey.nextMove()) execute(line);
        monkey.watch();
    }
}

}  // namespace drive
