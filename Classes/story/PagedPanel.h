#pragma once

#include "shell/Kit.h"

// A tall side panel with two pages of things to choose from, an arrow to each page and a tick. It slides as one node,
// and is in its place at position 0. Points are in its parent's space; sounds and locks are left to its owner.
class PagedPanel : public Node {
public:
    // The same, lying along the foot of the screen. The arrows are held by the edge that is nearer the tray.
    struct Sideways {
        const char* tray;
        Vec2 centre, leftArrow, rightArrow;
        std::vector<Vec2> slots;
    };
    struct Layout {
        const char* pictures;  // with %d, from 1
        float x;
        Vec2 tick;  // the middle of its left edge
        std::vector<float> rows{752.6f, 594.86f, 438.12f, 269.4f};
        float upArrow = 863.46f, downArrow = 164.55f;
        float swapTime = 0.5f;                  // for one page to shrink and the other to grow
        std::optional<Sideways> sideways = {};  // in place of x, the rows and the arrows
        int pages = 2;                          // a single page has no arrows
    };
    // How long to leave it alone after a page has been turned.
    static constexpr float turnTime = 0.6f;

    explicit PagedPanel(Layout layout) : layout(std::move(layout)) {}

    // Counting from 0 over both pages; only the page that shows is hit.
    std::optional<int> itemAt(Vec2 point) const;
    // It breathes until another is chosen.
    void choose(int item);

    // True when the point is on the arrow to the other page, which then comes.
    bool turnPageAt(Vec2 point);
    void turnTo(size_t page);
    // True when the point is on the tick, which then bobs.
    bool pressTickAt(Vec2 point);

    std::vector<Sprite*> items;
    std::array<Sprite*, 2> arrowToPage{};
    Sprite* tick = nullptr;

private:
    void init() override;
    // Each gives the places of a page's items.
    std::vector<Vec2> createUprightTray();
    std::vector<Vec2> createSidewaysTray(const Sideways& sideways);
    bool hits(const Sprite* part, Vec2 point) const;

    Layout layout;
};
