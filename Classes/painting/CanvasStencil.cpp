/*
 * Turns a stencil picture into a grid of colours and answers from it whether a point may be
 * painted. read must fill the plane before it can block anything, setPoint then gives the frame
 * and the sideways offset, and isDrawInside weighs a point against all three.
 */
#include "painting/CanvasStencil.h"

#include "shell/Factories.h"

void CanvasStencil::read(const std::string& file, float scale) {
    // Reading again replaces the earlier stencil, which is found by its tag.
    if (Node* old = layer.childByTag(StencilTag)) old->removeFromParent();
    Sprite* stencil = createSprite(&layer, file, screenCentre);
    stencil->setScale(scale);
    stencil->setTag(StencilTag);
    stencil->setFlippedY(true);

    const Image pixels = drawAndRead(layer, *stencil, designSize, renderTexture);
    renderTexture->setPosition(screenCentre);
    texture = std::make_shared<MutableTexture>();
    if (!pixels.isEmpty())
        texture->initWithData(pixels.pixels.data(), PixelFormat::RGBA8888, unsigned(pixels.width),
                              unsigned(pixels.height), designSize);
    const Rect box = stencil->box();
    constexpr int columns = CanvasPage::PlaneColumns, rows = CanvasPage::PlaneRows;
    plane.assign(size_t(columns) * rows, Color::clear);
    // The box is clipped to the plane, so a picture larger than the screen can't index outside it.
    // Cells beyond the box stay clear.
    for (int y = std::max(0, int(box.y)); y < std::min(rows, int(box.top())); ++y)
        for (int x = std::max(0, int(box.x)); x < std::min(columns, int(box.right())); ++x)
            plane[CanvasPage::index(x, y)] = texture->pixelAt({x, y});

    stencil->setVisible(false);
    renderTexture->setVisible(false);
}

void CanvasStencil::setPoint(Vec2 at, Rect rect) {
    point = at;
    frame = {rect.x + 5 * POSX(), rect.y + 5 * POSX(), rect.width - 10 * POSX(), rect.height - 5 * POSX()};
    if (at.x < 384 || at.x > 384 * POSX()) offsetX = int(at.x - 384 * POSX());
    if (at.y < 512 || at.y > 512 * POSY()) offsetY = int(at.y - 512 * POSY());
}

bool CanvasStencil::isDrawInside(int x, int y) {
    int dx = 0;
    if (frame.contains({x, y})) {
        // This latches: points outside the frame count too from then on, but without the offset.
        active = true;
        dx = offsetX;
    }
    return allows(x - dx, y) && y < frame.top() - 30 * POSY();
}

bool CanvasStencil::allows(int x, int y) const {
    if (x < 0 || y < 0 || x >= CanvasPage::PlaneColumns || y >= CanvasPage::PlaneRows) return false;
    return (plane.empty() || plane[CanvasPage::index(x, y)] == Color::clear) && active;
}
