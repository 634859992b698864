#pragma once

#include "tools/drive/Headless.h"
#include "tools/drive/Words.h"

#include <iosfwd>

namespace drive {

using engine::Vec2;

struct Verdict {
    bool holds;
    std::string found;
};
using Condition = std::function<Verdict()>;

// "X,Y", or a picture that shows.
Vec2 takePlace(Words& words);

struct DriverOptions {
    uint32_t seed = 1;
    std::string dataFolder = {};
};

// Plays the real game on a clock of its own. docs/driver.md has the commands. Whatever fails throws a Failure.
class Driver {
public:
    explicit Driver(const DriverOptions& options = {});

    // The failure names the line.
    void play(std::istream& script, const std::string& name);
    void execute(const std::string& line);

    // Every command so far, with the monkey's own in its place: a script that does the same again.
    const std::string& transcript() const { return commands; }
    bool hasMonkeyed() const { return monkeyRuns > 0; }

private:
    void frame();
    void runFor(float seconds, const std::function<void(float progress)>& beforeFrame = {});

    // Commands.
    void open(Words& words);
    void wait(Words& words);
    void until(Words& words);
    void expect(Words& words);
    void down(Words& words);
    void move(Words& words);
    void up(Words& words);
    void tap(Words& words);
    void drag(Words& words);
    void rub(Words& words);
    void pinch(Words& words);
    void back(Words& words);
    void pause(Words& words);
    void resume(Words& words);
    void mark(Words& words);
    void state(Words& words);
    void shot(Words& words);
    void monkey(Words& words);

    void press(int finger, Vec2 at);
    void slide(int finger, Vec2 to);
    void glide(int finger, Vec2 to, float seconds);
    void lift(int finger);
    Vec2 placeOf(int finger) const;

    Condition takeCondition(Words& words) const;

    Headless headless;
    uint32_t seed, monkeyRuns = 0;
    std::map<int, Vec2> fingers;
    std::vector<std::string> played, hostCalls, missingAssets;
    std::string commands;
};

}  // namespace drive
