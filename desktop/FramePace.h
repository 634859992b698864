#pragma once

#include <chrono>
#include <cstdint>

namespace desktop {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// When frames begin: on a grid of whole intervals from a fixed start, so that the pace never drifts. A frame that ends
// late is followed at once by the next, and a longer stall skips what it missed instead of drawing frames back to back.
// On a display at least as fast as the frames, each begins on the first of the display's refreshes (counted from the
// start) at or after its place on the grid: at 75 Hz, four frames take five refreshes, one of them two. On a slower
// display, or one whose rate is unknown (0), frames keep to the grid itself.
class FramePace {
public:
    explicit FramePace(Clock::time_point start = Clock::now()) : start(start) {}

    // When the next frame is due, told that one has just ended.
    Clock::time_point next(Clock::time_point now, Seconds interval, int refreshesPerSecond = 0);

private:
    Clock::time_point start;
    int64_t frame = 0;  // the last one due, counted on the grid from the start
};

// With tracing on, the first frame shown and the longest frame in the second after each change of scene, where a new
// screen would stutter. A frame lasts from its beginning to the next one's.
class FrameWatch {
public:
    void began(Clock::time_point now, const void* scene);
    void shown();

private:
    const void* scene = nullptr;
    Clock::time_point lastBegan = Clock::now(), since;
    Seconds longest{};
    bool watching = false, shownOne = false;
};

}  // namespace desktop
