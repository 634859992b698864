#pragma once

#include "shell/Kit.h"

// A tray of ten choices on two pages, with a button for each page and a tick. What is hidden or dimmed cannot be hit.
class ChoicePanel {
public:
    static constexpr int pageSize = 5, itemCount = 10;

    struct Piece {
        const char* picture;
        Vec2 at, anchor{0.5f, 0.5f};
    };

    struct Layout {
        Piece tray;
        std::array<Piece, 2> pageButtons;
        Piece ok;
        const char* itemPictures;  // with %d, from 1
        std::array<Vec2, pageSize> slots;
        int z;
    };

    // The tall tray at the left edge, where the tools otherwise are.
    static Layout upright(const char* itemPictures, float topSlot, Piece ok, int z);

    void build(Node* parent, const Layout& layout, Vec2 waiting);

    std::vector<Sprite*> sprites() const;
    bool isOut() const { return tray->x() > 0; }

    void showPage(int page);
    // Sets it pulsing. False if it was the chosen one already.
    bool choose(int item);

    std::array<Sprite*, itemCount> items{};
    std::array<Sprite*, 2> pageButtons{};
    Sprite* ok = nullptr;

private:
    Sprite* tray = nullptr;
    std::optional<int> chosen;
};

// Up and back, as the chosen item and the tick do.
Action stretchPulse();
