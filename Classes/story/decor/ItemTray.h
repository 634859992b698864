#pragma once

#include "shell/Basics.h"

// The tray at the foot of a decorating screen: tabs below, and above them one row of items at a time, in pages between
// two arrows. It stands at its layer's origin. It makes no sound and takes no touch itself: its layer asks it what lies
// under a finger. Tabs, rows, items and pages count from 0, and the pictures' %d from 1.
class ItemTray : public Node {
public:
    struct Layout {
        float trayY, arrowY, itemY;
        const char* picture = "Common_DoublePanel.png";
        float scale = 1;  // of the tray and its arrows
    };
    struct Row {
        const char* pictures;
        int count;
        float scale = 1;
        // The x of each slot, page by page. The last entry serves all later pages too.
        std::vector<std::vector<float>> slots = {{184, 284, 384, 484, 584}};
    };
    struct Tabs {
        const char *normal, *chosen;  // with or without %d
        std::vector<float> x;
        float y;
        const char* icons = "";
    };

    explicit ItemTray(const Layout& layout) : layout(layout) {}

    // The first tab starts highlighted.
    void addTabs(Tabs newTabs);
    Sprite* tab(int index) const { return tabButtons.at(index); }
    std::optional<int> tabAt(Vec2 point) const;
    void highlightTab(int index);

    // The first row starts shown. Each row remembers its page.
    void addRow(const Row& row);
    void showRow(int row);
    int shownRow() const { return shown; }

    Sprite* item(int row, int index) const { return rows.at(row).items.at(index).sprite; }
    // In the page that is shown.
    std::optional<int> itemAt(Vec2 point) const;
    // That item swells and shrinks for ever, and the others of its row rest.
    void pulseItem(int row, int index, float swell = 0.1f);
    void restItems(int row);

    // A step is -1 for the arrow back and 1 for the arrow on. An arrow is dimmed, and cannot be hit, at its end.
    std::optional<int> arrowAt(Vec2 point) const;
    Sprite* arrow(int step) const { return step < 0 ? prevArrow : nextArrow; }
    void turnPage(int step) { setPage(shown, page(shown) + step); }
    int page(int row) const { return rows.at(row).page; }
    void setPage(int row, int page);

private:
    struct Item {
        Sprite* sprite;
        int page;
    };
    struct Items {
        std::vector<Item> items;
        float scale;
        int page = 0;

        int lastPage() const { return items.back().page; }
    };

    void init() override;
    void refresh();

    const Layout layout;
    Tabs tabs{};
    std::vector<Sprite*> tabButtons;
    std::vector<Items> rows;
    int shown = 0;
    Sprite *prevArrow = nullptr, *nextArrow = nullptr;
};
