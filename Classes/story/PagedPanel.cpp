/*
 * Lays out a panel of choices, upright or sideways, and tracks which page shows through the
 * opacity of its two arrows. The items of all pages lie in one list, page after page, on the same
 * places, and those of the hidden page are transparent. The owner passes each touch to `itemAt`,
 * `turnPageAt` and `pressTickAt`, which report what was hit.
 */
#include "story/PagedPanel.h"

constexpr int dimmed = 150;

static Action stretch() { return sequence(scaleTo(0.3f, {1, 1.1f}), scaleTo(0.3f, 1)); }

void PagedPanel::init() {
    const std::vector<Vec2> slots = layout.sideways ? createSidewaysTray(*layout.sideways) : createUprightTray();
    // The dimmed arrow marks the page that shows, here the first; `turnTo` reads the same mark.
    arrowToPage[0]->setOpacity(dimmed);
    if (layout.pages == 1)
        for (Sprite* arrow : arrowToPage) arrow->setOpacity(0);

    for (int page = 0; page < layout.pages; ++page)
        for (const Vec2& slot : slots) {
            // Picture numbers run on over the pages: with four places, the second page starts at
            // picture 5.
            items.push_back(createSprite(this, getFormatedString(layout.pictures, int(items.size()) + 1), slot));
            items.back()->setOpacity(page == 0 ? 255 : 0);
        }

    tick = createSprite(this, "CheckList_right.png", layout.tick);
    tick->setAnchor({0, 0.5f});
}

std::vector<Vec2> PagedPanel::createUprightTray() {
    createSprite(this, "Common_Panel_1.png", {layout.x, screenCentre.y});
    arrowToPage = {createSprite(this, "Common_Up.png", {layout.x, layout.upArrow}),
                   createSprite(this, "Common_Down.png", {layout.x, layout.downArrow})};

    std::vector<Vec2> slots;
    slots.reserve(layout.rows.size());
    for (const float y : layout.rows) slots.emplace_back(layout.x, y);
    return slots;
}

std::vector<Vec2> PagedPanel::createSidewaysTray(const Sideways& sideways) {
    createSprite(this, sideways.tray, sideways.centre);
    arrowToPage = {createSprite(this, "Common_DoublePanel_left.png", sideways.leftArrow),
                   createSprite(this, "Common_DoublePanel_right.png", sideways.rightArrow)};
    arrowToPage[0]->setAnchor({1, 0.5f});
    arrowToPage[1]->setAnchor({0, 0.5f});
    return sideways.slots;
}

bool PagedPanel::hits(const Sprite* part, Vec2 point) const {
    // Parts lie in the panel's own space, so its position is taken off: with the panel slid to
    // {200, 0}, a touch at {900, 500} is tested at {700, 500}.
    return isLit(*part) && part->contains(point - position());
}

std::optional<int> PagedPanel::itemAt(Vec2 point) const {
    for (int i = 0; i < std::ssize(items); ++i)
        if (hits(items[i], point)) return i;
    return {};
}

void PagedPanel::choose(int item) {
    for (Sprite* other : items) {
        other->stopActions(PulseActionTag);
        // A stopped stretch can leave an item at any height up to 1.1, so the scale is put back by
        // hand.
        other->setScale(1);
    }
    items.at(item)->run(forever(stretch()), PulseActionTag);
}

bool PagedPanel::turnPageAt(Vec2 point) {
    // Page 0 is only a fallback here, so the next line still has to test its arrow.
    const size_t page = hits(arrowToPage[1], point) ? 1 : 0;
    if (!hits(arrowToPage[page], point)) return false;

    turnTo(page);
    return true;
}

void PagedPanel::turnTo(size_t page) {
    // That page already shows; running on would shrink and regrow it.
    if (arrowToPage[page]->opacity() == dimmed) return;

    const float time = layout.swapTime;
    arrowToPage[page]->setOpacity(dimmed);
    arrowToPage[1 - page]->setOpacity(255);
    const Action come = sequence(scaleTo(0, 0), together(fadeTo(time, 255), scaleTo(time, 1)));
    // The scale goes back to 1 once the item is transparent, so a hidden item is at full size
    // again.
    const Action go = sequence(together(fadeTo(time, 0), scaleTo(time, 0)), scaleTo(0, 1));
    // The integer division splits the list in half: of 8 items, 0 to 3 give page 0 and 4 to 7 give
    // page 1.
    for (size_t i = 0; i < items.size(); ++i) items[i]->run(2 * i / items.size() == page ? come : go);
}

bool PagedPanel::pressTickAt(Vec2 point) {
    if (!hits(tick, point)) return false;

    tick->run(stretch());
    return true;
}
