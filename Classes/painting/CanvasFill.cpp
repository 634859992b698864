/*
 * Fills a region of one colour by rows: a seed pixel grows left and right into a span, and each
 * span popped from the stack seeds the rows below and above it until none is left. start has to
 * come first, since the stack takes no span while its limit is 0, and the caller uploads the page
 * afterwards.
 */
#include "painting/CanvasFill.h"

void CanvasFill::pour(Vec2 at, Color colour) {
    if (at.x >= 0 && at.y >= 0 && page.isOnPaper(int(at.x), int(at.y)) && rangeStack.checkStack())
        floodFillTexture(at, colour);
    while (!rangeStack.checkStack()) spreadFrom(rangeStack.popRange(), colour);
}

void CanvasFill::floodFillTexture(Vec2 canvasPoint, Color colour) {
    const int x = int(canvasPoint.x), y = int(canvasPoint.y);
    // Taken before the first write, as isUnvisited compares the whole region with it.
    targetColor = page.pixel(x, y);
    // Lines, and what is as dark as them, never fill; nor does a region that already has the colour.
    if (isDarkerThan(targetColor, 9) || checkPixel(colour, targetColor)) return;

    prepareFill();
    linearFillFromX(x, y, colour);
}

void CanvasFill::prepareFill() {
    rangeStack.resetStack();
    visitedMap.assign(size_t(CanvasPage::PlaneColumns) * page.rows(), 0);
}

void CanvasFill::writeFill(int x, int y, Color colour) {
    page.paint(x, y, erasing ? Color{255, 255, 255, 0} : colour.withAlpha(255 - page.shadeAt(x, y)));
    // Erasing writes white, which still matches a white target, so there this mark alone ends the
    // fill.
    visitedMap[CanvasPage::index(x, y)] = 1;
}

void CanvasFill::linearFillFromX(int x, int y, Color colour) {
    const CanvasPage::Paper& paper = page.paperArea();
    writeFill(x, y, colour);
    int startX = x;
    while (startX - 1 >= paper.left && isUnvisited(startX - 1, y)) writeFill(--startX, y, colour);

    int endX = x;
    writeFill(x, y, colour);
    while (endX + 1 < paper.right && isUnvisited(endX + 1, y)) writeFill(++endX, y, colour);

    rangeStack.pushRange({startX, endX, y});
}

void CanvasFill::spreadFrom(FillRange range, std::optional<Color> colour) {
    const CanvasPage::Paper& paper = page.paperArea();
    for (int x = range.startX; x <= range.endX; ++x) {
        const int below = range.y - 1, above = range.y + 1;
        if (below >= paper.bottom && isUnvisited(x, below) && colour) linearFillFromX(x, below, *colour);
        if (above < paper.top && isUnvisited(x, above) && colour) linearFillFromX(x, above, *colour);
    }
}

bool CanvasFill::spreadLeftOver() {
    int popped = 0;
    // Without a colour the spans are only dropped, and nothing is painted.
    for (; popped < spansPerFrame && !rangeStack.checkStack(); ++popped) spreadFrom(rangeStack.popRange(), {});
    return popped > 0;
}
