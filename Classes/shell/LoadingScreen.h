#pragma once

#include "shell/Basics.h"

// Covers a screen in its last second, with input off. If the scene stays after all, it leaves by itself after 4 s.
class LoadingScreen : public Layer {
    void init() override;
    void addCaption(Vec2 position);
    void LoadingDone();

    ProgressBar* bar = nullptr;
};
