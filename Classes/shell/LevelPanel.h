#pragma once

#include "shell/Basics.h"

// The home button. It drops in from above, and is deaf while its parent shows a popup or the checklist.
class LevelPanel : public Layer {
public:
    // Its owner may move it.
    Sprite* homeButton = nullptr;

private:
    void init() override;
    void onTouchesBegan(const Touch& touch) override;
};

// At its usual depth, and tagged so that its parent can find it.
LevelPanel* addHomeButton(Node* parent);
