// Actions that are made of others. A step's callback may stop the whole group, so each loop asks whether it still runs.
// A step that ends with its group is only completed with it: until then an ease may still overshoot.
#include "engine/action/Actions.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace engine {

namespace {

double sumOf(const std::vector<Action>& steps) {
    return std::accumulate(steps.begin(), steps.end(), 0.,
                           [](double sum, const Action& step) { return sum + step->duration(); });
}

double longestOf(const std::vector<Action>& steps) {
    return std::accumulate(steps.begin(), steps.end(), 0.,
                           [](double most, const Action& step) { return std::max(most, step->duration()); });
}

// One step is active at a time. `stepStart` is the summed duration of the steps before it, and
// there must be at least one step, which `sequence` sees to.
class Sequence : public TimedAction {
public:
    explicit Sequence(std::vector<Action> steps) : TimedAction(sumOf(steps)), steps(std::move(steps)) {}

private:
    void startWithTarget(Node& node) override {
        current = 0;
        stepStart = 0;
        steps.front()->begin(node);
    }

    // Take a wait of 0.5 and a move of 0.3: at 0.6 seconds the wait is completed, `stepStart`
    // becomes 0.5 and the move is sought at 0.1.
    void advance(double seconds) override {
        const auto stepEnd = [this] { return stepStart + steps[current]->duration(); };
        while (isActive() && stepEnd() < duration() && stepEnd() <= std::max(0., seconds) + timeTolerance) nextStep();
        // Until a step has used up time, seconds below 0 pass through, so that an ease around the
        // group can draw back before the start. Later steps are held at their own start. If a
        // callback has stopped the group, the step is inactive and ignores this.
        steps[current]->seek(stepStart == 0 ? seconds : std::max(0., seconds - stepStart));
    }

    // Steps not yet reached still begin and complete in order, so a long frame skips no callback.
    void finish() override {
        while (isActive() && current + 1 < steps.size()) nextStep();
        steps[current]->complete();
    }

    void stop() override { steps[current]->abort(); }

    void nextStep() {
        steps[current]->complete();
        // Without this, a group stopped by its own step would begin the next one after `stop` had
        // already run.
        if (!isActive()) return;

        stepStart += steps[current++]->duration();
        steps[current]->begin(target());
    }

    std::vector<Action> steps;
    size_t current = 0;
    double stepStart = 0;
};

class Together : public TimedAction {
public:
    explicit Together(std::vector<Action> steps) : TimedAction(longestOf(steps)), steps(std::move(steps)) {}

private:
    void startWithTarget(Node& node) override {
        for (Action& step : steps) step->begin(node);
    }

    void advance(double seconds) override {
        // Should a callback stop the group, `stop` has aborted every step by then, and completing
        // or seeking an inactive step does nothing. The same makes it harmless to complete a short
        // step again each frame.
        for (Action& step : steps) {
            if (step->duration() < duration() && step->duration() <= seconds + timeTolerance) step->complete();
            else step->seek(seconds);
        }
    }

    void finish() override {
        for (Action& step : steps) step->complete();
    }

    void stop() override {
        for (Action& step : steps) step->abort();
    }

    std::vector<Action> steps;
};

// `times` is a double so that it can be infinite; `turn` counts the turns already completed.
class Repeat : public TimedAction {
public:
    Repeat(double times, Action action)
        : TimedAction(times * turnLength(action)), action(std::move(action)), times(times) {}

private:
    // What takes no time is repeated once a frame, or it could hang the game.
    static double turnLength(const Action& action) { return action->duration() > 0 ? action->duration() : 1. / 60; }

    void startWithTarget(Node& node) override {
        turn = 0;
        action->begin(node);
    }

    // With turns of 0.5 seconds, 1.2 seconds complete two of them and seek the third at 0.2. The
    // last turn is left to `finish`.
    void advance(double seconds) override {
        const double length = turnLength(action);
        while (isActive() && turn + 1 < times && (turn + 1) * length <= seconds + timeTolerance) nextTurn();
        action->seek(turn == 0 ? seconds : std::max(0., seconds - turn * length));
    }

    // An endless repeat does not get here from the runner, as no elapsed time reaches an infinite
    // duration. Completed directly, it would go on until a callback stopped it.
    void finish() override {
        while (isActive() && turn + 1 < times) nextTurn();
        action->complete();
    }

    void stop() override { action->abort(); }

    void nextTurn() {
        action->complete();
        ++turn;
        if (isActive()) action->begin(target());
    }

    Action action;
    double times, turn = 0;
};

}  // namespace

Action sequence(std::vector<Action> steps) { return steps.empty() ? wait(0) : Sequence(std::move(steps)); }
Action together(std::vector<Action> steps) { return Together(std::move(steps)); }
// A Repeat of 0 times would still run its action once, as `finish` completes the turn that
// beginning has started.
Action repeat(uint32_t times, Action action) { return times == 0 ? wait(0) : Repeat(times, std::move(action)); }
Action forever(Action action) { return Repeat(std::numeric_limits<double>::infinity(), std::move(action)); }

}  // namespace engine
