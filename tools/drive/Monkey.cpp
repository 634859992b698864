/*
 * Makes up random but repeatable gestures as lines of the driver's script language, and checks
 * that the game still responds. A move is a list of lines that presses and lifts its own fingers,
 * with its places picked from what the scene shows before the first line runs. The choices come
 * from one generator seeded at construction, so the order of the throws matters. watch() needs
 * regular calls, because it notes that input is open only at the moment it is called.
 */
#include "tools/drive/Monkey.h"

#include "shell/Basics.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Words.h"

namespace drive {

constexpr double longestShutInput = 60;
constexpr std::string_view homeButton = "Setting_2_11.png";

static std::string written(Vec2 place) { return format("{:.0f},{:.0f}", place.x, place.y); }

Monkey::Monkey(uint32_t seed) : dice(seed), lastOpen(director().time()) {}

// The fraction runs from 0 to 0.9999 in steps of 0.0001.
float Monkey::between(float low, float high) { return glm::mix(low, high, float(dice() % 10000) / 10000); }

// Mostly at something that shows and is smaller than a backdrop. Seldom at the way out, or it would never get far.
Vec2 Monkey::aim() {
    const bool mayLeave = chance(0.05f);
    std::vector<Rect> targets;
    for (const Node* node : allNodes()) {
        if (pictureOf(*node).empty() || (pictureOf(*node) == homeButton && !mayLeave) || !isShown(*node)) continue;
        if (const Rect box = node->screenBox(); box.width < 600) targets.push_back(box);
    }
    const Rect screen{0, 0, designSize.x, designSize.y};
    // Even with targets about, 15 in 100 aims go anywhere on the screen.
    const Rect target = targets.empty() || chance(0.15f) ? screen : targets[dice() % targets.size()];
    const float across = between(0.1f, 0.9f), up = between(0.1f, 0.9f);
    // A target may hang over the edge, so the point is clamped back onto the screen.
    return screen.clamp(target.origin() + target.size() * Vec2{across, up});
}

std::string Monkey::somewhere() { return written(aim()); }

// Braces, unlike a function's arguments, throw the dice in a fixed order.
std::vector<std::string> Monkey::nextMove() {
    // The limits below add up: "down" from 35 to 57 is 22 in 100, "back" 0.7 in 100, and waiting
    // takes what is left above 82.7.
    const float roll = between(0, 100);
    if (roll < 35) return {"tap " + somewhere()};
    if (roll < 57) return {"down " + somewhere(), format("move {} in 0.4", somewhere()), "up"};
    if (roll < 72) return carryAndRub();
    if (roll < 79) return twoFingers();
    if (roll < 81) return {"pinch " + somewhere() + (roll < 80 ? " 60 240" : " 240 60")};
    if (roll < 82) return {"down " + somewhere(), "pause", "wait 0.2", "up", "resume"};
    if (roll < 82.7f) return {"back"};
    return {format("wait {:.2f}", between(0.02f, 1.5f))};
}

std::vector<std::string> Monkey::carryAndRub() {
    const Vec2 from = aim(), spot = aim(), reach{between(20, 160), between(20, 160)};
    // The corners lie 20 to 160 to either side of the spot and are not clamped, so a rub can run
    // off the screen: a spot at x 50 with a reach of 160 starts at -110.
    return {"down " + written(from), format("move {} in 0.2", written(spot)),
            format("rub {} {} {:.1f}", written(spot - reach), written(spot + reach), between(0.3f, 4)), "up"};
}

std::vector<std::string> Monkey::twoFingers() {
    // One finger lifts while the other moves on, and the last two lines must name the one that is
    // still down.
    const bool firstLeavesFirst = chance(0.5f);
    return {"down " + somewhere(),
            format("move {} in 0.1", somewhere()),
            format("down {} finger 2", somewhere()),
            format("move {} in 0.2 finger 2", somewhere()),
            firstLeavesFirst ? "up" : "up finger 2",
            format("move {} in 0.2 finger {}", somewhere(), firstLeavesFirst ? 2 : 1),
            firstLeavesFirst ? "up finger 2" : "up"};
}

void Monkey::watch() {
    if (input().isGateOpen()) lastOpen = director().time();
    // Counted in game time from the last call that found the gate open.
    if (director().time() - lastOpen > longestShutInput) throw Failure("input has been shut for a minute");

    for (const auto& loop : audio().loopingEffects())
        if (!loop.owner->isRunning()) throw Failure(format("\"{}\" loops on after its scene", loop.file));
}

}  // namespace drive
