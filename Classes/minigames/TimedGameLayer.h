#pragma once

#include "shell/Kit.h"

// What a timed game and its result popup share. Each locks its own listeners and leaves the input gate open, so that
// the back key still reaches the game under the popup.
class TimedGameLayer : public GameLayer {
protected:
    // Touches are heard at once, and the back key after a second.
    void startListening();
    void stopListening();

    void EnableTouch() { listen(Sense::touch); }
    void DisableTouch() { listen(Sense::touch, false); }
    void DisableKeyBack() { listen(Sense::keys, false); }

    // The button answers, and then the screen changes. With no screen named, it stays.
    void leaveBy(Sprite* button, std::string_view screen);
    void goHome();

    static constexpr float fadeTime = 1;

    Sprite* homeButton = nullptr;
};
