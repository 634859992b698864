/*
 * Moves a hand, an arrow and three rings, which init creates once, off the screen, and later hints
 * reuse. A hint first stops what its sprite was running, then starts its own actions on it. Hiding
 * stops the sprite and sends it off the screen again. The static effects work on the caller's
 * nodes instead, and stopping one ends whatever else that node runs.
 */
#include "shell/HintAnimation.h"

#include "shell/Factories.h"
#include "shell/Feedback.h"

namespace {

// In the order of HintAnimation::Direction.
constexpr Vec2 bobs[] = {{0, -20}, {0, 20}, {20, 0}, {-20, 0}, {-20, -20}, {20, 20}, {20, -20}, {-20, 20}};

// Visibility has to be restored here, since a one-way slide cut short between its hide and show
// leaves the hand invisible. Opacity is left alone, so a parked sprite stays unseen until an
// action fades it in.
void present(Sprite* hint, Vec2 position) {
    hint->stopAllActions();
    hint->setVisible(true);
    hint->setPosition(position);
}

void park(Sprite* hint) {
    hint->stopAllActions();
    hint->setPosition(offScreen);
    hint->setOpacity(0);
}

Action blink(int first, int second) {
    return forever(sequence(fadeTo(0.5f, first), wait(0.5f), fadeTo(0.3f, second), wait(0.2f)));
}

// Both actions start at once, and scale 0 hides the blinking until the delay is over. The sprite
// thus appears in mid-round: after a delay of 2 s it is 0.5 s into its second round.
void blinkAfter(float delay, Sprite* hint, Vec2 position, float scale, Action blinking) {
    present(hint, position);
    hint->setScale(0);
    hint->run(sequence(wait(delay), scaleTo(0, DesignScale() * scale)));
    hint->run(std::move(blinking));
}

Action throb() { return forever(sequence(scaleTo(0.3f, DesignScale() * 1.1f), scaleTo(0.3f, DesignScale()))); }

}  // namespace

void HintAnimation::init() {
    arrow = createSprite(this, "Common_ArrowIndication.png", offScreen);
    arrow->setScale(0.7f);
    park(hand = createSprite(this, "Common_Indication_Hand.png", offScreen));
    for (Sprite** each : {&ring, &blinkRing, &partnerRing})
        park(*each = createSprite(this, "Indication2.png", offScreen));
}

// From x 100 to x 300 the hand travels from 150 to 350, then jumps back unseen. The show after the
// wait also brings back a hand that an earlier slide left hidden.
void HintAnimation::OneWayHintAnimation(float delay, Vec2 from, Vec2 to, float moveSeconds, uint32_t repeats) {
    const Vec2 shift{50, 0};
    const Action slide = sequence(moveTo(moveSeconds, to + shift), hide(), place(from + shift), wait(0.2f), show());
    hand->stopAllActions();
    hand->setPosition(from + shift);
    hand->run(sequence(wait(delay), show(), fadeIn(0), repeat(repeats, slide)));
}

void HintAnimation::TwoWayHintAnimation(float delay, Vec2 from, Vec2 to, float moveSeconds, uint32_t repeats) {
    present(hand, from);
    hand->run(sequence(wait(delay), fadeIn(0),
                       repeat(repeats, sequence(moveTo(moveSeconds, to), moveTo(moveSeconds, from)))));
}

void HintAnimation::BlinkHint(Vec2 position) {
    present(hand, position);
    hand->run(blink(255, 0));
}

void HintAnimation::BlinkHint(Vec2 position, float delay) { blinkAfter(delay, hand, position, 1, blink(255, 0)); }

void HintAnimation::HideHint() {
    park(hand);
    HideArrowHint();
}

// The arrow keeps its old place until the delay is over. `still` is 8, one past the table's last
// index, so it gets no bob; downRight is 6 and gives {20, -20}.
void HintAnimation::ShowArrowHint(Vec2 position, float rotation, float delay, Direction bobbing) {
    arrow->stopAllActions();
    arrow->setRotation(rotation);
    arrow->run(sequence(wait(delay), place(position), bob(0.8f, bobbing < still ? bobs[bobbing] : Vec2{})));
}

void HintAnimation::HideArrowHint() {
    arrow->stopAllActions();
    arrow->setPosition(offScreen);
}

void HintAnimation::showRing(Vec2 position, float delay, float scaleBefore, float scaleAfter) {
    present(ring, position);
    ring->setZ(100000);
    ring->setScale(scaleBefore);
    ring->run(sequence(wait(delay), fadeIn(0.01f), scaleTo(0, scaleAfter)));
}

void HintAnimation::RoundHint(Vec2 position, float delay) { showRing(position, delay, 0, 0.5f); }

// The pulse must be started after showRing, which stops all the ring's actions.
void HintAnimation::RoundHint_small(Vec2 position, float delay) {
    showRing(position, delay, 0.5f, 0.4f);
    ring->run(forever(sequence(scaleTo(0.5f, 0.1f), wait(0.01f), scaleTo(0.5f, 0.4f), wait(0.01f))));
}

void HintAnimation::HideRoundHint() { park(ring); }

// The two rings blink in opposite phase at one place: while one fades out, the other fades in.
void HintAnimation::RoundBlinkHint(Vec2 position, float delay) {
    blinkAfter(delay, blinkRing, position, 0.7f, blink(255, 0));
    blinkAfter(delay, partnerRing, position, 0.7f, blink(0, 255));
}

void HintAnimation::HideRoundBlinkHint() {
    park(blinkRing);
    park(partnerRing);
}

void HintAnimation::setScalingEffect(Node* node) {
    StopScalingEffect(node);
    node->run(throb());
}

// Only one target is remembered, so a second call before the delay ends moves the throb to the
// newer node.
void HintAnimation::setScalingEffect(Node* node, float delay) {
    effectTarget = node;
    StopScalingEffect(node);
    after(delay, &HintAnimation::scale_start);
}

void HintAnimation::scale_start() {
    if (effectTarget) effectTarget->run(throb());
}

void HintAnimation::StopScalingEffect(Node* node) {
    node->stopAllActions();
    node->setScale(DesignScale());
}

void HintAnimation::setRotateEffect(Node* node) {
    node->setRotation(0);
    node->run(forever(sequence(rotateTo(0.4f, 5), rotateTo(0.4f, -5))));
}

void HintAnimation::stopRotateEffect(Node* node) {
    node->stopAllActions();
    node->setRotation(0);
}

void HintAnimation::ToolPut(Node* node) {
    StopScalingEffect(node);
    node->run(sequence(scaleTo(0.1f, {1.1f, 0.9f}), scaleTo(0.1f, {0.9f, 1.1f}), scaleTo(0.1f, 1)));
}
