#pragma once

#include "shell/GameLayer.h"

// The home button. It drops in from above, and is deaf while its parent shows a popup or the checklist.
class LevelPanel : public GameLayer {
public:
    // Its owner may move it.
    Sprite* homeButton = nullptr;

    // Marks the panel busy for a while, as its drop and its press do; the button itself heeds only its parent.
    void LevelPanelTouchOFF(float seconds, std::string_view piece) { HoldTouchOff(seconds, piece); }

private:
    // The pieces that hold the panel's lock.
    static constexpr std::string_view dropInHold = "drop in", leaving = "leaving";

    void init() override;
    void onTouchesBegan(const Touch& touch) override;
};

// At its usual depth, and tagged so that its parent can find it.
LevelPanel* addHomeButton(Node* parent);
