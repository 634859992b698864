#pragma once

#include "minigames/TimedGameLayer.h"

// Tells how a timed game ended, won or lost, and offers another go or the way home. It stays until the scene changes.
class FailedPopup : public TimedGameLayer {
public:
    void init() override;
    void setStringToLabel(std::string_view text) { messageLabel->setText(text); }

private:
    void onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;

    Label* messageLabel = nullptr;
    Sprite* replayButton = nullptr;
};
