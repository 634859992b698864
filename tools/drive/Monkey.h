#pragma once

#include "engine/core/Geometry.h"

#include <random>
#include <string>
#include <vector>

namespace drive {

// A small child at its wildest. It has dice of its own, so that its moves played as a script leave the game's the same.
class Monkey {
public:
    explicit Monkey(uint32_t seed);

    // Driver commands, which leave no finger down.
    std::vector<std::string> nextMove();

    // Throws if the game has got stuck or has left a sound behind.
    void watch();

private:
    float between(float low, float high);
    bool chance(float probability) { return between(0, 1) < probability; }
    engine::Vec2 aim();
    std::string somewhere();
    std::vector<std::string> carryAndRub();
    std::vector<std::string> twoFingers();

    std::mt19937 dice;
    double lastOpen;
};

}  // namespace drive
