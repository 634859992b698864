/*
 * Shows the chosen shoe with three loose laces and lets the player tie each by tapping it. The
 * pair in WhichShoes selects the pictures and the places of the laces. A touch that misses the
 * close button goes to pull for an unfinished lace under it, and pull ends the game once the last
 * one is tied.
 */
#include "story/phase1/MakeShoes_Popup.h"

#include <algorithm>

namespace {

using LacePlaces = std::array<Vec2, 3>;
constexpr LacePlaces highLaces{{{388, 407}, {390, 562}, {396, 742}}};
constexpr LacePlaces dressShoeLaces{{{387, 297}, {390, 443}, {400, 624}}};
constexpr LacePlaces bootLaces{{{387, 290}, {390, 443}, {400, 627}}};

constexpr int tapsToTie = 2;

// Picture names count from 1, lace and taps from 0: with pair 2, lace 0 after one tap is
// P1_Shoesless2_1_2.png.
std::string lacePicture(int lace, int taps) {
    return format("P1_Shoesless{}_{}_{}.png", WhichShoes, lace + 1, taps + 1);
}

}  // namespace

void MakeShoes_Popup::init() {
    trace(" WhichShoes = {} ", WhichShoes);
    createBackground(this, "ShoesPopup.png");
    addCloseButton(screenCentre + Vec2{310, 410}, 5);
    createSprite(this, format("P1_ShoesBg{}.png", WhichShoes), screenCentre);

    const LacePlaces& places = WhichShoes == 3 ? dressShoeLaces : WhichShoes == 4 ? bootLaces : highLaces;
    for (int i = 0; i < std::ssize(laces); ++i) laces[i] = createSprite(this, lacePicture(i, 0), places[i]);
    hand = createSprite(this, "Common_Indication_Hand.png", places[0] - Vec2{0, 70});
    Start_Vocal("tie the laces properly.mp3");
}

void MakeShoes_Popup::onTouchesBegan(const Touch& touch) {
    if (pressCloseButton(touch.at)) return Touch_Disable(folding);

    for (int i = 0; i < std::ssize(laces); ++i)
        if (laces[i]->contains(touch.at) && ShoesConter[i] < tapsToTie) pull(i);
}

void MakeShoes_Popup::pull(int lace) {
    const int taps = ++ShoesConter[lace];
    playEffect("shoe laces Tap.mp3");
    laces[lace]->setPicture(lacePicture(lace, taps));
    // The hand teaches the first lace and leaves the others to the child.
    if (lace == 0) hand->setPosition(taps == tapsToTie ? offScreen : laces[0]->position() - Vec2{0, 30});
    if (taps == tapsToTie)
        for (int i = 0; i < std::ssize(ShoesConter); ++i) trace(" ShoesConter[{}]={}", i, ShoesConter[i]);

    // onTouchesBegan skips a lace that has reached tapsToTie, so no count passes it and an exact
    // match is enough: {2, 2, 1} gives 2 of 3 and the game goes on.
    const bool allTied = std::ranges::count(ShoesConter, tapsToTie) == std::ssize(laces);
    holdInputFor(allTied ? 0.5f : 0, settling);
    if (!allTied) return;

    isShoesDone = true;
    celebrateAndClose(1);
}
