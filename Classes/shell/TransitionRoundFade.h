#pragma once

#include "engine/scene/Transition.h"

// A round opening closes over the old scene and opens again over the new.
class TransitionRoundFade : public engine::Transition {
public:
    using Transition::Transition;

private:
    void onEnter() override;
};
