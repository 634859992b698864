/*
 * Draws a frame, or a part of it, as one quad, whose corners are mapped both into the texture and
 * onto the view.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/TextureCache.h"

namespace engine {

void Sprite::setPicture(std::string_view file) { setTexture(textures().get(file)); }

void Sprite::setFrame(SpriteFrame newFrame) {
    frame = std::move(newFrame);
    setSize(frame.texture ? frame.rect.size() : Vec2{});
}

void Sprite::drawPart(Batch& batch, const Transform& toView, Rect part) const {
    if (!frame.texture || frame.rect.isEmpty()) return;

    // The inked part is measured on the texture as it lies, so it trims only an unflipped frame of
    // the texture's full size.
    const bool isPlain = blend == Blend::normal && !flippedX && !flippedY && frame.rect.size() == frame.texture->size();
    if (isPlain) part = part.intersection(frame.texture->inkedPart());
    if (part.isEmpty()) return;

    const Quad whole = frame.textureCorners();
    Quad corners = transformed(Transform(1), part), inTexture;
    for (int i = 0; i < 4; ++i) {
        // A flip changes only where the texture is read: with flippedX, a corner at 0.25 reads the
        // frame at 0.75 but keeps its place.
        const float across = flippedX ? 1 - corners[i].x : corners[i].x,
                    up = flippedY ? 1 - corners[i].y : corners[i].y;
        inTexture[i] = whole[0] + (whole[1] - whole[0]) * across + (whole[3] - whole[0]) * up;
        corners[i] = transformed(toView, corners[i] * size());
    }
    const Batch::Paint paint{frame.texture, blend, material.get(), shrinkageOf(frame.rect.width * part.width, corners)};
    batch.add(paint, corners, inTexture, color().withAlpha(opacity()).premultiplied());
}

}  // namespace engine
