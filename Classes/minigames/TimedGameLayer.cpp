/*
 * Turns input on and off for a timed game or its popup, and stops it before a button changes the
 * screen, so a second tap starts nothing.
 */
#include "minigames/TimedGameLayer.h"

void TimedGameLayer::startListening() {
    listen(Sense::touch);
    after(1, &TimedGameLayer::EnabledKeyBack);
}

void TimedGameLayer::stopListening() {
    DisableTouch(leaving);
    DisableKeyBack();
}

void TimedGameLayer::leaveBy(Sprite* button, std::string_view screen) {
    stopListening();
    TapSound();
    TapEffect(button);
    if (!screen.empty()) run(sequence(wait(0.3f), [screen] { goTo(screen, Fade::round, fadeTime); }));
}

void TimedGameLayer::goHome() {
    stopAllEffects();
    leaveBy(homeButton, "LoadingScene");
}
