#pragma once

#include "story/MiniGamePopup.h"

class HintAnimation;

// Three presses on its button push the fragrance out of its case. Sets `isDeoDone`, for phases 1 and 7.
class Deo_Popup : public MiniGamePopup {
    void init() override;
    void onTouchesBegan(const Touch& touch) override;

    void showHint();
    void press();
    void reportTo(StoryPhase& owner) override;

    HintAnimation* hint = nullptr;
    Sprite *stick = nullptr, *button = nullptr;
    ProgressBar* bar = nullptr;
    size_t presses = 0;
};
