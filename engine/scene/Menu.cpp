/*
 * Turns one finger's path into a button press: coming down picks the item under it, moving changes
 * the pick, and lifting runs the callback of the item picked last.
 */
#include "engine/scene/Menu.h"

namespace engine {

MenuItem::MenuItem(std::string_view normal, std::string_view selected, Callback onTap)
    : Sprite(normal), onTap(std::move(onTap)), normal(normal), selected(selected) {}

void MenuItem::setNormalPicture(std::string_view file) {
    normal = file;
    setPicture(normal);
}

Menu::Menu() {
    setAnchor({0, 0});
    listen(Sense::touch);
}

void Menu::onTouchesBegan(const Touch& touch) {
    select(itemAt(touch.at));
    pressed = selection != nullptr;
}

void Menu::onTouchesMoved(const Touch& touch) {
    // A touch that came down beside the items selects none by sliding onto one.
    if (pressed) select(itemAt(touch.at));
}

void Menu::onTouchesEnded(const Touch&) {
    // Kept aside because clearing the selection comes first, so the item looks normal again before
    // its callback runs.
    MenuItem* chosen = selection;
    select(nullptr);
    if (chosen && chosen->onTap) chosen->onTap();
}

MenuItem* Menu::itemAt(Vec2 point) const {
    for (const Node* node = this; node; node = node->parent())
        if (!enabled || !node->isVisible()) return nullptr;

    MenuItem* topmost = nullptr;
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        // Children come in drawing order, so the last hit is the one drawn on top.
        if (item && item->enabled && item->isVisible() && item->contains(point)) topmost = item;
    }
    return topmost;
}

void Menu::select(MenuItem* item) {
    if (selection) selection->setSelected(false);
    selection = item;
    if (selection) selection->setSelected(true);
}

}  // namespace engine
