/*
 * Builds the tray's sprites and decides which of them show. The items of every added row exist all
 * the time, and refresh() leaves visible just the shown row's current page, so it must follow any
 * change of row or page. The hit tests only answer with an index or a step; the layer then calls
 * back to change something. A row must have been added before items, arrows or pages are asked
 * for.
 */
#include "story/decor/ItemTray.h"

#include "shell/Factories.h"
#include "shell/Feedback.h"

#include <algorithm>

constexpr int lit = 255, dimmed = 150;

void ItemTray::init() {
    createSprite(this, layout.picture, {screenCentre.x, layout.trayY})->setScale(layout.scale);
    prevArrow = createSprite(this, "Common_DoublePanel_left.png", {120.43f, layout.arrowY});
    // Each arrow hangs by the edge that faces the items, so a larger scale makes it grow outwards.
    prevArrow->setAnchor({1, 0.5f});
    nextArrow = createSprite(this, "Common_DoublePanel_right.png", {643.57f, layout.arrowY});
    nextArrow->setAnchor({0, 0.5f});
    for (Sprite* each : {prevArrow, nextArrow}) each->setScale(layout.scale);
}

void ItemTray::addTabs(Tabs newTabs) {
    tabs = std::move(newTabs);
    for (float x : tabs.x) tabButtons.push_back(createSprite(this, "", {x, tabs.y}));
    // Gives the buttons their pictures before icons are put in the middle of them.
    highlightTab(0);

    if (!*tabs.icons) return;
    for (int number = 1; Sprite * button : tabButtons)
        createSprite(button, getFormatedString(tabs.icons, number++), middleOf(button));
}

std::optional<int> ItemTray::tabAt(Vec2 point) const {
    for (int i = 0; i < std::ssize(tabButtons); ++i)
        if (tabButtons[i]->contains(point - position())) return i;
    return {};
}

void ItemTray::highlightTab(int index) {
    for (int i = 0; i < std::ssize(tabButtons); ++i)
        tabButtons[i]->setPicture(getFormatedString(i == index ? tabs.chosen : tabs.normal, i + 1));
}

void ItemTray::addRow(const Row& row) {
    auto& items = rows.emplace_back(Items{{}, row.scale}).items;
    // Twelve items in the default five slots fill pages 0 and 1 and put two on page 2. A row needs
    // at least one item, because lastPage() reads the last one.
    for (int page = 0; std::ssize(items) < row.count; ++page) {
        for (float x : row.slots[std::min<size_t>(page, row.slots.size() - 1)]) {
            const int number = int(items.size()) + 1;
            if (number > row.count) break;
            items.push_back({createSprite(this, getFormatedString(row.pictures, number), {x, layout.itemY}), page});
        }
    }
    restItems(int(rows.size()) - 1);
    refresh();
}

void ItemTray::showRow(int row) {
    shown = row;
    refresh();
}

std::optional<int> ItemTray::itemAt(Vec2 point) const {
    const auto& items = rows.at(shown).items;
    // Items on different pages can share a slot, so the hidden ones must be passed over.
    for (int i = 0; i < std::ssize(items); ++i)
        if (items[i].sprite->isVisible() && items[i].sprite->contains(point - position())) return i;
    return {};
}

void ItemTray::pulseItem(int row, int index, float swell) {
    // Stops the earlier pulse and resets its size, so pulses never pile up on one item.
    restItems(row);
    item(row, index)->run(forever(pulse(0.5f, rows[row].scale + swell, rows[row].scale)));
}

void ItemTray::restItems(int row) {
    for (const Item& each : rows.at(row).items) {
        each.sprite->stopAllActions();
        each.sprite->setScale(rows[row].scale);
    }
}

std::optional<int> ItemTray::arrowAt(Vec2 point) const {
    // The opacity that refresh() sets is also the arrow's on-off state.
    for (int step : {-1, 1})
        if (arrow(step)->opacity() == lit && arrow(step)->contains(point - position())) return step;
    return {};
}

void ItemTray::setPage(int row, int page) {
    // A step past either end stays on the end page, so callers need not check.
    rows.at(row).page = std::clamp(page, 0, rows[row].lastPage());
    refresh();
}

void ItemTray::refresh() {
    const Items& current = rows.at(shown);
    for (const Items& row : rows)
        for (const Item& each : row.items) each.sprite->setVisible(&row == &current && each.page == row.page);

    prevArrow->setOpacity(current.page > 0 ? lit : dimmed);
    nextArrow->setOpacity(current.page < current.lastPage() ? lit : dimmed);
}
