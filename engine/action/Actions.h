#pragma once

#include "engine/action/Action.h"

#include <string>

// Actions read as sentences:  tool->run(sequence(wait(0.5f), bounceOut(moveTo(0.3f, home)), &Phase::toolArrived));
// The time comes first, in seconds. Every action lands exactly on its end values.
namespace engine {

Action moveTo(float seconds, Vec2 position);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
// Relative moves that run together add up.
Action moveBy(float seconds, Vec2 offset);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);

// Degrees clockwise. Turning to an angle takes the short way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Vec2 scale);

Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);

// For a progress bar, in percent.
Action fillTo(float seconds, float percent);
Action fillFromTo(float seconds, float from, float to);

// For a sprite: each picture in turn, staying on the last.
Action frames(float secondsEach, std::vector<std::string> pictures);
template <class Pictures> Action frames(float secondsEach, const Pictures& pictures) {
    return frames(secondsEach, std::vector<std::string>(std::begin(pictures), std::end(pictures)));
}

Action wait(float seconds);
Action place(Vec2 position);
Action show();
Action hide();
Action removeSelf();

// Anything else that changes over time: `start` is given the target and answers with what to do at each t.
using TweenStep = std::function<void(float t)>;
Action tween(float seconds, std::function<TweenStep(Node&)> start);

// One after another; time left over from a step goes to the next.
Action sequence(std::vector<Action> steps);
// As long as its longest step.
Action together(std::vector<Action> steps);
Action repeat(uint32_t times, Action action);
Action forever(Action action);

template <std::convertible_to<Action>... Steps> Action sequence(Steps... steps) {
    return sequence(std::vector<Action>{Action(std::move(steps))...});
}
template <std::convertible_to<Action>... Steps> Action together(Steps... steps) {
    return together(std::vector<Action>{Action(std::move(steps))...});
}

// Eases reshape the time of what they wrap, be it a whole sequence.
Action backIn(Action action);
Action backOut(Action action);
Action backInOut(Action action);
Action bounceOut(Action action);
Action bounceInOut(Action action);
Action elasticOut(Action action, float period = 0.3f);
Action sineIn(Action action);
Action sineOut(Action action);
Action easeOut(Action action, float rate);

}  // namespace engine
