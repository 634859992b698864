#include "desktop/FramePace.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace desktop {

constexpr Seconds watchedAfterAChange{1};

Seconds frameIntervalFor(Seconds wanted, int refreshesPerSecond) {
    if (refreshesPerSecond <= 0) return wanted;
    const Seconds refresh{1. / refreshesPerSecond};
    return refresh * std::max(1., std::round(wanted / refresh));
}

Clock::time_point FramePace::next(Clock::time_point now, Seconds interval) {
    const auto step = std::chrono::duration_cast<Clock::duration>(interval);
    deadline += step;
    if (deadline < now) deadline += (now - deadline) / step * step;
    return deadline;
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
