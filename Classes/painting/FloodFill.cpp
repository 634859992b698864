// The canvas's flood fill: whole rows at a time, with the rows still to be looked at kept on a stack, so that the
// largest region is filled in one call without recursion and the texture goes to the GPU once.
#include "painting/SpriteFloodFill.h"

void SpriteFloodFill::fillFromPoint(Vec2 point, Color colour) {
    sound_vocal();
    if (!canvasTexture) return;

    const Vec2 at = point - position();
    const int x = int(at.x), y = int(at.y);
    if (isOnCanvas(x, y) && isDarkerThan(pixel(x, y), 0)) return;  // on a line

    playEffect("Color fill tap.mp3");
    det_btn_ff = 11;
    if (at.x >= 0 && at.y >= 0 && isOnPaper(x, y) && rangeStack.checkStack()) floodFillTexture(at, colour);
    while (!rangeStack.checkStack()) spreadFrom(rangeStack.popRange(), colour);
    canvasTexture->markDirty();
    upload();
}

void SpriteFloodFill::floodFillTexture(Vec2 canvasPoint, Color colour) {
    const int x = int(canvasPoint.x), y = int(canvasPoint.y);
    targetColor = pixel(x, y);
    // Lines, and what is as dark as them, never fill; nor does a region that already has the colour.
    if (isDarkerThan(targetColor, 9) || checkPixel(colour, targetColor)) return;

    prepareFill();
    linearFillFromX(x, y, colour);
}

void SpriteFloodFill::prepareFill() {
    rangeStack.resetStack();
    visitedMap.assign(size_t(PlaneColumns) * canvasHeight, 0);
}

bool SpriteFloodFill::checkPixel(Color pixel, Color target) const {
    return pixel.r == target.r && pixel.g == target.g && pixel.b == target.b;
}

void SpriteFloodFill::writeFill(int x, int y, Color colour) {
    const Color written = eraseMode ? Color{255, 255, 255, 0} : colour.withAlpha(255 - shadeAt(x, y));
    canvasTexture->setPixelAt({x, y}, written);
    currentPlane[index(x, y)] = written;
    visitedMap[index(x, y)] = 1;
}

void SpriteFloodFill::linearFillFromX(int x, int y, Color colour) {
    const auto matches = [&](int px) { return !visitedMap[index(px, y)] && checkPixel(pixel(px, y), targetColor); };

    writeFill(x, y, colour);
    int startX = x;
    while (startX - 1 >= paper.left && matches(startX - 1)) writeFill(--startX, y, colour);

    int endX = x;
    writeFill(x, y, colour);
    while (endX + 1 < paper.right && matches(endX + 1)) writeFill(++endX, y, colour);

    rangeStack.pushRange({startX, endX, y});
}

void SpriteFloodFill::spreadFrom(FillRange range, std::optional<Color> colour) {
    const auto seeds = [&](int x, int y) { return !visitedMap[index(x, y)] && checkPixel(pixel(x, y), targetColor); };
    for (int x = range.startX; x <= range.endX; ++x) {
        const int below = range.y - 1, above = range.y + 1;
        if (below >= paper.bottom && seeds(x, below) && colour) linearFillFromX(x, below, *colour);
        if (above < paper.top && seeds(x, above) && colour) linearFillFromX(x, above, *colour);
    }
}

// Only ever finds the stack empty, since a fill finishes within its own call.
void SpriteFloodFill::update(float) {
    int popped = 0;
    for (; popped < spansPerFrame && !rangeStack.checkStack(); ++popped) spreadFrom(rangeStack.popRange(), {});
    if (popped == 0) return;
    canvasTexture->markDirty();
    upload();
}
