/*
 * Shows four pictures and stores which one was tapped, for the level to act on later. Each
 * constructor describes one choice in an Offer: its pictures, its wording, and the flag and number
 * to write to. init lays the offer out, and a touch on a picture goes to choose, which records it,
 * animates it and closes the popup after a pause. Closing with the button writes neither variable.
 */
#include "story/popups/ChoosePopups.h"

#include "story/StoryPhase.h"

ChooseHairStyle_Popup::ChooseHairStyle_Popup()
    : ChoosePopup({.pictures = "P1_Char%d.png",
                   .secondSetPictures = "P11_Char%d.png",
                   .title = "Choose A Nice Hairstyle",
                   .titleSize = 30,
                   .prompt = "choose a nice hair style.mp3",
                   .isSelected = isHairselected,
                   .choice = WhichHairStyle}) {}

// Shoes count from 1, so WhichShoes fits straight into picture and slot names: the third card has
// index 2 and stores 3. Both art sets share the same pictures.
ChooseShoes_Popup::ChooseShoes_Popup()
    : ChoosePopup({.pictures = "P1_Shoes%d.png",
                   .secondSetPictures = "P1_Shoes%d.png",
                   .title = "Select A Nice Pair Of Shoes",
                   .titleSize = 29,
                   .prompt = "select a nice pair of shoes.mp3",
                   .isSelected = isShoesselected,
                   .choice = WhichShoes,
                   .firstChoice = 1,
                   .cardRise = 30}) {}

ChooseBeard_Popup::ChooseBeard_Popup()
    : ChoosePopup({.pictures = "P4_Beard%d.png",
                   .secondSetPictures = "P14_Beard%d.png",
                   .title = "Choose A Lovely Beardstyle",
                   .titleSize = 25,
                   .prompt = "choose a lovely beard style.mp3",
                   .isSelected = isBeardselected,
                   .choice = WhichBeard,
                   .logsTouchEnds = true}) {}

ChooseMustache_Popup::ChooseMustache_Popup()
    : ChoosePopup({.pictures = "P4_Mustache%d.png",
                   .secondSetPictures = "P14_Mustache%d.png",
                   .title = "Select A Moustache",
                   .titleSize = 40,
                   .prompt = "select the musthche.mp3",
                   .isSelected = isMustacheselected,
                   .choice = WhichMustache,
                   .promptDelay = 0.5f,
                   .logsTouchEnds = true}) {}

void ChoosePopup::init() {
    createSprite(this, offer.layout.card, screenCentre + Vec2{0, offer.cardRise});
    addCloseButton(offer.layout.closeButton);

    const char* pictures = isSecondArtSet() ? offer.secondSetPictures : offer.pictures;
    for (int i = 0; i < std::ssize(options); ++i)
        options[i] = createSprite(this, getFormatedString(pictures, i + 1), offer.layout.options[i]);

    addTitle(offer.title, offer.titleSize, offer.layout.title);
    Start_Vocal(offer.prompt, offer.promptDelay);
}

void ChoosePopup::onTouchesBegan(const Touch& touch) {
    // The loop does not stop at a hit; choose itself makes sure that one option counts.
    for (int i = 0; i < std::ssize(options); ++i)
        if (options[i]->contains(touch.at)) choose(i);
    if (pressCloseButton(touch.at)) Touch_Disable(folding);
}

void ChoosePopup::onTouchesEnded(const Touch& touch) {
    if (offer.logsTouchEnds) trace("{}", tracedPoint(touch.at, Digits::whole));
}

void ChoosePopup::choose(int option) {
    // This tests and sets in one step, so another tap during the closing delay cannot change the
    // choice.
    if (std::exchange(isChosen, true)) return;

    Tap_Sound();
    // offer is const, but these two members are references, so the writes reach the variables
    // named in the constructor.
    offer.isSelected = true;
    offer.choice = offer.firstChoice + option;
    showChoice(options[option]);
    // The default delay of 0.5 seconds leaves room for the 0.2 second squeeze in showChoice.
    after(offer.closeDelay, &MiniGamePopup::ViewZoomInAtPoint);
}

void ChoosePopup::showChoice(Sprite* chosen) { chosen->run(sequence(scaleTo(0.1f, {1, 0.9f}), scaleTo(0.1f, 1))); }
