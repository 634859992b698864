/*
 * Gives a popup its dimmer, bursts, opening and closing; a subclass adds its content after this
 * `init`.
 */
#include "phases/phase9/DinnerPopup.h"

#include "story/StoryPhase.h"

DinnerPopup::DinnerPopup(const char* prompt, int dimming) : prompt(prompt), dimming(dimming) {}

void DinnerPopup::init() {
    backdrop = createSprite(this, "Complete_PopupBg.png", screenCentre, -1);
    backdrop->setOpacity(0);
    bursts = add(create<ParticleSetup>(), 5);
}

// The dimmer grows with the rest, so it stays clear until it almost fills the screen.
void DinnerPopup::ViewZoomOutAtPoint(Vec2 point) {
    // Has to come before the opening sound, which it would otherwise cut off.
    stopAllEffects();
    playEffect("pop up Window open.mp3");
    growFrom(point);
    backdrop->run(sequence(wait(0.5f), fadeTo(0.1f, dimming)));
    playSound(prompt);
}

void DinnerPopup::onTouchesEnded(const Touch& touch) {
    trace("[{}] {}", touchLogCount++, tracedPoint(touch.at, Digits::hundredths));
}

void DinnerPopup::reportTo(StoryPhase& owner) {
    // The popup's own part runs first; then `onDone` replaces the owner's `Change` and isn't added
    // to it.
    report();
    if (onDone) onDone();
    else owner.Change();
}
