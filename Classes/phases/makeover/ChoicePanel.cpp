/*
 * Builds a tray whose ten choices share five places, one page lying over the other. All its pieces
 * are made at a waiting offset, and isOut tells from the tray's x whether it has come in. Opacity
 * carries the state: the button of the page on show is dimmed, and the items of the other page are
 * faded out.
 */
#include "phases/makeover/ChoicePanel.h"

constexpr int dimmed = 150;

Action stretchPulse() { return sequence(scaleTo(0.3f, {1, 1.1f}), scaleTo(0.3f, 1)); }

ChoicePanel::Layout ChoicePanel::upright(const char* itemPictures, float topSlot, Piece ok, int z) {
    // Slots run downwards 110 apart: a top slot of 700 gives 700, 590, 480, 370 and 260.
    const auto slot = [&](float row) { return Vec2{100, topSlot - 110 * row}; };
    return {.tray = {"Common_Panel_1.png", {100, 512}},
            .pageButtons = {{{"Common_Up.png", {100, 863.46f}}, {"Common_Down.png", {100, 164.55f}}}},
            .ok = ok,
            .itemPictures = itemPictures,
            .slots = {slot(0), slot(1), slot(2), slot(3), slot(4)},
            .z = z};
}

void ChoicePanel::build(Node* parent, const Layout& layout, Vec2 waiting) {
    const auto addPiece = [&](const Piece& piece) {
        Sprite* sprite = createSprite(parent, piece.picture, piece.at + waiting, layout.z);
        sprite->setAnchor(piece.anchor);
        return sprite;
    };
    tray = addPiece(layout.tray);
    pageButtons = {addPiece(layout.pageButtons[0]), addPiece(layout.pageButtons[1])};
    pageButtons[0]->setOpacity(dimmed);

    for (int i = 0; i < itemCount; ++i) {
        // Item 7 gets picture 8 and slot 2, the same place as item 2 of the first page.
        items[i] = addPiece({getFormatedString(layout.itemPictures, i + 1).c_str(), layout.slots[i % pageSize]});
        if (i >= pageSize) items[i]->setOpacity(0);
    }
    ok = addPiece(layout.ok);
}

std::vector<Sprite*> ChoicePanel::sprites() const {
    std::vector<Sprite*> all{tray, pageButtons[0], pageButtons[1], ok};
    all.insert(all.end(), items.begin(), items.end());
    return all;
}

void ChoicePanel::showPage(int page) {
    pageButtons[page]->setOpacity(dimmed);
    pageButtons[1 - page]->setOpacity(255);

    const Action growIn = sequence(scaleTo(0, 0), together(fadeIn(0.5f), scaleTo(0.5f, 1)));
    // The last step restores full scale while the item is invisible, so only opacity keeps it
    // hidden.
    const Action shrinkAway = sequence(together(fadeOut(0.5f), scaleTo(0.5f, 0)), scaleTo(0, 1));
    for (int i = 0; i < itemCount; ++i) items[i]->run(i / pageSize == page ? growIn : shrinkAway);
}

bool ChoicePanel::choose(int item) {
    if (std::exchange(chosen, item) == item) return false;

    // A pulse stopped halfway would leave its item stretched, hence the reset to scale 1.
    for (Sprite* other : items) {
        other->stopAllActions();
        other->setScale(1);
    }
    items[item]->run(forever(stretchPulse()));
    return true;
}
