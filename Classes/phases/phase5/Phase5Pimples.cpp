/*
 * Lets her pimples be found with the magnifying glass and squeezed in an enlarged view. Holding
 * the glass over a pimple puts the tool away and opens the lens there, and from then on touches go
 * to the lens until it closes. The scale of the lens is its state: 0 is closed, 1 is open, and
 * anything between is in motion. The pimple it was opened for is remembered, so that squeezing
 * clears the right one.
 */
#include "phases/phase5/Phase5.h"

#include <algorithm>

constexpr std::array<Vec2, 4> pimplePlaces{{{354, 416}, {509, 339}, {579, 473}, {515, 635}}};
constexpr Vec2 fingerToGlass{-66, 63};
constexpr Vec2 lensCentre{190, 317}, lensSize{380, 380};

void Phase5::createPimples() {
    for (size_t i = 0; i < pimple.size(); ++i) pimple[i] = addMark("P5_pimple.png", pimplePlaces[i], 100);
}

void Phase5::createMagnifireView() {
    magnifier = createSprite(this, "P5_magnifyer_popup.png", screenCentre);
    // The anchor is the centre of the glass, so the lens grows out of the pimple it is placed on.
    // Without a texture there is no size to divide by.
    if (magnifier->texture()) magnifier->setAnchor(lensCentre / magnifier->size());
    magnifier->setScale(0);

    createSprite(magnifier, "P5_Mbg.png", lensCentre, -1)->setScale(3);
    magnifierPimple = createSprite(magnifier, "P5_pimple.png", lensCentre);
    magnifierPimple->setScale(2);
    createSprite(magnifier, "P5_mp_Hand_1.png", {107, 340})
        ->run(forever(sequence(frames(0.8f, {"P5_mp_Hand_1.png"}), frames(0.4f, {"P5_mp_Hand_2.png"}))));
    magnifierClose = createSprite(magnifier, "Common_Close.png", {334, 482});
}

void Phase5::searchForPimple(Vec2 finger) {
    // The glass lies up and to the left of the finger: at (420, 353) it is over (354, 416), the
    // first pimple.
    for (Sprite* spot : pimple)
        if (isLit(*spot) && spot->contains(finger + fingerToGlass)) return openLens(spot);
}

void Phase5::openLens(Sprite* over) {
    hints.clear();
    carrier.settle();
    HoldTouchOff(1, lensHold);
    carrier.twin(magnifyingGlass)->setPosition(offScreen);
    carrier.returnIcon(magnifyingGlass, 0.5f);

    magnified = over;
    magnifierPimple->setPicture("P5_pimple.png");
    magnifier->setPosition(over->position());
    magnifier->run(scaleTo(0.5f, 1));
    playSFX("pop up Window open.mp3");
}

void Phase5::touchLens(const Touch& touch) {
    const bool isOnLens = Rect::centredOn(magnifier->position(), lensSize).contains(touch.at);
    // A touch anywhere on the lens squeezes, except on the close button, which like a touch beside
    // the lens closes it.
    if (isOnLens && !magnifierClose->contains(magnifier->fromScreen(touch.onScreen))) return squeezePimple();

    Tap_Sound();
    closeLens();
}

void Phase5::squeezePimple() {
    PainExp();
    playSFX("Pimple push.mp3");
    HoldTouchOff(2, lensHold);
    magnified->setOpacity(0);
    magnifierPimple->run(frames(0.2f, numbered("P5_mp_pimpleAnim_%d.png", 1, 4)));
    // Waiting, shrinking and waiting again take 2 seconds, as long as touches are held off above.
    magnifier->run(sequence(wait(1), sound("pop up Window close.mp3"), scaleTo(0.5f, 0), wait(0.5f), &Phase5::showUI));
    bursts->toolBurst(magnified->position(), 0.8f, 0.7f);
    if (!allGone(pimple)) return;

    completeTask(magnifyingGlass);
    after(1, [this] { playSound("my face is so clean.mp3"); });
    after(1, &Phase5::ToolDone);
}

void Phase5::closeLens() {
    showUI();
    HoldTouchOff(1, lensHold);
    playSFX("pop up Window close.mp3");
    magnifier->run(scaleTo(0.5f, 0));
}

bool Phase5::dismissPopup() {
    // A lens that is still growing or shrinking counts as not open and is not dismissed.
    if (!isLensOpen()) return false;

    closeLens();
    return true;
}
