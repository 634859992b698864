/*
 * Turns finger moves into rows of stamps and draws them onto a texture with a single capture for
 * each move. The end of the last painted move is kept, and the next line runs on from it; when it
 * is empty, a move only sets the start.
 */
#include "story/decor/PaintCanvas.h"

constexpr Color RainbowCycle[] = {{0, 0, 0},   {0, 0, 254},   {0, 254, 0},   {0, 254, 254},
                                  {254, 0, 0}, {254, 0, 254}, {254, 254, 0}, {254, 254, 254}};

void StampSprite::draw(Batch& batch, const Transform& toView) {
    for (Vec2 stamp : stamps) Sprite::draw(batch, placement(stamp) * toView);
}

PaintCanvas::PaintCanvas(Rect box, Edge edge) : RenderTexture(designSize), box(box), edge(edge) {
    setPosition(screenCentre);
}

void PaintCanvas::init() {
    // Between moves it has no stamps.
    brush = add(create<StampSprite>("p1_fire3.png"));
    chooseRainbow();
}

void PaintCanvas::chooseColour(Color colour) {
    // Without this a running rainbow would tint the new colour away.
    brush->stopAllActions();
    brush->setColor(colour);
}

void PaintCanvas::chooseRainbow() {
    std::vector<Action> tints;
    for (Color colour : RainbowCycle) tints.push_back(tintTo(1, colour));
    chooseColour(Color::white);
    brush->run(forever(sequence(std::move(tints))));
}

void PaintCanvas::setBrushScale(float scale) { brush->setScale(scale); }

void PaintCanvas::beginStroke(Vec2 point) { last = edge == Edge::clampStamps ? point : box.clamp(point); }

bool PaintCanvas::strokeTo(Vec2 point) {
    if (edge == Edge::breakStroke && !box.contains(point)) {
        endStroke();
        return false;
    }
    if (edge == Edge::clampEnds) point = box.clamp(point);
    if (!last) last = point;

    const float length = glm::distance(*last, point);
    // The old end is kept here, which lets tiny moves add up. Otherwise, a move from x 100 to 110
    // stamps 110, 109 and so on down to 101, leaving out 100, where the line began.
    if (length <= 1) return false;

    // A point apart, from the finger back towards where the move before left off.
    for (int i = 0; i < int(length); ++i) brush->stamps.push_back(box.clamp(glm::mix(point, *last, i / length)));
    capture(*brush);
    brush->stamps.clear();
    last = point;
    return true;
}
