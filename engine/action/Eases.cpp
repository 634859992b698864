/*
 * Wraps an action so that its time follows a curve: the seconds become a share of the duration,
 * the curve bends it, and the result goes on as seconds to the wrapped action. Completing bypasses
 * the curve, so the wrapped action lands on its own end values even where a curve stops short of
 * 1.
 */
#include "engine/action/Actions.h"

#include <cmath>
#include <glm/gtx/easing.hpp>
#include <numbers>

namespace engine {

namespace {

using Curve = std::function<double(double)>;

class Ease : public TimedAction {
public:
    Ease(Action action, Curve curve)
        : TimedAction(action->duration()), action(std::move(action)), curve(std::move(curve)) {}

private:
    void startWithTarget(Node& node) override { action->begin(node); }
    void finish() override { action->complete(); }
    void stop() override { action->abort(); }

    void advance(double seconds) override {
        // No share can be taken of no time or of endless time: a share of 0 times infinity would
        // be no number. Such seconds pass on unbent.
        const bool hasShape = duration() > 0 && std::isfinite(duration());
        action->seek(hasShape ? curve(glm::clamp(seconds / duration(), 0., 1.)) * duration() : seconds);
    }

    Action action;
    Curve curve;
};

// Three bounces, each a quarter as high as the last.
double bounce(double t) {
    struct Arc {
        double until, middle, lowest;
    };
    // Measured in 2.75ths of the time. For t = 0.5, 1.375 falls in the second arc: (1.375 - 1.5)²
    // + 0.75 = 0.765625.
    constexpr Arc arcs[] = {{1, 0, 0}, {2, 1.5, 0.75}, {2.5, 2.25, 0.9375}, {2.75, 2.625, 0.984375}};
    for (const Arc& arc : arcs)
        if (2.75 * t < arc.until) return std::pow(2.75 * t - arc.middle, 2) + arc.lowest;
    return 1;
}

}  // namespace

Action backIn(Action action) {
    return Ease(std::move(action), [](double t) { return glm::backEaseIn(t); });
}

Action backOut(Action action) {
    return Ease(std::move(action), [](double t) { return glm::backEaseOut(t); });
}

Action backInOut(Action action) {
    return Ease(std::move(action), [](double t) { return glm::backEaseInOut(t); });
}

Action bounceOut(Action action) { return Ease(std::move(action), bounce); }

Action bounceInOut(Action action) {
    return Ease(std::move(action),
                [](double t) { return (t < 0.5 ? 1 - bounce(1 - 2 * t) : 1 + bounce(2 * t - 1)) / 2; });
}

Action elasticOut(Action action, float period) {
    const double swing = period > 0 ? 2 * std::numbers::pi / period : 0;
    // With a period of 0.3, t = 0.15 is half a swing: 1 + 2^-1.5, about 1.35, well past the end. A
    // swing of 0 only approaches it.
    return Ease(std::move(action), [swing](double t) { return 1 - std::exp2(-10 * t) * std::cos(swing * t); });
}

Action sineIn(Action action) { return Ease(std::move(action), glm::sineEaseIn<double>); }
Action sineOut(Action action) { return Ease(std::move(action), glm::sineEaseOut<double>); }

Action easeOut(Action action, float rate) {
    return Ease(std::move(action), [rate](double t) { return std::pow(t, 1 / rate); });
}

}  // namespace engine
