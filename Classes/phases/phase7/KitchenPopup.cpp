/*
 * Builds the shared card, close button and top panel, whose two plus signs fall between the three
 * `panelPlaces`.
 */
#include "phases/phase7/KitchenPopup.h"

void KitchenPopup::init() {
    hintHand = createHand();
    bursts = add(create<ParticleSetup>(), 5);
    createSprite(this, card, screenCentre);
    addCloseButton(screenCentre + Vec2{310, 430});

    createSprite(this, "P7_panel.png", {384, 775});
    for (const float x : {309.f, 465.f}) createSprite(this, "P7_plush.png", {x, 773});
}
