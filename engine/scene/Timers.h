#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Timer.h"

#include <list>

namespace engine {

class Node;

// Every node's timers, in the order in which they were asked for. Screens use them through Node.
class Timers : public Service<Timers> {
public:
    struct Timer {
        const Node* owner;  // null once it has ended
        TimerKey key;
        double interval;
        uint32_t repeatsLeft;
        Callback callback;
        double elapsed = 0;
        bool counting = false, isNew = true;
    };

    void start(const Node& owner, TimerKey key, float interval, uint32_t repeats, Callback callback);
    Timer* find(const Node& owner, const TimerKey& key);
    void cancelAll(const Node& owner);

    // Only the timers that exist when a frame begins count its time, which keeps them in step with the actions.
    void beginFrame();
    void advance(double seconds);

private:
    static void fire(Timer& timer);

    std::list<Timer> all;
};

inline Timers& timers() { return Timers::instance(); }

}  // namespace engine
