/*
 * Turns quads into triangles and draw calls, leaving out those that would show nothing.
 */
#include "engine/render/Batch.h"

namespace engine {

int shrinkageOf(float texels, const Quad& corners) {
    const float perPoint = texels / glm::distance(corners[0], corners[1]);
    return perPoint > 4.5f ? 6 : perPoint > 2.2f ? 3 : 0;
}

void Batch::add(const Paint& paint, const Quad& corners, const Quad& inTexture, Color color) {
    if (color == Color::clear && paint.blend == Blend::normal) return;

    const Rect box = Rect::around(corners);
    if (!box.intersects({0, 0, view.x, view.y})) return;

    const bool isUpright = corners[0].y == corners[1].y && corners[0].x == corners[3].x;
    const bool isPlain = color.a == 255 && paint.blend == Blend::normal && !paint.material;
    const bool coversView = isUpright && isPlain && box.contains({0.25f, 0.25f}) && box.contains(view - 0.25f);
    // A quad that covers the view stays alone in its call, since the next one also starts afresh.
    if (coversView || calls.empty() || calls.back().coversView || calls.back().paint != paint)
        calls.push_back({paint, int(vertices.size()), 0, coversView});
    // Sights and Damage read the corners back at offsets 0, 1, 2 and 4 of these six, so the order
    // must stay.
    for (int corner : {0, 1, 2, 2, 3, 0}) vertices.push_back({corners[corner], inTexture[corner], color});
    calls.back().count += 6;
}

}  // namespace engine
