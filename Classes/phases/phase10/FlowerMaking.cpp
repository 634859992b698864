/*
 * Plays a puzzle in which a flower drops its five pieces into a tray and the player drags them
 * back. Each piece has two sprites, one on the flower and one loose in the tray, and only their
 * opacity and position change as it falls, is dragged and is put back. The fifth piece sets
 * isFlowerDone and closes the popup.
 */
#include "phases/phase10/FlowerMaking.h"

#include "shell/HintAnimation.h"

namespace {

using Places = std::array<Vec2, 5>;

// Indexed by piece, not from left to right: fallOrder starts with piece 2 at x 173 and ends with
// piece 1 at x 578.
constexpr Places traySlots{
    {{371.02f, 197.52f}, {578.68f, 202.51f}, {173.35f, 199.51f}, {268.19f, 197.52f}, {481.84f, 203.51f}}};

// Three groups of petals and two leaves. The lotus has four layers and one leaf; its other leaf never falls.
constexpr int lotus = 4;
constexpr std::array<Places, 4> placesOnFlower{{
    {{{380, 695}, {390, 767}, {326, 737}, {358, 503}, {449, 621}}},
    {{{399, 706}, {361, 770}, {335, 711}, {358, 504}, {448, 619}}},
    {{{318, 713}, {378, 771}, {391, 707}, {357, 502}, {448, 620}}},
    {{{363, 733}, {363, 733}, {363, 732}, {364, 731}, {357, 502}}},
}};

// They fill the tray from left to right.
constexpr std::array fallOrder{2, 3, 0, 4, 1};
constexpr float fallTime = 0.3f;

}  // namespace

void FlowerMaking::init() {
    // Covers the whole fall: it starts after 0.5 s and five pieces take 0.3 s each, which ends at
    // 2 s.
    holdInputFor(2, opening);
    bursts = add(create<ParticleSetup>(), 20);
    hint = add(create<HintAnimation>(), 20);

    createBackground(this, "P10_panel.png");
    addCloseButton({674, 957});
    progress = createProgressBar(this, {391, 875});

    createSprite(this, "P10_FlowerLeaf.png", {410, 502});
    createSprite(this, getFormatedString("P10_FullFlower%d_0.png", WhichFlower), {363, 731});
    createSprite(this, "P10_LeafPart1.png", {358, 502});
    createSprite(this, WhichFlower == lotus ? "P10_FlowerActualPart3_5.png" : "P10_LeafPart2.png", {448, 619});
    createPieces();
    after(0.5f, &FlowerMaking::EntryEffect);
}

void FlowerMaking::createPieces() {
    for (int i = 0; i < pieceCount; ++i) {
        Piece& piece = pieces[i];
        // WhichFlower counts from 1, so the lotus, 4, reads row 3; at() throws for a number
        // outside 1 to 4.
        piece.place = placesOnFlower.at(WhichFlower - 1)[i];
        piece.slot = traySlots[i];
        piece.onFlower = createSprite(this, format("P10_FlowerActualPart{}_{}.png", WhichFlower, i + 1), piece.place);
        piece.loose = createSprite(this, format("P10_FlowerPanelPart{}_{}.png", WhichFlower, i + 1), piece.slot, 5);
        piece.loose->setScale(0.7f);
        piece.loose->setOpacity(0);
    }
}

// Each piece lands as the next one leaves.
void FlowerMaking::EntryEffect() {
    for (int turn = 0; turn < pieceCount; ++turn) {
        const Piece& piece = pieces[fallOrder[turn]];
        const auto land = [loose = piece.loose] { loose->setOpacity(255); };
        // Once faded out, the sprite returns unseen to its place on the flower, so putBack() need
        // only restore its opacity.
        piece.onFlower->run(sequence(wait(turn * fallTime), moveTo(fallTime, piece.slot), fadeOut(0),
                                     place(piece.place), land, SoundAction("Flower Leves Fall Down (NEW).mp3", 0.4f)));
    }
    after(1.2f, &FlowerMaking::PlayHint);
}

void FlowerMaking::PlayHint() {
    // The timer may fire after the player has begun to close the popup.
    if (isClosing()) return;

    playEffect("put the pieces of the flower back.mp3");
    hint->OneWayHintAnimation(0, traySlots[fallOrder.front()], {326, 737}, 2);
}

void FlowerMaking::onTouchesBegan(const Touch& touch) {
    if (pressCloseButton(touch.at)) return Touch_Disable(folding);

    // One that has not landed yet cannot be taken: its fall would hide it on the flower for good.
    for (const Piece& piece : pieces) {
        if (isGone(*piece.loose) || !piece.loose->contains(touch.at)) continue;
        Tap_Sound();
        selected = &piece;
    }
}

void FlowerMaking::onTouchesMoved(const Touch& touch) {
    if (!selected) return;

    hint->HideHint();
    // Stops a glide back to the tray that may still be running, which would pull the piece away
    // from the finger.
    selected->loose->stopAllActions();
    selected->loose->setPosition(touch.at + Vec2{0, 60});
    // The piece fits once its picture covers its place on the flower. Clearing the selection in
    // the same step keeps further moves of this drag from counting it twice.
    if (selected->loose->contains(selected->place)) putBack(*std::exchange(selected, nullptr));
}

void FlowerMaking::onTouchesEnded(const Touch& touch) {
    trace("{}", tracedPoint(touch.at, Digits::whole));
    if (!selected) return;

    // Slightly longer than the 0.5 s glide, so the piece is back in its slot before input returns.
    reholdInputFor(0.6f, settling);
    selected->loose->run(moveTo(0.5f, selected->slot));
}

void FlowerMaking::putBack(const Piece& piece) {
    RandomAprs();
    playEffect(pick({"Flower Leves Put 1.mp3", "Flower Leves Put 2.mp3"}));
    piece.onFlower->setOpacity(255);
    piece.loose->setPosition(offScreen);
    // The count goes up inside this expression, before the check below relies on it: the first
    // piece fills the bar to 20, the fifth to 100.
    progress->run(fillTo(0.2f, 100.f * ++placedCount / pieceCount));
    if (placedCount < pieceCount) return bursts->toolBurst(piece.place, 0.2f, 0.3f);

    isFlowerDone = true;
    bursts->toolBurst(screenCentre, 0.2f, 1);
    after(0.5f, &MiniGamePopup::ViewZoomInAtPoint);
}
