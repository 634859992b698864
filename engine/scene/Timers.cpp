#include "engine/scene/Timers.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

void Timers::start(const Node& owner, TimerKey key, float interval, uint32_t repeats, Callback callback) {
    all.push_back({&owner, std::move(key), interval, repeats, std::move(callback)});
}

Timers::Timer* Timers::find(const Node& owner, const TimerKey& key) {
    if (key.bytes.empty()) return nullptr;

    const auto found = std::ranges::find_if(
        all, [&](const Timer& timer) { return timer.owner == &owner && timer.key.bytes == key.bytes; });
    return found == all.end() ? nullptr : &*found;
}

void Timers::cancelAll(const Node& owner) {
    for (Timer& timer : all)
        if (timer.owner == &owner) timer.owner = nullptr;
}

void Timers::beginFrame() {
    all.remove_if([](const Timer& timer) { return !timer.owner; });
    // A delay of 0 means the next frame, even when this frame's input asked for it.
    for (Timer& timer : all) timer.counting = timer.interval > 0 || !timer.isNew;
}

void Timers::advance(double seconds) {
    for (Timer& timer : all) {
        timer.isNew = false;
        if (!timer.counting || !timer.owner || !timer.owner->isRunning()) continue;

        timer.elapsed += seconds;
        if (timer.elapsed + timeTolerance >= timer.interval) fire(timer);
    }
}

// The last firing ends the timer first, so that its callback can ask for it again.
void Timers::fire(Timer& timer) {
    timer.elapsed = std::min(timer.elapsed - timer.interval, timer.interval);
    if (timer.repeatsLeft-- == 0) timer.owner = nullptr;
    timer.callback();
}

}  // namespace engine
