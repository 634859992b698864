#include "desktop/FramePace.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace desktop {

constexpr Seconds watchedAfterAChange{1};

// A frame's place on the grid that lies within this much of a refresh counts as on it, so that rounding in the
// arithmetic never pushes a frame a whole refresh later.
constexpr double onARefresh = 1e-6;

Clock::time_point FramePace::next(Clock::time_point now, Seconds interval, int refreshesPerSecond) {
    const auto at = [&](int64_t frame) {
        double due = double(frame) * interval.count();
        if (refreshesPerSecond * interval.count() >= 1 - onARefresh)
            due = std::ceil(due * refreshesPerSecond - onARefresh) / refreshesPerSecond;
        return start + std::chrono::duration_cast<Clock::duration>(Seconds(due));
    };
    // Of those that are already due, only the last is kept.
    if (at(++frame) < now) {
        frame = std::max(frame, int64_t(Seconds(now - start) / interval));
        while (at(frame + 1) <= now) ++frame;
        while (at(frame) > now) --frame;
    }
    return at(frame);
}

void FrameWatch::began(Clock::time_point now, const void* running) {
    const Seconds last = now - std::exchange(lastBegan, now);
    if (watching) longest = std::max(longest, last);
    if (watching && now - since >= watchedAfterAChange) {
        engine::trace("frames: the longest in the second after a change of scene took {:.1f} ms",
                      longest.count() * 1000);
        watching = false;
    }
    if (std::exchange(scene, running) == running) return;
    // The frame that made the change is the first of the second.
    since = now - std::chrono::duration_cast<Clock::duration>(last);
    longest = last;
    watching = true;
}

void FrameWatch::shown() {
    if (!std::exchange(shownOne, true)) engine::trace("frames: the first is on the screen");
}

}  // namespace desktop
