/*
 * Builds ready-made motions out of engine actions and runs them on the node handed in, keeping
 * nothing between calls. EntryAction chooses by comparing the kind with range ends, so it depends
 * on the order of the ActionEffects values. The wobble is shared by EntryAction and two of the
 * jelly functions.
 */
#include "shell/ActionEffectKit.h"

#include "shell/Feedback.h"

namespace {

constexpr Vec2 wide{1.2f, 1}, tall{1, 1.2f}, large{1.2f, 1.2f}, plain{1, 1};

// Top, bottom, left, right.
constexpr Vec2 edges[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// The last offset is zero, so a shake ends exactly at home; sixteen moves of 0.03 seconds last
// 0.48.
constexpr Vec2 jolts[] = {{3, 3},  {0, -4}, {-5, 0}, {3, 1}, {3, 3},  {0, -5}, {-5, 0}, {3, 3},
                          {0, -4}, {-5, 0}, {3, 3},  {3, 3}, {0, -4}, {-5, 0}, {3, 3},  {0, 0}};

// The time is per scale, not in total: a step of 0.2 wobbles for 1 second.
Action wobble(float step, Vec2 first) {
    return sequence(scaleTo(step, first), scaleTo(step, tall), scaleTo(step, wide), scaleTo(step, tall),
                    scaleTo(step, plain));
}

Action shakeAbout(Vec2 home) {
    std::vector<Action> steps;
    for (Vec2 jolt : jolts) steps.push_back(moveTo(0.03f, home + jolt));
    return sequence(std::move(steps));
}

}  // namespace

void ActionEffectKit::EntryAction(Node* node, ActionEffects kind, float duration, float delay) {
    // Entrances and exits share the edges by remainder: ExitToLeft is 6, and 6 % 4 picks {-1, 0},
    // one window width left.
    const Vec2 home = node->position(), away = home + edges[kind % std::size(edges)] * director().winSize();
    const auto runLater = [&](Action action) { node->run(sequence(wait(delay), std::move(action))); };

    // The node moves out at once, before the delay, so it does not wait in view at home.
    if (kind <= EnterFromRight) {
        node->setPosition(away);
        runLater(elasticOut(moveTo(duration, home), 1));
    } else if (kind <= ExitToRight) {
        runLater(backIn(moveTo(duration, away)));
    } else if (kind <= PopPulse) {
        runLater(pulse(duration, kind == PressPulse ? 0.8f : 1.1f));
    } else if (kind == Shake) {
        node->stopAllActions();
        runLater(shakeAbout(home));
    } else if (kind == JellyWobble) {
        node->run(wobble(duration, wide));
    }
}

void MyEffect::BouncingJelly(Node* node, float step, float delay) {
    node->run(sequence(wait(delay), scaleTo(step, {1.2f, 0.9f}), scaleTo(step, {0.85f, 1}),
                       jumpBy(2 * step, {0, 0}, 25), scaleTo(step, plain)));
}

void MyEffect::SmartJelly(Node* node, float springTime, float squashTime) {
    node->run(sequence(scaleTo(squashTime, {1, 0.4f}), backOut(scaleTo(springTime, plain))));
}

void MyEffect::SimpleJelly(Node* node, float step) { node->run(wobble(step, large)); }
void MyEffect::ShakingJelly(Node* node, float step, float delay) {
    node->run(sequence(wait(delay), wobble(step, large)));
}
