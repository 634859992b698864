#pragma once

#include "engine/action/Action.h"
#include "engine/core/Service.h"

#include <list>
#include <optional>

namespace engine {

// Every node's running actions, in the order in which they were started. Screens use them through Node.
class ActionRunner : public Service<ActionRunner> {
public:
    void start(Node& target, Action action, int tag);
    // Without a tag, all of the node's.
    void stop(const Node& target, std::optional<int> tag = {});
    int count(const Node& target, std::optional<int> tag = {}) const;

    // Actions started from inside this wait for the next frame.
    void advance(double seconds);

private:
    struct Entry {
        Node* target;  // null once it has ended
        Action action;
        int tag;
        double elapsed = 0;

        bool isOf(const Node& node, std::optional<int> wanted) const {
            return target == &node && wanted.value_or(tag) == tag;
        }
    };

    static void advance(Entry& entry, double seconds);

    std::list<Entry> entries;
};

inline ActionRunner& actionRunner() { return ActionRunner::instance(); }

}  // namespace engine
