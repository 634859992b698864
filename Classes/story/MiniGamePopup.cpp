/*
 * Gives mini-games their common frame: a spoken prompt, a title, a close button, a hint hand and
 * one way to close. The close button and the winning burst both lead, after a delay, to
 * `ViewZoomInAtPoint`, which shrinks the popup, lifts the phase's dimmer and reports to the phase.
 */
#include "story/MiniGamePopup.h"

#include "story/StoryPhase.h"

MiniGamePopup::MiniGamePopup() {
    hidePromotions();
    listen(Sense::touch);
}

void MiniGamePopup::Start_Vocal(std::string_view prompt, float delay) {
    audio().preload(prompt);
    after(delay, "Start_Vocal", [this, prompt = std::string(prompt)] {
        // The popup may have begun to close during the delay, and should then stay silent.
        if (!closing) playSound(prompt);
    });
}

Sprite* MiniGamePopup::addCloseButton(Vec2 position, int z) {
    return closeButton = createSprite(this, "Common_Close.png", position, z);
}

Label* MiniGamePopup::addTitle(const char* key, float size, Vec2 position) {
    constexpr float scriptEnlargement = 1.6f;         // the script face is small and narrow for its size
    const char* title = KivMultiLanguageString(key);  // first, because it settles the language
    const bool plain = languageNeedsSystemFont();
    // A size of 30 becomes 48 in the script face and stays 30 in the system face.
    return createLabel(
        this, title,
        {.font = plain ? "arial" : "Vanib.ttf", .size = size * (plain ? 1 : scriptEnlargement), .color = {135, 0, 4}},
        position);
}

Sprite* MiniGamePopup::createHand() {
    Sprite* hand = createSprite(this, "Common_Indication_Hand.png", offScreen, 100);
    hand->setAnchor({0, 1});
    return hand;
}

bool MiniGamePopup::pressCloseButton(Vec2 point, float delay) {
    if (!closeButton || !closeButton->contains(point)) return false;

    Tap_Sound();
    closeButton->run(pulse(0.1f, 0.9f));
    after(delay, &MiniGamePopup::ViewZoomInAtPoint);
    return true;
}

void MiniGamePopup::celebrateAndClose(float delay) {
    add(create<ParticleSetup>(), 5)->toolBurst(screenCentre, 0.5f, 1);
    after(delay, &MiniGamePopup::ViewZoomInAtPoint);
}

void MiniGamePopup::ViewZoomInAtPoint() {
    // Several delayed closes can be pending, say a press of the button during the celebration; the
    // first one wins and the phase hears once.
    if (std::exchange(closing, true)) return;

    holdInput(closed, Gate::ears);
    shrink(removeSelf());
    // The owner is found through the parent, which is still there because the removal waits for
    // the end of the shrinking.
    if (StoryPhase* owner = findOwnerPhase(*this)) {
        owner->dim(false);
        reportTo(*owner);
    }
}

void MiniGamePopup::openBehind(MiniGamePopup& closing) {
    releaseInput(opening);
    closing.holdInput(nextOne);
}

void MiniGamePopup::reportTo(StoryPhase& owner) { owner.Change(); }
