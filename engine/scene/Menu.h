#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A button. It acts when a finger that came down on its menu is lifted over it.
class MenuItem : public Sprite {
public:
    MenuItem(std::string_view normal, std::string_view selected, Callback onTap = {});

    void setNormalPicture(std::string_view file);
    void setSelected(bool isSelected) { setPicture(isSelected ? selected : normal); }

    bool enabled = true;
    Callback onTap;

private:
    std::string normal, selected;
};

// Holds items as its children, placed from its own position, and takes the touches that land on them.
class Menu : public Layer {
public:
    Menu();

    bool enabled = true;

private:
    bool swallows(const Touch& touch) const override { return itemAt(touch.at); }
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    MenuItem* itemAt(Vec2 point) const;
    void select(MenuItem* item);

    Handle<MenuItem> selection;
    bool pressed = false;
};

}  // namespace engine
