/*
 * Shapes the output of one shared generator into integers and floats within a range.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

static std::mt19937 generator;

void seedRandom(uint32_t seed) { generator.seed(seed); }
uint32_t random32() { return uint32_t(generator()); }

int randomBelow(int count) { return count > 0 ? int(random32() % uint32_t(count)) : 0; }
int randomInt(int low, int high) { return low + randomBelow(high - low + 1); }
// 24 bits fit a float exactly, so the fraction stays below 1.
float randomFloat(float low, float high) { return low + (high - low) * float(random32() >> 8) / (1 << 24); }

}  // namespace engine
