#pragma once

#include "engine/render/RenderTexture.h"
#include "shell/Basics.h"

// A dot that is drawn once at each of its stamps, so that a whole stroke goes to the GPU in one call.
class StampSprite : public Sprite {
public:
    using Sprite::Sprite;

    std::vector<Vec2> stamps;

private:
    void draw(Batch& batch, const Transform& toView) override;
};

// A screen-sized sheet to paint on with a finger. Strokes become pixels at once, so a frame costs the same however
// much has been painted. It starts with the rainbow brush.
class PaintCanvas : public RenderTexture {
public:
    // What becomes of a stroke that leaves the box.
    enum class Edge {
        clampStamps,  // it follows the finger's own line, pressed into the box
        clampEnds,    // it goes straight to the nearest point of the box
        breakStroke,  // it stops, and starts afresh where the finger comes back
    };

    PaintCanvas(Rect box, Edge edge);

    void chooseColour(Color colour);
    // From white, the colour keeps changing by itself.
    void chooseRainbow();
    void setBrushScale(float scale);

    void beginStroke(Vec2 point);
    // The next move only starts a stroke.
    void endStroke() { last.reset(); }
    // True if it painted. Moves of a point or less add up until they are worth painting.
    bool strokeTo(Vec2 point);

private:
    void init() override;

    const Rect box;
    const Edge edge;
    StampSprite* brush = nullptr;
    std::optional<Vec2> last;
};
