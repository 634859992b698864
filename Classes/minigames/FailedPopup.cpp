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
    const TextStyle style{
        .font = "arial.ttf", .size = 50, .color = {0, 39, 223}, .box = {368, 300}, .align = Align::centre};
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
