// The canvas's brush: the bright pixels of a brush picture, stamped along the finger's way on everything but the lines.
#include "painting/SpriteFloodFill.h"

#include "shell/Factories.h"

// The scale has to be set before the read, because stamp works from the tables Get_BrushData fills
// and not from the sprite.
void SpriteFloodFill::setBrushSize(float size) {
    brushSprite->setScale(isIphone ? size * 0.42f : size);
    Get_BrushData();
}

// Read back top down and not flipped, so a stamp is the brush picture upside down.
void SpriteFloodFill::Get_BrushData() {
    const Vec2 size = glm::floor(brushSprite->box().size());
    // With -1 the column loop of stamp doesn't run, so a brush smaller than one pixel either way
    // paints nothing instead of keeping its former shape.
    brushLastColumn = -1;
    if (size.x < 1 || size.y < 1) return;

    brushSprite->setVisible(true);
    const Image footprint = render(*brushSprite, size, brushRenderTexture);
    brushSprite->setVisible(false);
    brushRenderTexture->setPosition(size / 2.f);
    brushRenderTexture->setVisible(false);

    for (int x = 0; x < std::min(footprint.width, BrushCapacity); ++x) {
        ++brushLastColumn;
        // Starting at -1 marks a column without bright pixels, and stamp's loop from -1 to -1 then
        // skips it. Bright rows 3 to 9 give a first row of 3 and a count of 6, so rows 3, 4 and 5
        // are stamped.
        brushRowCount[x] = brushFirstRow[x] = -1;
        for (int y = 0; y < std::min(footprint.height, BrushCapacity); ++y) {
            const Color p = footprint.at(x, y);
            if (p.r > 25 || p.g > 25 || p.b > 25) {
                ++brushRowCount[x];
                if (brushFirstRow[x] == -1) brushFirstRow[x] = y;
            }
            brushPixels[x][y] = p;
        }
    }
}

// Each column runs from its first bright row up to its count of them, which makes a round brush an egg, and the last
// column is left out.
bool SpriteFloodFill::stamp(bool fromTexture) {
    bool changed = false;
    for (int c = 0; c < brushLastColumn; ++c) {
        for (int r = brushFirstRow[c]; r < brushRowCount[c]; ++r) {
            const int px = int(c + stampOrigin.x), py = int(r + stampOrigin.y);
            if (!isOnPaper(px, py)) continue;
            const Color under = fromTexture ? canvasTexture->pixelAt({px, py}) : pixel(px, py);
            if (isDarkerThan(under, 15)) continue;

            Color paint;
            if (rainbowMode) {
                paint = rainbowColors[rainbowIndex].withAlpha(255 - shadeAt(px, py));
            } else {
                if (sameColour(pixel(px, py), brushColor)) continue;
                paint = brushColor;
                if (paint.a != 0) paint.a = uint8_t(255 - shadeAt(px, py));
                if (eraseMode) paint.a = 0;
                // Set for the plain colour only, so rainbow stamps trigger neither det_btn_ff nor
                // sound_vocal in the touch methods.
                changed = true;
            }
            currentPlane[index(px, py)] = paint;
            canvasTexture->setPixelAt({px, py}, paint);
        }
    }
    return changed;
}

void SpriteFloodFill::onTouchesBegan(const Touch& touch) {
    touchPoint = touch.at;
    if (!drawingEnabled || isPaintImage || photo_fream_true) strokeFrom = strokeTo = touchPoint;
}

void SpriteFloodFill::onTouchesMoved(const Touch& touch) {
    touchPoint = touch.at;
    strokeFrom = touch.previous;
    if (Selected_Section != 2 || !drawingEnabled || !canvasTexture) return;

    strokeTo = touchPoint;
    const float distance = glm::distance(strokeFrom, strokeTo);
    const Vec2 halfBrush = brushSprite->box().size() / 2.f;
    // Also keeps zero out of the division by distance below. A move of 10 points stamps at 0, 3, 6
    // and 9, or at every point on an iPhone; the end itself is left to the next move or to
    // onTouchesEnded.
    if (distance > 1) {
        for (int i = 0; i < int(distance); i += isIphone ? 1 : 3) {
            if (i % 10 == 0 && ++rainbowIndex > 1190) rainbowIndex = 1;
            // A small square from the finger up and to the right, as long as it touches the page.
            const Rect finger{touchPoint.x, touchPoint.y, 5 * POSX(), 5 * POSY()};
            if (!paintSoundPlaying && finger.intersects(pictureRect)) {
                paintSoundId = playEffect("Color paint.mp3");
                paintSoundPlaying = true;
                after(0.4f, &SpriteFloodFill::ChotliSFXManage);
            }
            // Stamps are placed by their lower left corner, so half the brush is taken off: with a
            // brush 40 wide, x 103 on the path gives 83.
            stampOrigin = strokeFrom + (strokeTo - strokeFrom) * (float(i) / distance) - halfBrush;
            if (stamp(false)) det_btn_ff = 11;
        }
        strokeFrom = strokeTo;
    }
    upload();
}

void SpriteFloodFill::onTouchesEnded(const Touch& touch) {
    touchPoint = touch.at;
    // Before the checks, so the sound stops even if drawing was switched off during the stroke.
    stopEffect(paintSoundId);
    if (Selected_Section != 2 || !drawingEnabled || !canvasTexture) return;

    stampOrigin = touchPoint - brushSprite->box().size() / 2.f;
    // stamp comes first in the condition because it must paint whatever the colour; a clear brush
    // only goes without the sound.
    if (stamp(true) && brushColor.a != 0) sound_vocal();
    upload();
    rainbowIndex += 3;
    if (rainbowIndex > 1190) rainbowIndex = 1;
}

void SpriteFloodFill::ReadStencilData(const std::string& file, float scale, Vec2) {
    if (Node* old = childByTag(StencilTag)) old->removeFromParent();
    Sprite* stencil = createSprite(this, file, screenCentre);
    stencil->setScale(scale);
    stencil->setTag(StencilTag);
    stencil->setFlippedY(true);

    const Image pixels = render(*stencil, designSize, stencilRenderTexture);
    stencilRenderTexture->setPosition(screenCentre);
    stencilTexture = std::make_shared<MutableTexture>();
    if (!pixels.isEmpty())
        stencilTexture->initWithData(pixels.pixels.data(), PixelFormat::RGBA8888, unsigned(pixels.width),
                                     unsigned(pixels.height), renderSize);
    const Rect box = stencil->box();
    // Clear everywhere first, since checkStencilCondition reads clear as open and only the
    // stencil's own box is copied. The loop bounds clip that box to the plane: one starting at y
    // -20 is read from row 0.
    stencilPlane.assign(size_t(PlaneColumns) * PlaneRows, Color::clear);
    for (int y = std::max(0, int(box.y)); y < std::min(PlaneRows, int(box.top())); ++y)
        for (int x = std::max(0, int(box.x)); x < std::min(PlaneColumns, int(box.right())); ++x)
            stencilPlane[index(x, y)] = stencilTexture->pixelAt({x, y});

    // Hidden but kept in the tree, where the next call finds it by its tag and removes it.
    stencil->setVisible(false);
    stencilRenderTexture->setVisible(false);
    TouchOff();
    restartTimer(tapDelay, &SpriteFloodFill::TouchOn);
}

void SpriteFloodFill::setStencilPoint(Vec2 point, Rect rect) {
    stencilPoint = point;
    // Five units come off the left, the right and the bottom, while the top edge stays: y + 5 and
    // height - 5 end where the rect did.
    stencilRect = {rect.x + 5 * POSX(), rect.y + 5 * POSX(), rect.width - 10 * POSX(), rect.height - 5 * POSX()};
    if (point.x < 384 || point.x > 384 * POSX()) stencilOffsetX = int(point.x - 384 * POSX());
    if (point.y < 512 || point.y > 512 * POSY()) stencilOffsetY = int(point.y - 512 * POSY());
}

bool SpriteFloodFill::isDrawInsideStencil(int x, int y) {
    int dx = 0;
    // Inside the rect the point is moved back to where the stencil was read: with an offset of 16,
    // x 200 looks up column 184. Hitting the rect also sets stencilActive, without which
    // checkStencilCondition refuses every point.
    if (stencilRect.contains({x, y})) {
        stencilActive = true;
        dx = stencilOffsetX;
    }
    return checkStencilCondition(x - dx, y) && y < stencilRect.top() - 30 * POSY();
}

// Painting is allowed where the stencil picture is wholly clear.
bool SpriteFloodFill::checkStencilCondition(int x, int y) const {
    if (x < 0 || y < 0 || x >= PlaneColumns || y >= PlaneRows) return false;
    return (stencilPlane.empty() || stencilPlane[index(x, y)] == Color::clear) && stencilActive;
}
