#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace engine {

// One generator gives all random numbers, so that a seed repeats a run.
void seedRandom(uint32_t seed);
uint32_t random32();

// 0 to count - 1.
int randomBelow(int count);
// Both ends included.
int randomInt(int low, int high);
float randomFloat(float low, float high);

template <class Choices> auto pick(const Choices& choices) {
    return std::begin(choices)[randomBelow(int(std::size(choices)))];
}
template <class T> T pick(std::initializer_list<T> choices) { return pick<std::initializer_list<T>>(choices); }

}  // namespace engine
