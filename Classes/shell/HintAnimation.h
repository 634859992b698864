#pragma once

#include "shell/Basics.h"

// Shows the player what to do next. There is one hand, one arrow and one of each ring, so a new hint replaces the last.
class HintAnimation : public Layer {
public:
    static Scene* createScene() { return engine::createScene<HintAnimation>(); }

    // The hand slides from one place to the other again and again, 50 to the right so that its fingertip is on the
    // line.
    void OneWayHintAnimation(float delay, Vec2 from, Vec2 to, float moveSeconds, uint32_t repeats = endless);
    void TwoWayHintAnimation(float delay, Vec2 from, Vec2 to, float moveSeconds, uint32_t repeats = endless);
    void BlinkHint(Vec2 position);
    void BlinkHint(Vec2 position, float delay);
    // So that it points up to the right.
    void mirrorHand() { hand->setFlippedX(true); }
    // The hand and the arrow.
    void HideHint();

    enum Direction { down, up, right, left, downLeft, upRight, downRight, upLeft, still };
    void ShowArrowHint(Vec2 position, float rotation, float delay, Direction bobbing);
    void HideArrowHint();

    void RoundHint(Vec2 position, float delay);
    void RoundHint_small(Vec2 position, float delay);
    void HideRoundHint();
    void RoundBlinkHint(Vec2 position, float delay);
    void HideRoundBlinkHint();

    // Ways to draw the eye to some other node.
    static void setScalingEffect(Node* node);
    void setScalingEffect(Node* node, float delay);
    static void StopScalingEffect(Node* node);
    static void setRotateEffect(Node* node);
    static void stopRotateEffect(Node* node);
    static void ToolPut(Node* node);

private:
    void init() override;
    void scale_start();
    void showRing(Vec2 position, float delay, float scaleBefore, float scaleAfter);

    Sprite *hand = nullptr, *arrow = nullptr, *ring = nullptr, *blinkRing = nullptr, *partnerRing = nullptr;
    Handle<Node> effectTarget;
};
