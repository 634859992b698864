/*
 * Paints with a picture of a brush: its pixels are read back at each change of size into a first
 * row and a count per column, and strokes and dabs put that footprint on the page in a plain or a
 * rainbow colour. create has to come first, then setSize, since a brush whose footprint was not
 * read paints nothing. The paint goes to the page's plane and texture, and the caller has to send
 * it on with the page's upload.
 */
#include "painting/CanvasBrush.h"

#include "shell/Factories.h"

void CanvasBrush::create() {
    sprite = createSprite(&layer, "Pencil_Brush.png", {0, 0}, 10);
    sprite->setScale(0.8f);
    sprite->setAnchor({0, 0});
    sprite->setVisible(false);
    rainbowIndex = 1;
    setMultiColor();
}

// Twelve bands of a hundred steps each, from red round to teal.
void CanvasBrush::setMultiColor() {
    // v runs from 2 to 200, so up climbs from 27 to 225 and down falls from 223 to 25, and every
    // channel fits a byte. Band 0 ends at {225, 25, 25} and band 1 goes on at {225, 27, 25}.
    for (int band = 0; band < 12; ++band) {
        for (int i = 1; i <= 100; ++i) {
            const int v = 2 * i, up = v + 25, down = 225 - v;
            const std::array<std::array<int, 3>, 12> bands{{{up, 25, 25},
                                                            {225, up, 25},
                                                            {225, 225, up},
                                                            {down, 225, 225},
                                                            {25, down, 225},
                                                            {25, 25, down},
                                                            {up, up, 25},
                                                            {225, 255 - v, up},
                                                            {down, i + 25, 225},
                                                            {25, down, down},
                                                            {25, up, up},
                                                            {25, down, down}}};
            const auto [r, g, b] = bands[band];
            // Slots 1 to 1200 are filled and slot 0 stays unset, which is why the rainbow starts
            // and wraps at 1.
            rainbowColors[100 * band + i] = {uint8_t(r), uint8_t(g), uint8_t(b), 255};
        }
    }
}

void CanvasBrush::setSize(float size) {
    sprite->setScale(isIphone ? size * 0.42f : size);
    Get_BrushData();
}

// Read back top down and not flipped, so a stamp is the brush picture upside down.
void CanvasBrush::Get_BrushData() {
    const Vec2 size = glm::floor(sprite->box().size());
    brushLastColumn = -1;
    if (size.x < 1 || size.y < 1) return;

    sprite->setVisible(true);
    const Image footprint = drawAndRead(layer, *sprite, size, footprintTexture);
    sprite->setVisible(false);
    footprintTexture->setPosition(size / 2.f);
    footprintTexture->setVisible(false);

    for (int x = 0; x < std::min(footprint.width, BrushCapacity); ++x) {
        ++brushLastColumn;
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
bool CanvasBrush::stamp(Vec2 origin, bool fromTexture) {
    bool changed = false;
    for (int c = 0; c < brushLastColumn; ++c) {
        for (int r = brushFirstRow[c]; r < brushRowCount[c]; ++r) {
            const int px = int(c + origin.x), py = int(r + origin.y);
            if (!page.isOnPaper(px, py)) continue;
            const Color under = fromTexture ? page.shown(px, py) : page.pixel(px, py);
            if (isDarkerThan(under, 15)) continue;

            Color paint;
            if (rainbow) {
                paint = rainbowColors[rainbowIndex].withAlpha(255 - page.shadeAt(px, py));
            } else {
                // Overlapping stamps meet their own paint here and pass over it, so it isn't
                // counted as a change.
                if (sameColour(page.pixel(px, py), brushColor)) continue;
                paint = brushColor;
                // A shade of 55 gives an alpha of 200, and an unshaded page gives 255. A brush
                // colour of alpha 0 stays clear.
                if (paint.a != 0) paint.a = uint8_t(255 - page.shadeAt(px, py));
                if (erasing) paint.a = 0;
                changed = true;
            }
            page.paint(px, py, paint);
        }
    }
    return changed;
}

bool CanvasBrush::stroke(Vec2 from, Vec2 to) {
    const float distance = glm::distance(from, to);
    // So short a way gets no stamp, which also keeps zero out of the division below.
    if (distance <= 1) return false;

    bool changed = false;
    const Vec2 halfBrush = size() / 2.f;
    for (int i = 0; i < int(distance); i += isIphone ? 1 : 3) {
        if (i % 10 == 0) stepRainbow(1);
        // A small square from the finger up and to the right, as long as it touches the page.
        const Rect finger{to.x, to.y, 5 * POSX(), 5 * POSY()};
        if (!paintSoundPlaying && finger.intersects(page.pictureBox())) {
            paintSoundId = playEffect("Color paint.mp3");
            paintSoundPlaying = true;
            // quiet stops the sound but leaves the flag, so the next sound still waits for this
            // timer.
            layer.after(0.4f, "brush sound", [this] { paintSoundPlaying = false; });
        }
        // With |= stamp is called at every step, where || would stop the painting after the first
        // change.
        changed |= stamp(from + (to - from) * (float(i) / distance) - halfBrush, false);
    }
    return changed;
}

bool CanvasBrush::dab(Vec2 at) {
    const bool changed = stamp(at - size() / 2.f, true);
    // Three steps on, after the stamp, so that rainbow taps in a row differ in colour.
    stepRainbow(3);
    return changed;
}
