#pragma once

#include "phases/phase7/KitchenPopup.h"

// Butter is taken from its dish with a knife and spread on the bread, and lettuce, tomato and onion are laid on it.
// Sets `isSwichDone`, for level 7.
class SandwichPopup : public KitchenPopup {
public:
    // The popup alone, for trying it out.
    static Scene* createScene() { return engine::createScene<SandwichPopup>(); }
    SandwichPopup() : KitchenPopup("Common_popup.png") {}
    void ViewZoomOutAtPoint(Vec2 point) override;

private:
    static constexpr int vegCount = 3;

    void init() override;
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void showHint(int step);
    // The square round the knife's tip, and the square that stands for a sprite.
    static Rect knifeTip(Vec2 finger);
    static Rect area(const Sprite* sprite) { return Rect::centredOn(sprite->position(), {200, 200}); }

    void takeButter();
    void spreadButter();
    void butterSpread();
    void putKnifeBack();
    void pickUpVeg(int veg);
    void placeVeg(int veg);
    void PlayVocal(std::string_view file) { playSound(file); }

    std::array<Sprite*, vegCount> icons{}, ticks{};
    std::array<Sprite*, 2> breads{};
    Sprite *finishedSandwich = nullptr, *spread = nullptr, *butterDish = nullptr;
    Sprite *knife = nullptr, *butterKnife = nullptr;
    std::array<Sprite*, vegCount> vegTargets{}, vegPieces{}, plates{};
    bool knifeDragging = false;
    std::optional<int> draggedVeg;
    int touchLogCount = 0;
};
