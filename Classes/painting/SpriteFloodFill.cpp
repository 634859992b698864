/*
 * Turns touches and fill requests into changes to the page's pixels. The fill and touch handlers
 * settle the page first, let the fill or the brush work on it, then upload the result. What one
 * pour leaves unspread is carried on by update, which uploads only when something has spread.
 */
#include "painting/SpriteFloodFill.h"

void SpriteFloodFill::init() {
    praise.rearm();
    tapDelay = 0;
    brush.create();
    brush.setSize(2);
    listen(Sense::touch);
}

void SpriteFloodFill::createTexture(Sprite* background, const char* bgFile, const char* shapeFile) {
    page.create(background, bgFile, shapeFile);
    fill.start(page.pixelCount());
    brush.setColour({255, 50, 50, 255});
}

// Its first frame on the screen shows the page whole, whatever was left of its making.
void SpriteFloodFill::draw(Batch& batch, const Transform& toView) {
    if (!page.isSettled() && isShown(*this)) page.settle();
    Layer::draw(batch, toView);
}

void SpriteFloodFill::Change_Texture(const char*) {
    if (!page.isMade()) return;
    page.settle();
    page.shade();
    brush.putAway();
}

void SpriteFloodFill::fillFromPoint(Vec2 point, Color colour) {
    // Said before any check, so even a tap on a line uses up the compliment.
    sound_vocal();
    if (!page.isMade()) return;
    page.settle();

    // From the parent's space to the canvas's: a tap at {300, 200} on a canvas at {100, 50} means
    // pixel 200, 150.
    const Vec2 at = point - position();
    const int x = int(at.x), y = int(at.y);
    if (page.isOnCanvas(x, y) && isDarkerThan(pixel(x, y), 0)) return;  // on a line

    playEffect("Color fill tap.mp3");
    setDeleteButton(DeleteButton::somethingToClear);
    fill.pour(at, colour);
    page.upload();
}

void SpriteFloodFill::update(float) {
    if (fill.spreadLeftOver()) page.upload();
}

void SpriteFloodFill::onTouchesMoved(const Touch& touch) {
    if (!isBrushing()) return;
    page.settle();
    if (brush.stroke(touch.previous, touch.at)) setDeleteButton(DeleteButton::somethingToClear);
    page.upload();
}

void SpriteFloodFill::onTouchesEnded(const Touch& touch) {
    brush.quiet();
    if (!isBrushing()) return;
    page.settle();
    // A dab with a wholly transparent colour earns no compliment.
    if (brush.dab(touch.at) && brush.colour().a != 0) sound_vocal();
    page.upload();
}

void SpriteFloodFill::ReadStencilData(const std::string& file, float scale, Vec2) {
    stencil.read(file, scale);
    TouchOff();
    restartTimer(tapDelay, &SpriteFloodFill::TouchOn);
}
