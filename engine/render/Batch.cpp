#include "engine/render/Batch.h"

namespace engine {

void Batch::add(const Paint& paint, const Quad& corners, const Quad& inTexture, Color color) {
    if (color == Color::clear && paint.blend == Blend::normal) return;
    if (!Rect::around(corners).intersects({0, 0, view.x, view.y})) return;

    if (calls.empty() || calls.back().paint != paint) calls.push_back({paint, int(vertices.size()), 0});
    for (int corner : {0, 1, 2, 2, 3, 0}) vertices.push_back({corners[corner], inTexture[corner], color});
    calls.back().count += 6;
}

}  // namespace engine
