/*
 * Shows the violin close up with four pegs to be turned until each is tuned. init builds every peg
 * from a grip, a coil, a string and a pointing hand, all tied together by the peg's number and
 * state. A touch on a grip advances that state and changes the three pictures with it. Once all
 * the pegs are tuned, isViolinDone is set and the popup closes by a timer; the close button leaves
 * it unset.
 */
#include "phases/phase9/ViolinPopup.h"

#include <algorithm>

namespace {

constexpr struct {
    Vec2 grip, coil, string;
} places[] = {
    {{286, 700}, {349, 729}, {342, 385}},
    {{274, 599}, {383, 601}, {410, 334}},
    {{485, 647}, {417, 682}, {368, 359}},
    {{506, 547}, {347, 575}, {431, 303}},
};

// From back to front: the grips and coils lie behind the violin's body and the strings over it.
enum Depth { gripZ = 1, coilZ, bodyZ, stringZ };

std::string pegPicture(const char* part, int number, int state) {
    // Peg 2, fully tuned, has the grip picture P9_vp_peg_2_3.png.
    return format("P9_vp_{}_{}_{}.png", part, number, state);
}

}  // namespace

void ViolinPopup::init() {
    DinnerPopup::init();
    isViolinDone = false;
    createSprite(this, "P9_panel.png", screenCentre);
    addCloseButton({706, 910});

    const auto createPart = [this](std::string_view picture, Vec2 position, int z) {
        Sprite* part = createSprite(this, picture, position, z);
        part->setScale(0.9f);
        return part;
    };
    createPart("P9_popup_violin.png", {384, 505}, bodyZ);
    for (int number = 1; const auto& place : places) {
        pegs.push_back({.number = number,
                        .grip = createPart(pegPicture("peg", number, slack), place.grip, gripZ),
                        .coil = createPart(pegPicture("pegString", number, slack), place.coil, coilZ),
                        .string = createPart(pegPicture("String", number, slack), place.string, stringZ),
                        .hand = createHand()});
        ++number;
    }
    createSprite(this, "P9_panel_1.png", screenCentre, 100);
    after(0.7f, &ViolinPopup::showHint);
}

// A hand points at each peg from its own side. The pegs on a side are a hand's height apart, so the hands are drawn
// smaller here, or each would lie over the peg below.
void ViolinPopup::showHint() {
    constexpr float handSize = 0.7f;
    Start_Vocal("twist and tighten the strings.mp3", 1.5f);
    for (const Peg& peg : pegs) {
        // Touches may come in before the hint does, so a peg turned in the meantime gets no hand.
        if (peg.state != slack) continue;

        // A negative width mirrors the hand for the pegs on the left. The pulse below scales by
        // the same pair, or it would flip the hand back.
        const float side = peg.grip->x() < screenCentre.x ? -1 : 1;
        const Vec2 facing{side * handSize, handSize};
        peg.hand->setPosition(peg.grip->position() + Vec2{30 * side, 0});
        peg.hand->setOpacity(0);
        peg.hand->run(sequence(wait(1), fadeIn(1)));
        peg.hand->run(forever(sequence(scaleTo(0.2f, facing * 0.9f), scaleTo(0.2f, facing))));
    }
}

void ViolinPopup::onTouchesBegan(const Touch& touch) {
    if (isTouch()) return;

    for (Peg& peg : pegs)
        if (peg.state < tuned && peg.grip->contains(touch.at)) turn(peg);

    // Asked after the turning, so the touch that tunes the last peg also ends the game. It comes
    // before the close button, which can then no longer cut the ending short.
    if (std::ranges::all_of(pegs, [](const Peg& peg) { return peg.state == tuned; })) {
        // Ten seconds outlast the 2.1 until the popup closes, so the ending cannot be started
        // twice.
        HoldTouchOff(10, ending);
        isViolinDone = true;
        bursts->toolBurst(screenCentre, 0.3f, 1);
        after(2.1f, &MiniGamePopup::ViewZoomInAtPoint);
    } else if (pressCloseButton(touch.at)) {
        HoldTouchOff(10, closingHold);
        Touch_Disable(folding);
    }
}

void ViolinPopup::turn(Peg& peg) {
    peg.hand->stopAllActions();
    peg.hand->setPosition(offScreen);
    playEffect(format("Violin Key Nob Move {}.mp3", randomInt(1, 3)));
    // A short pause, so that a quick double tap does not race through both turns.
    HoldTouchOff(0.1f, pegHold);

    // Goes from 1 to 2 to 3, and must come before the pictures, which are named after it. The
    // caller stops at tuned, as there is no turn beyond it.
    ++peg.state;
    peg.grip->setPicture(pegPicture("peg", peg.number, peg.state));
    peg.coil->setPicture(pegPicture("pegString", peg.number, peg.state));
    peg.string->setPicture(pegPicture("String", peg.number, peg.state));
}
