#include "minigames/FailedPopup.h"

static std::string_view currentGame() {
    switch (CurrentView) {
        case 2: return "NewAdd3";
        case 5: return "NewAdd5";
        case 6: return "NewAdd6";
        default: return {};
    }
}

void FailedPopup::init() {
    hidePromotions();
    for (int veil = 0; veil < 3; ++veil) createBackground(this, "Complete_PopupBg.png");
    createBackground(this, "Common_Popup1.png");
    replayButton = createSprite(this, "Replay.png", {485, 353});
    homeButton = createSprite(this, "Setting_2_11.png", {287, 353});
    // The message is the popup's title, so it is set in the titles' face and large enough to fill the card.
    const TextStyle style{.font = languageNeedsSystemFont() ? "arial.ttf" : "Vanib.ttf",
                          .size = 62,
                          .color = {0, 39, 223},
                          .box = {290, 300},
                          .lineSpacing = -14,
                          .align = Align::centre};
    messageLabel = createLabel(this, "Time is up", style, {381, 563});

    startListening();
    stopAllEffects();
    playEffect("pop up open.mp3");
}

void FailedPopup::onTouchesBegan(const Touch& touch) {
    if (homeButton->contains(touch.at)) goHome();
    else if (replayButton->contains(touch.at)) leaveBy(replayButton, currentGame());
}

// The game underneath hears the key too, and does the leaving.
void FailedPopup::onKeyReleased(Key key) {
    if (key != Key::back) return;

    stopListening();
    stopAllEffects();
}
