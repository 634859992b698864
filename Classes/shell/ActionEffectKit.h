#pragma once

#include "shell/Basics.h"

// Canned motions. Their scales are absolute: a node ends at 1, whatever its scale was.

enum ActionEffects {
    EnterFromTop,
    EnterFromBottom,
    EnterFromLeft,
    EnterFromRight,
    ExitToTop,
    ExitToBottom,
    ExitToLeft,
    ExitToRight,
    PressPulse,
    PopPulse,
    Shake,
    JellyWobble,
};

namespace ActionEffectKit {

// The shake takes no heed of the duration, nor the wobble of the delay.
void EntryAction(Node* node, ActionEffects kind, float duration = 0, float delay = 0);

}  // namespace ActionEffectKit

namespace MyEffect {

void BouncingJelly(Node* node, float step, float delay);
void SmartJelly(Node* node, float springTime, float squashTime);
void SimpleJelly(Node* node, float step);
void ShakingJelly(Node* node, float step, float delay);

}  // namespace MyEffect
