#pragma once

#include "shell/Basics.h"
#include "shell/NodeStates.h"

// The colours that a tap pours into a region, or that tint the painter's picture.
constexpr std::array<Color, 10> fillColours{{
    {255, 102, 0},
    {50, 50, 255},
    {255, 0, 0},
    {255, 0, 255},
    {10, 176, 205},
    {0, 153, 0},
    {153, 0, 255},
    {255, 255, 0},
    {255, 0, 102},
    {0, 102, 51},
}};

// The tray of the colouring book and of the free painter: three sub-panels (brushes, colours, stickers) shown a page
// at a time between two arrows, and the stickers placed from it, each with a close mark. It stands at its layer's
// origin and takes no touch itself. Sub-panels count from 1, items from 0, and the pictures' %d from 1.
class PaintPanel : public Node {
public:
    enum Panel { brushes = 1, colours = 2, stickers = 3 };
    // Whether the placed stickers show their close marks, so that a tap on one takes it off.
    enum class CloseMarks { hidden, shown };
    static constexpr int FirstStickerTag = 1000, CloseMarkTag = 90000;

    // Where the two screens differ.
    struct Columns {
        std::array<Vec2, 3> origins;  // of each sub-panel's first item
        Vec2 itemAnchor;
        float firstPageScale;  // of the items shown by a reset; a page turn shows them at 1
        int stickerCount;
        // The point that the close-mark test takes, from the touch.
        Vec2 deleteShift;
        bool deletesEveryHit;         // or only the first
        bool turnsStopItems = false;  // a page turn stops what its items were doing, their wobble among it
    };

    PaintPanel(const Columns& columns, Sprite* left, Sprite* right)
        : columns(columns), pageArrowLeft(left), pageArrowRight(right) {}

    Sprite* item(int panel, int i) const { return panelItems[panel - 1].at(i); }
    int itemCount(int panel) const { return panelItemCount[panel - 1]; }
    // Only an item on the page shown can be hit.
    std::optional<int> itemAt(int panel, Vec2 point) const;

    // Hides every item, resets the arrows and shows the first page of that sub-panel, with its pick wobbling.
    void resetPanels(int panel, int pick);
    void nextPage(int panel);
    void previousPage(int panel);
    // The item turns to and fro for ever, and the others of its sub-panel stop.
    void wobble(int panel, int i);

    // A new sticker of that number (from 1) on the layer, on its thumbnail, with a hidden close mark.
    Sprite* placeSticker(Node* layer, int number, Vec2 at);
    // A copy of it, on top of the others, without its turn.
    Sprite* bringToFront(Node* layer, Node* sticker);
    // In tag order, skipping those that are gone.
    std::vector<Node*> placedStickers(const Node* layer) const;
    // The book gives out tags from the first again; the painter never does.
    void removeStickers(Node* layer, bool restartTags);
    void showCloseMarks(const Node* layer, bool shown);
    // Hiding them also settles the button that toggles them.
    void hideCloseMarks(const Node* layer, Sprite* toggle);
    // Removes those whose shown close mark lies under the point, and says how many went.
    int deleteAt(const Node* layer, Vec2 point);
    int nextTag() const { return nextStickerTag; }

private:
    void init() override;
    void place(int panel, int i);
    // Shows or hides an item as its page comes or goes.
    void turn(int panel, int i, bool growing);

    const Columns columns;
    Sprite *pageArrowLeft, *pageArrowRight;
    std::array<std::vector<Sprite*>, 3> panelItems;
    std::array<int, 3> panelPerPage{7, 4, 5}, panelItemCount{13, 10, 0}, panelSpacing{70, 120, 100}, panelPageEnd{};
    int nextStickerTag = FirstStickerTag;
};

// A random landing place for a new sticker, in the middle of the page.
Vec2 stickerLanding();
// The magic brush's colour of the moment: a random light one, opaque.
Color magicColour();
