#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

using Callback = std::function<void()>;

// A count of repeats that outlasts any game.
constexpr uint32_t endless = UINT32_MAX;

// Times are floats and frames are sixtieths, so something is due when it is this near.
constexpr double timeTolerance = 1e-4;

// What a timer is known by: a text, or the member that it calls.
struct TimerKey {
    TimerKey() = default;
    TimerKey(const char* text) : bytes(text) {}
    TimerKey(std::string text) : bytes(std::move(text)) {}
    template <class T> TimerKey(void (T::*member)()) : bytes(reinterpret_cast<const char*>(&member), sizeof member) {}

    std::string bytes;
};

}  // namespace engine
