#pragma once

#include <chrono>

namespace desktop {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The whole number of the display's refreshes that comes nearest to the wanted interval, at least one. A display whose
// rate is unknown (0) leaves the interval as it is.
Seconds frameIntervalFor(Seconds wanted, int refreshesPerSecond);

// When frames begin: on a grid of whole intervals from a fixed start, so that the pace never drifts. A frame that ends
// late is followed at once by the next, and a longer stall skips what it missed instead of drawing frames back to back.
class FramePace {
public:
    explicit FramePace(Clock::time_point start = Clock::now()) : deadline(start) {}

    // When the next frame is due, told that one has just ended.
    Clock::time_point next(Clock::time_point now, Seconds interval);

private:
    Clock::time_point deadline;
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
