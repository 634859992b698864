#pragma once

#include "engine/scene/Node.h"

#include <utility>

namespace engine {

// Something that happens to a node over a time. A new kind derives from this, and must be copyable.
class TimedAction {
public:
    explicit TimedAction(double duration = 0) : duration_(duration) {}
    virtual ~TimedAction() = default;

    double duration() const { return duration_; }
    bool isActive() const { return active; }

    // Whoever runs it calls `begin`, then `seek` each frame, then `complete` or `abort`. It may then begin again.
    void begin(Node& node) {
        target_ = &node;
        active = true;
        startWithTarget(node);
    }
    void seek(double seconds) {
        if (active) advance(seconds);
    }
    void complete() {
        if (active) finish();
        abort();
    }
    void abort() {
        if (std::exchange(active, false)) stop();
    }

protected:
    Node& target() const { return *target_; }

    virtual void startWithTarget(Node&) {}
    // From 0 to 1, or a little beyond inside an ease. The last call has exactly 1, and with no duration is the only
    // one.
    virtual void update(float /*t*/) {}
    // Called whether it ran to its end or not.
    virtual void stop() {}

    // For actions that are made of others.
    virtual void advance(double seconds) {
        if (duration_ > 0) update(float(seconds / duration_));
    }
    virtual void finish() { update(1); }

private:
    Node* target_ = nullptr;
    double duration_;
    bool active = false;
};

// Any action, as a value: a copy runs by itself. A lambda is an action that takes no time. So is a member, which is
// called on the nearest node of its class, from the action's target upwards.
class Action {
public:
    template <std::derived_from<TimedAction> T>
    Action(T action)
        : action(std::make_unique<T>(std::move(action))), copy([](const TimedAction& original) -> Pointer {
              return std::make_unique<T>(static_cast<const T&>(original));
          }) {}

    template <std::invocable F> Action(F callback) : Action(calling(std::move(callback))) {}

    template <class T>
    Action(void (T::*member)())
        : Action(instantly([member](Node& target) {
              if (T* owner = target.nearest<T>()) (owner->*member)();
          })) {}

    Action(const Action& other) : action(other.copy(*other.action)), copy(other.copy) {}
    Action(Action&&) noexcept = default;
    Action& operator=(const Action& other) { return *this = Action(other); }
    Action& operator=(Action&&) noexcept = default;
    ~Action() = default;

    static Action instantly(std::function<void(Node&)> effect);

    TimedAction* operator->() const { return action.get(); }

private:
    using Pointer = std::unique_ptr<TimedAction>;

    static Action calling(Callback callback);

    Pointer action;
    Pointer (*copy)(const TimedAction&);
};

// Open to actions that do more at each step.
class ScaleTo : public TimedAction {
public:
    ScaleTo(float seconds, Vec2 scale) : TimedAction(seconds), to(scale) {}

protected:
    void startWithTarget(Node& node) override { from = node.scale(); }
    void update(float t) override { target().setScale(glm::mix(from, to, t)); }

private:
    Vec2 from, to;
};

}  // namespace engine
