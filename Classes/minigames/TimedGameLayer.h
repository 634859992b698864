#pragma once

#include "shell/Kit.h"
#include "shell/TouchLockLayer.h"

// What a timed game and its result popup share. Each stops hearing touches by its own lock as it leaves, and leaves the
// input gate open, so that the back key still reaches the game under the popup.
class TimedGameLayer : public TouchLockLayer {
protected:
    // Touches are heard at once, and the back key after a second.
    void startListening();
    // Neither is heard again, for the layer is leaving: its lock is held by that piece.
    void stopListening();
    static constexpr std::string_view leaving = "leaving";

    void DisableKeyBack() { listen(Sense::keys, false); }

    // The button answers, and then the screen changes. With no screen named, it stays.
    void leaveBy(Sprite* button, std::string_view screen);
    void goHome();

    static constexpr float fadeTime = 1;

    Sprite* homeButton = nullptr;
};
