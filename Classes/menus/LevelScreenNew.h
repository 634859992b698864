#pragma once

#include "menus/MenuLayer.h"

#include <array>

// The map: every level and side game as a thumbnail, six to a page. All are always open, and the page is countLevel,
// so the player comes back to where they left.
class LevelScreenNew : public MenuLayer {
public:
    // Sends something that was being dragged back to its place, and hides it there.
    void Touch_End_MovingSprite(Node* sprite, Vec2 place);

private:
    static constexpr int entryCount = 17;

    void init() override;
    void Create_PlayArea();
    void addHomeButton();
    void MaintainLevel();
    void ScaleZero();

    void onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;
    bool isPressed(const Sprite* arrow, Vec2 point) const;
    // The entry whose thumbnail has settled under the point, or 0.
    int entryAt(Vec2 point) const;
    void turnPage(int step);
    void openEntry(int entry);
    void pressHome();
    void homeNevigate() { goTo("MainScreen"); }

    // The map's lock is the shared gate, held by its pieces: while any holds it, nothing hears a touch, the map
    // included, nor the back key. A piece ends only its own hold; holding the gate for so long takes the new end,
    // whatever that piece had pending.
    void holdGateFor(float seconds, std::string_view piece) { reholdInputFor(seconds, piece); }
    static constexpr std::string_view opening = "opening", leaving = "leaving", moving = "moving";

    Sprite* background = nullptr;  // busy while a page turns
    Sprite *leftArrow = nullptr, *rightArrow = nullptr, *homeButton = nullptr;
    std::array<Sprite*, entryCount> levelThumbs{};
};
