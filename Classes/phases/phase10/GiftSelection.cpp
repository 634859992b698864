/*
 * Two popups in which the player picks one of four pictures, a flower or a ring box. Each hands
 * ChoosePopup a table of pictures, voice and places, together with the flag and the number that
 * take the choice. Phase10::Change later reads and clears those flags, which is how a choice gets
 * back to the level. Only the flourish on the chosen picture is coded here.
 */
#include "phases/phase10/GiftSelection.h"

// Counting starts at 1 because Phase10::ChangeFlower puts the number straight into a slot's name:
// 2 shows "flower-02".
FlowerSelection::FlowerSelection()
    : ChoosePopup({.pictures = "P10_SelectedFlower%d.png",
                   .secondSetPictures = "P10_SelectedFlower%d.png",
                   .title = "Choose A Beautiful Flower",
                   .titleSize = 28,
                   .prompt = "choose a beautiful flower.mp3",
                   .isSelected = isFlowerselected,
                   .choice = WhichFlower,
                   .firstChoice = 1,
                   .promptDelay = 0.6f,
                   .logsTouchEnds = true,
                   .layout = {.card = "P10_RPopup.png",
                              .closeButton = {670, 869},
                              .title = {375, 753},
                              .options = {{{252, 591}, {526, 591}, {252, 345}, {526, 345}}}}}) {}

void FlowerSelection::showChoice(Sprite* chosen) {
    holdInputFor(3, settling);
    chosen->run(pulse(0.3f, 0.9f));
}

RingSelection::RingSelection()
    : ChoosePopup({.pictures = "P10_SelectedRing%d.png",
                   .secondSetPictures = "P10_SelectedRing%d.png",
                   .title = "Select The Perfect Box For The Perfect Dream",
                   .titleSize = 18,
                   .prompt = "select the perfect box for the perfect dream.mp3",
                   .isSelected = isRingselected,
                   .choice = WhichRing,
                   .promptDelay = 0.5f,
                   .closeDelay = 1,
                   .logsTouchEnds = true,
                   .layout = {.card = "P10_RPopup.png",
                              .closeButton = {670, 869},
                              .title = {380, 773},
                              .options = {{{252, 591}, {526, 591}, {252, 305}, {526, 305}}}}}) {}

// The box has the card to itself.
void RingSelection::showChoice(Sprite* chosen) {
    holdInputFor(3, settling);
    // The other boxes go at once, without fading, so that nothing is left around the chosen one as
    // it grows to 1.2 in the centre.
    for (Sprite* box : options)
        if (box != chosen) box->setPosition(offScreen);
    chosen->setZ(2);
    chosen->run(together(scaleTo(0.7f, 1.2f), jumpTo(0.7f, screenCentre, 100)));
}

void RingSelection::setBox() {
    holdInputFor(5, settling);
    // WhichRing counts from 0, so the second box is logged as 2.
    trace("Plate No : {}", WhichRing + 1);
    for (Sprite* box : options) box->run(scaleTo(1, 0));
}
