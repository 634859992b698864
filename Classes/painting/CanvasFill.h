#pragma once

#include "painting/CanvasPage.h"

// One span of a flood fill: a row from startX to endX, both included.
struct FillRange {
    int startX = 0, endX = 0, y = 0;
};

// The spans still to be looked at, last in first out. It holds at most one span a pixel, which no fill can pass: every
// push follows a span that has just marked at least one pixel, and a pixel is marked once a fill. It grows as a fill
// needs it, since even the largest region takes only a few spans a row.
struct FillRangeStack {
    std::vector<FillRange> storage;
    size_t limit = 0;

    void initStack(size_t count) { storage.clear(), limit = count; }
    void freeStack() { storage = {}, limit = 0; }
    bool checkStack() const { return storage.empty(); }
    void resetStack() { storage.clear(); }
    void pushRange(FillRange range) {
        if (check(storage.size() < limit, "the fill's stack is full")) storage.push_back(range);
    }
    FillRange popRange() {
        if (!check(!storage.empty(), "the fill's stack is empty")) return {};
        const FillRange range = storage.back();
        storage.pop_back();
        return range;
    }
};

// The canvas's flood fill: whole rows at a time, with the rows still to be looked at kept on a stack, so that the
// largest region is filled in one call without recursion and the texture goes to the GPU once. It keeps to the paper.
class CanvasFill {
public:
    explicit CanvasFill(CanvasPage& page) : page(page) {}

    // For a page of so many pixels.
    void start(size_t pixels) { rangeStack.initStack(pixels), spansPerFrame = 10; }
    // Fills the region of a point of the page with the colour, unless the point is off the paper.
    void pour(Vec2 at, Color colour);
    // Looks at a frame's share of spans left over, and says whether there were any. There never are, since a fill
    // finishes within its own call.
    bool spreadLeftOver();

    bool erasing = false;  // nothing turns it on yet

private:
    void floodFillTexture(Vec2 canvasPoint, Color colour);
    void prepareFill();
    void linearFillFromX(int x, int y, Color colour);
    bool checkPixel(Color pixel, Color target) const { return sameColour(pixel, target); }
    void writeFill(int x, int y, Color colour);
    bool isUnvisited(int x, int y) const {
        return !visitedMap[CanvasPage::index(x, y)] && checkPixel(page.pixel(x, y), targetColor);
    }
    // Looks above and below a span; with a colour, fills what matches.
    void spreadFrom(FillRange range, std::optional<Color> colour);

    CanvasPage& page;
    FillRangeStack rangeStack;
    std::vector<uint8_t> visitedMap;  // where this fill has been, from the first fill on
    Color targetColor;
    int spansPerFrame = 10;
};
