/*
 * Runs the choice of a flavour and the placing of five pieces on two boards that are built once
 * and reused for each opening. open() tints the cakes and grows the flavour board, choose()
 * shrinks it while the placing board grows, and put() calls finish() once the last piece is in
 * place. pickedPiece links the touches: pressPiece() sets it, drag() and release() do nothing
 * without it, and put(), release() and close() clear it. A delayed ResetPanelItem() brings the bar
 * and knob back after either ending.
 */
#include "phases/phase3/ToppingPopups.h"

#include "phases/phase3/CakeTools.h"

#include <algorithm>

// Entry i of homes and entry i of silhouettes belong to the same piece, whose pictures are
// numbered i + 1, so both lists must keep one order.
const ToppingPopups::Kind ToppingPopups::fruit{
    .name = "fruit",
    .choiceSound = "Cake Decoration Selection.mp3",
    .fallSound = "Cake Decoration Fall Down11.mp3",
    .homes = {{{156, 191}, {247, 196}, {381, 193}, {515, 176}, {614, 210}}},
    .silhouettes = {{{181, 602}, {251, 571}, {373, 534}, {501, 549}, {564, 617}}},
    .opensAfter = 0.3f,
    .resetAfterClosing = 0.3f,
    .resetAfterFinishing = 1.5f,
};

const ToppingPopups::Kind ToppingPopups::cream{
    .name = "cream",
    .choiceSound = "Tap Button.mp3",
    .fallSound = "Cake Decoration Fall Down111.mp3",
    .homes = {{{156, 191}, {247, 196}, {381, 193}, {515, 186}, {614, 210}}},
    .silhouettes = {{{161, 526}, {259, 466}, {373, 426}, {492, 463}, {585, 531}}},
    .opensAfter = 2.3f,
    .resetAfterClosing = 0.5f,
    .resetAfterFinishing = 2.8f,
};

constexpr std::array<Vec2, ToppingPopups::flavourCount> choicePlaces{{{249, 646}, {531, 646}, {251, 316}, {531, 316}}};
// Five pieces carry the knob 5 x 62 = 310, from x 241 to 551, beside a bar that gains 20 percent
// each time. Another pieceCount would need another step.
constexpr Vec2 barPlace{398, 810}, knobStart{241, 815}, knobStep{62, 0};

static Action shutting() { return together(SoundAction("pop up Window close.mp3", 0.68f), scaleTo(0.5f, 0)); }

void ToppingPopups::init() {
    createFlavourPopup();
    createPlacingPopup();
}

ToppingPopups::Board ToppingPopups::createBoard() {
    auto* layer = add(create<Layer>());
    layer->setScale(0);
    createBackground(layer, "PopUp_Bg.png");
    createSprite(layer, "view6_p2popup.png", {384, 541});
    return {layer, createSprite(layer, "Common_Close.png", {707, 920})};
}

void ToppingPopups::createFlavourPopup() {
    flavours = createBoard();
    for (int i = 0; i < flavourCount; ++i) {
        const Vec2 place = choicePlaces[i];
        createSprite(flavours.layer, "view6_cake-selection-button.png", place);
        choiceCakes[i] = createSprite(flavours.layer, "view6_selection_cake.png", place);
        // Pictures count from 1: for fruit and i = 0 this loads view6_fruit-selection-01.png.
        choices[i] = createSprite(flavours.layer, format("view6_{}-selection-0{}.png", kind.name, i + 1), place);
    }
}

void ToppingPopups::createPlacingPopup() {
    placing = createBoard();
    createSprite(placing.layer, "LOS_Progress1.png", barPlace);
    progress = placing.layer->add(create<ProgressBar>("LOS_Progress2.png"));
    progress->setPosition(barPlace);
    progress->setScaleY(1.12f);
    knob = createSprite(placing.layer, "view3_prgbutton.png", knobStart);

    createSprite(placing.layer, "view6_p2stand.png", {384, 417});
    cake = createSprite(placing.layer, "view6_subcake.png", {387, 482});
}

// isActive() is true from this call on, although the flavour board starts to grow only after
// kind.opensAfter.
void ToppingPopups::open(Color tierColor) {
    active = true;
    for (Sprite* sample : choiceCakes) sample->setColor(tierColor);
    cake->setColor(tierColor);

    for (const Board& board : {flavours, placing}) {
        board.layer->stopAllActions();  // it may still be closing from last time
        board.layer->setScale(0);
    }
    flavours.layer->run(
        sequence(wait(kind.opensAfter), together(SoundAction("pop up Window open.mp3", 0.65f), scaleTo(0.5f, 1))));
}

void ToppingPopups::close(float resetAfter) {
    active = false;
    pickedPiece.reset();
    for (const Board& board : {flavours, placing}) {
        // One that opened after this would be dead, and cover the cake for good.
        board.layer->stopAllActions();
        // A board still at scale 0 gets no closing action, and so makes no closing sound.
        if (!board.isShut()) board.layer->run(sequence(wait(0.4f), shutting()));
    }
    after(resetAfter, &ToppingPopups::ResetPanelItem);
}

void ToppingPopups::press(Vec2 onScreen) {
    if (pressCloseButton(flavours, onScreen) || pressCloseButton(placing, onScreen)) return;

    if (placing.isShut()) pressFlavour(flavours.layer->fromScreen(onScreen));
    else pressPiece(placing.layer->fromScreen(onScreen));
}

bool ToppingPopups::pressCloseButton(const Board& board, Vec2 onScreen) {
    // While the button still pulses from an earlier press it is passed over, so one closing is not
    // started twice by a quick second tap.
    if (board.closeButton->isBusy() || !board.closeButton->contains(board.layer->fromScreen(onScreen))) return false;

    TapSound();
    board.closeButton->run(pulse(0.3f, 0.9f));
    close(kind.resetAfterClosing);
    return true;
}

void ToppingPopups::pressFlavour(Vec2 point) {
    // For 0.3 s after a choice the placing board is still at scale 0, so press() keeps sending
    // touches here. Its waiting action is what turns a second choice away.
    if (placing.layer->isBusy()) return;  // one is chosen already

    for (int i = 0; i < flavourCount; ++i)
        if (choices[i]->contains(point)) return choose(i);
}

void ToppingPopups::choose(int index) {
    playEffect(kind.choiceSound);
    // Index 2 becomes flavour 3, the number used in the names of the piece pictures and handed to
    // onFinished.
    flavour = index + 1;
    flavours.layer->run(sequence(wait(0.3f), scaleTo(0.5f, 0)));
    placing.layer->run(sequence(wait(0.3f), together(scaleTo(0.5f, 1), SoundAction("plate sparkle.mp3", 2.01f))));
    dealPieces();
    // The callbacks are called without a test, and an empty std::function throws, so the owner
    // must set them before it passes touches on.
    onFlavourChosen(choicePlaces[index]);
}

// Each starts on its silhouette, to show where it belongs, and then drops to the tray.
void ToppingPopups::dealPieces() {
    for (int i = 0; i < pieceCount; ++i) {
        // Both pointers are null at the first deal. Later they hold the previous round's sprites,
        // which would otherwise pile up on the board.
        for (Sprite* old : {pieces[i].sprite, pieces[i].silhouette})
            if (old) old->removeFromParent();

        const auto picture = [&](const char* role) {
            const std::string file = format("view6_{}{}-0{}_{}.png", role, kind.name, i + 1, flavour);
            return createSprite(placing.layer, file, kind.silhouettes[i]);
        };
        // The whole Piece is replaced, which also sets placed back to false for the new round.
        pieces[i] = {.sprite = picture("use"), .silhouette = picture("dark")};
        // The drops are staggered: piece 0 leaves at 0.5 s, piece 4 at 0.5 + 0.2 x 4 = 1.3 s.
        pieces[i].sprite->run(
            sequence(wait(0.5f + 0.2f * i), together(SoundAction(kind.fallSound, 2.01f), moveTo(0.2f, kind.homes[i]))));
    }
}

void ToppingPopups::pressPiece(Vec2 point) {
    // put() works out the next fill from the bar's present percent. A piece placed while the bar
    // is still moving would start from too low a value, and the bar would end short of 100.
    if (progress->isBusy() || knob->isBusy()) return;

    for (int i = 0; i < pieceCount; ++i) {
        const Piece& piece = pieces[i];
        if (piece.placed || piece.sprite->isBusy() || !piece.sprite->contains(point)) continue;

        Tap_Sound();
        pickedPiece = i;
        return onPiecePicked();
    }
}

void ToppingPopups::drag(Vec2 point) {
    if (!pickedPiece) return;

    Piece& piece = pieces[*pickedPiece];
    piece.sprite->setPosition(point + aboveFinger);
    piece.sprite->setZ(10);
    // The piece snaps in during the drag, as soon as its picture covers the middle of its
    // silhouette; the finger need not lift. put() clears pickedPiece, so the later release() does
    // not send the piece home.
    if (piece.sprite->contains(piece.silhouette->position())) put(piece);
}

void ToppingPopups::release() {
    if (!pickedPiece) return;

    playEffect("Tap Button (2nd panel).mp3");
    pieces[*pickedPiece].sprite->setPosition(kind.homes[*pickedPiece]);
    pickedPiece.reset();
}

void ToppingPopups::put(Piece& piece) {
    playEffect("Cake Decoration put.mp3");
    piece.placed = true;
    pickedPiece.reset();
    piece.sprite->run(jumpTo(0.3f, piece.silhouette->position(), 50));
    progress->run(fillTo(0.8f, progress->percent() + 100.f / pieceCount));
    knob->run(moveBy(1, knobStep));

    onPiecePlaced(piece.silhouette->position());
    if (std::ranges::all_of(pieces, &Piece::placed)) finish();
}

void ToppingPopups::finish() {
    active = false;
    const Action leaving = sequence(wait(1.5f), shutting());
    placing.layer->run(leaving);
    after(float(leaving->duration()), onGone);  // not a step of the popup's, which the next opening would stop
    // The shrinking runs from 1.5 to 2 s. The fruit's bar empties at 1.5 s, as it begins, and the
    // cream's at 2.8 s, when it is over.
    after(kind.resetAfterFinishing, &ToppingPopups::ResetPanelItem);
    onFinished(flavour);
}

void ToppingPopups::ResetPanelItem() {
    // A fill or knob move still running would go on from its own values and overwrite the reset,
    // so both are stopped first.
    progress->stopAllActions();
    progress->setPercent(0);
    knob->stopAllActions();
    knob->setPosition(knobStart);
}
