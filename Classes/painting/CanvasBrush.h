#pragma once

#include "painting/CanvasPage.h"

#include <array>

// The canvas's brush: the bright pixels of a brush picture, stamped along the finger's way on everything but the lines
// and only on the paper, with its sound while it moves over the page.
class CanvasBrush {
public:
    static constexpr int BrushCapacity = 200;

    CanvasBrush(Node& layer, CanvasPage& page) : layer(layer), page(page) {}

    // The brush picture, hidden on the layer, and the rainbow's colours.
    void create();
    void setSize(float size);
    void setColour(Color colour) { brushColor = colour; }
    Color colour() const { return brushColor; }
    Vec2 size() const { return sprite->box().size(); }
    void putAway() { sprite->setPosition(offScreen); }

    // Stamps from one point of the page to the next, a few points apart; true if it changed a pixel.
    bool stroke(Vec2 from, Vec2 to);
    // One stamp where the finger leaves the page, as dark as the texture shows; true if it changed a pixel.
    bool dab(Vec2 at);
    void quiet() { stopEffect(paintSoundId); }

    bool erasing = false, rainbow = false;  // nothing turns them on yet

private:
    void setMultiColor();
    void Get_BrushData();
    // True if it changed a pixel. The tap stamp tests darkness on the texture, the stroke on the plane.
    bool stamp(Vec2 origin, bool fromTexture);
    // The next step of the rainbow, wrapping round.
    void stepRainbow(int steps) {
        if ((rainbowIndex += steps) > 1190) rainbowIndex = 1;
    }

    Node& layer;
    CanvasPage& page;
    Sprite* sprite = nullptr;
    RenderTexture* footprintTexture = nullptr;
    int brushLastColumn = -1;
    std::array<int, BrushCapacity> brushRowCount{}, brushFirstRow{};
    std::array<std::array<Color, BrushCapacity>, BrushCapacity> brushPixels{};

    Color brushColor;
    std::array<Color, 1250> rainbowColors{};
    int rainbowIndex = 1;
    bool paintSoundPlaying = false;
    SoundId paintSoundId = 0;
};
