/*
 * Lets the player choose one of four place settings and put it together piece by piece. init
 * builds all four as small previews; a choice leads by timers through setPlate, which enlarges the
 * chosen one, to setSubPanel, which drops the pieces onto the tray. After that, touches pick up,
 * move and lay pieces until the last is down and the popup closes. The lock is held through the
 * timed steps so that no touch comes between them. report then hands on the number of a finished
 * setting.
 */
#include "phases/phase9/PlateSelection.h"

namespace {

// A held piece is over all. Placed, the plate lies under the dish's outline and the others over it.
enum Depth { underOutline = 1, overOutline = 3, onTop = 5 };

// Positions are for the setting at full size, with its layer at the origin. Pieces that name no
// depth go over the outline.
struct Place {
    Vec2 target, onTray;
    float turnOnTray = 0;
    int placedZ = overOutline;
};

// The plate, the dish on it, what lies across the top, and then what lies left and right.
constexpr Place fullSetting[] = {
    {{382, 538}, {517, 182}, 0, underOutline},
    {{381, 538}, {219, 183}},
    {{383, 729}, {346, 178}, 90},
    {{192, 479}, {409, 178}},
    {{145, 479}, {605, 180}},
    {{572, 518}, {157, 183}},
    {{616, 491}, {285, 174}},
};
constexpr Place noodleSetting[] = {
    {{378, 535}, {496, 182}, 0, underOutline},
    {{379, 534}, {286, 183}},
    {{378, 736}, {178, 182}, 90},
    {{169, 483}, {368, 180}},
    {{594, 487}, {595, 181}},
};

// Design 3 has five pieces and a layout of its own; the other designs share the one with seven.
std::span<const Place> placesOf(int design) {
    if (design == 3) return noodleSetting;
    return fullSetting;
}

// The depth changes only after the move, so a piece keeps its place above the others while it
// falls.
Action shrinkOnto(Vec2 tray, float turn, float seconds) {
    return sequence(together(moveTo(seconds, tray), scaleTo(seconds, 0.35f), rotateTo(seconds, turn)),
                    ZorderLocal(underOutline));
}

}  // namespace

void PlateSelection::init() {
    DinnerPopup::init();
    // Cleared at the start, so that 0 remains if the popup is closed before the setting is
    // finished.
    PlateNo = 0;
    createSprite(this, "P9_panel.png", screenCentre)->setScale(0.9f);
    addCloseButton({670, 869});
    for (Sprite*& hand : hintHands) hand = createHand();

    progressBar = createProgressBar(this, {395, 813}, 1);
    progressBar->parent()->setOpacity(0);
    bottomPanel = createSprite(this, "P9_panel_bottom.png", {381, 183});
    bottomPanel->setScale(0.95f);
    bottomPanel->setOpacity(0);

    createPlate(1, {252, 345}, {-135, -191});
    createPlate(2, {526, 345}, {139, -191});
    createPlate(3, {526, 661}, {140, 126});
    createPlate(4, {252, 661}, {-134, 126});
}

// The preview is the setting itself, finished and at half its size.
void PlateSelection::createPlate(int number, Vec2 tile, Vec2 preview) {
    // The layer's children are the real pieces, at their targets from the start, so the preview
    // needs no pictures of its own.
    Design design{number, createSprite(this, format("P9_selection_{}.png", number), tile), add(create<Layer>(), 2)};
    design.tile->setOpacity(0);
    design.layer->setPosition(preview);
    design.layer->setScale(0.49f);

    constexpr Vec2 outlines = screenCentre + Vec2{0, 50};
    createSprite(design.layer, format("P9_P{}_shadow_1.png", number), outlines, underOutline);
    createSprite(design.layer, format("P9_P{}_shadow_2.png", number), outlines, overOutline);
    for (const Place& place : placesOf(number)) {
        // The picture's number comes from the place in the list: the third entry of design 2 takes
        // P9_P2_Item_3.png. Reordering the places would give the pieces the wrong targets.
        const std::string picture = format("P9_P{}_Item_{}.png", number, design.pieces.size() + 1);
        design.pieces.push_back({createSprite(design.layer, picture, place.target, onTop), place.target, place.onTray,
                                 place.turnOnTray, place.placedZ});
    }
    // chosen and held point into these vectors, so nothing may be added to them once a setting has
    // been chosen.
    designs.push_back(std::move(design));
}

void PlateSelection::showHint(bool shown) {
    for (Sprite* hand : hintHands) {
        hand->stopAllActions();
        hand->setScale(1);
        hand->setPosition(shown ? Vec2{} : offScreen);
        if (shown) hand->run(forever(pulse(0.2f, 0.9f)));
    }
}

void PlateSelection::onTouchesBegan(const Touch& touch) {
    if (isTouch()) return;

    // Closing comes first, so it works both before and after the choice. chosen then decides
    // whether a touch means a setting or a piece.
    if (pressCloseButton(touch.at)) HoldTouchOff(100, closingHold);
    else if (chosen) pickUpAt(touch.at);
    else chooseAt(touch.at);
}

void PlateSelection::chooseAt(Vec2 point) {
    for (Design& design : designs) {
        if (!design.tile->contains(point)) continue;

        chosen = &design;
        playEffect("Plate Decoration Selection.mp3");
        bursts->ResetParticle(false, design.tile->position(), 0.1f, 0.3f, false);
        // Three seconds outlast the two until setPlate, which takes the same hold again before it
        // can run out.
        HoldTouchOff(3, setting);
        design.tile->run(sequence(scaleTo(0.3f, 0.9f), scaleTo(0.3f, 1)));
        after(2, &PlateSelection::setPlate);
    }
}

// The chosen setting fills the card, and the tray slides in under it.
void PlateSelection::setPlate() {
    HoldTouchOff(5, setting);
    trace("Plate No : {}", chosen->number);
    touchLogCount = 0;
    // The tray starts 1100 to the left of its place at 381, slides past it to 401, swings back to
    // 361 and settles at 381. The moves must add up to 1100, or it would come to rest beside the
    // pieces.
    bottomPanel->setX(bottomPanel->x() - 1100);
    bottomPanel->setOpacity(255);
    bottomPanel->run(
        sequence(moveBy(0.5f, {1120, 0}), sound("Panel Entry.mp3"), moveBy(0.2f, {-40, 0}), moveBy(0.1f, {20, 0})));
    progressBar->parent()->run(fadeIn(1));

    // The chosen layer ends at full size and at the origin. From then on its pieces share the
    // popup's coordinates, so a touch can be compared with them directly.
    for (const Design& design : designs) {
        design.tile->run(scaleTo(1, 0));
        design.layer->run(&design == chosen ? together(scaleTo(1, 1), moveTo(1, {0, 0})) : scaleTo(1, 0));
    }
    after(1, &PlateSelection::setSubPanel);
}

// The pieces fall onto the tray, those of the unseen settings too: together they make the clatter.
void PlateSelection::setSubPanel() {
    playSound("put the things at the right place.mp3");
    HoldTouchOff(1, setting);
    playEffect("plate sparkle.mp3");

    // The count starts again for each design. The pieces set off 0.1 seconds apart, so a seventh
    // starts at 0.6 and lands at 1.1.
    for (const Design& design : designs)
        for (int order = 0; const Piece& piece : design.pieces)
            piece.sprite->run(sequence(wait(0.1f * order++), sound("Plate Decoration Fall Down1.mp3"),
                                       shrinkOnto(piece.onTray, piece.turnOnTray, 0.5f)));
}

void PlateSelection::pickUpAt(Vec2 point) {
    // Laid pieces are passed over, so they cannot be taken up again. Where pieces overlap, the
    // first in the list is taken.
    for (Piece& piece : chosen->pieces) {
        if (piece.isPlaced || !piece.sprite->contains(point)) continue;

        Tap_Sound();
        held = &piece;
        piece.sprite->stopAllActions();  // the last one may still be falling
        // A piece that has reached the tray lies at the low depth, and must be raised to pass over
        // the outline and the laid pieces.
        piece.sprite->setZ(onTop);
        piece.sprite->run(together(scaleTo(0.1f, 1), rotateTo(0.1f, 0)));
        return;
    }
}

void PlateSelection::onTouchesMoved(const Touch& touch) {
    if (!held) return;

    held->sprite->setPosition(touch.at + Vec2{0, 40});
    // The piece snaps in without being let go, once its target is inside a box of 100 by 100
    // around it. held is emptied first, so that lifting the finger afterwards does not send the
    // piece back to the tray.
    if (Rect::centredOn(held->sprite->position(), {100, 100}).contains(held->target)) lay(*std::exchange(held, {}));
}

void PlateSelection::lay(Piece& piece) {
    piece.isPlaced = true;
    HoldTouchOff(0.5f, laying);
    bursts->toolBurst(piece.target, 0.1f, 0.2f);
    maybePraise(3, {"well done.mp3", "great job.mp3", "awesome.mp3"});
    piece.sprite->run(
        sequence(jumpTo(0.4f, piece.target, 50), sound("Spoon, plate & knife put.mp3"), ZorderLocal(piece.placedZ)));

    const int count = int(chosen->pieces.size()), percentEach = 100 / count;
    // placedCount goes up inside this call, so the test below already counts this piece.
    progressBar->run(fillTo(0.4f, float(percentEach * ++placedCount)));
    if (placedCount < count) return;

    trace("View Done......");
    // Keeps touches off through the last burst, until the popup closes a second and a half later.
    HoldTouchOff(100, ending);
    bursts->toolBurst(screenCentre, 0.5f, 1);
    after(1.5f, &MiniGamePopup::ViewZoomInAtPoint);
}

void PlateSelection::onTouchesEnded(const Touch& touch) {
    // A piece still held here was not laid, so it goes back to its own spot on the tray. The hold
    // is a little longer than the 0.45 seconds of its way.
    if (const Piece* piece = std::exchange(held, {})) {
        HoldTouchOff(0.5f, laying);
        piece->sprite->run(shrinkOnto(piece->onTray, piece->turnOnTray, 0.45f));
    }
    DinnerPopup::onTouchesEnded(touch);
}

void PlateSelection::report() {
    // Only a complete setting is reported. One given up halfway leaves PlateNo at 0.
    if (chosen && placedCount == std::ssize(chosen->pieces)) PlateNo = chosen->number;
    trace("Plate Done : {}", PlateNo);
}
