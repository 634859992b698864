/*
 * Steps the actions of running nodes once a frame: starting appends an entry, stopping blanks its
 * target and aborts it, and only the sweep that ends `advance` erases, so a callback may start or
 * stop actions in mid-walk.
 */
#include "engine/action/ActionRunner.h"

#include <algorithm>

namespace engine {

void ActionRunner::start(Node& target, Action action, int tag) { entries.push_back({&target, std::move(action), tag}); }

void ActionRunner::stop(const Node& target, std::optional<int> tag) {
    for (Entry& entry : entries) {
        if (!entry.isOf(target, tag)) continue;
        entry.target = nullptr;
        entry.action->abort();
    }
}

int ActionRunner::count(const Node& target, std::optional<int> tag) const {
    return int(std::ranges::count_if(entries, [&](const Entry& entry) { return entry.isOf(target, tag); }));
}

void ActionRunner::advance(double seconds) {
    auto entry = entries.begin();
    for (size_t left = entries.size(); left > 0; --left, ++entry)
        if (entry->target && entry->target->isRunning()) advance(*entry, seconds);
    entries.remove_if([](const Entry& each) { return !each.target; });
}

void ActionRunner::advance(Entry& entry, double seconds) {
    if (!entry.action->isActive()) entry.action->begin(*entry.target);

    entry.elapsed += seconds;
    if (entry.elapsed + timeTolerance < entry.action->duration()) return entry.action->seek(entry.elapsed);

    entry.action->complete();
    // Blanked only after completing, so a callback on the last step still finds its own action in
    // `count`.
    entry.target = nullptr;
}

}  // namespace engine
