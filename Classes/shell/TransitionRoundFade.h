#pragma once

#include "engine/scene/Transition.h"

// A round opening closes over the old scene and opens again over the new.
class TransitionRoundFade : public engine::Transition {
public:
    using Transition::Transition;
    // The colour is kept, clear, and shows nowhere: the opening's picture is what covers the screen.
    TransitionRoundFade(float duration, engine::Scene* incoming, engine::Color color)
        : Transition(duration, incoming), color(color.withAlpha(0)) {}

    engine::Color getColor() const { return color; }

    // The opening's picture.
    static constexpr const char* iris = "RoundFade.png";

private:
    void onEnter() override;

    engine::Color color{0, 0, 0, 0};
};
