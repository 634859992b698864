#pragma once

#include "engine/render/Batch.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored at its centre. Without one it is empty: it draws nothing and nothing hits it.
class Sprite : public Node {
public:
    Sprite() { setAnchor({0.5f, 0.5f}); }
    explicit Sprite(std::string_view file) : Sprite() { setPicture(file); }
    explicit Sprite(TexturePtr texture) : Sprite() { setTexture(std::move(texture)); }
    explicit Sprite(SpriteFrame frame) : Sprite() { setFrame(std::move(frame)); }

    // A new picture resizes the sprite and changes nothing else. The file is an asset's name or a full path.
    void setPicture(std::string_view file);
    void setTexture(TexturePtr texture) { setFrame(SpriteFrame::whole(std::move(texture))); }
    void setFrame(SpriteFrame newFrame);

    const TexturePtr& texture() const { return frame.texture; }
    // The bare name of the file that it shows.
    std::string_view picture() const { return frame.texture ? frame.texture->name() : std::string_view(); }

    // Mirrors the picture alone, where a negative scale would mirror the children too.
    void setFlippedX(bool flip) { flippedX = flip; }
    void setFlippedY(bool flip) { flippedY = flip; }
    bool isFlippedX() const { return flippedX; }

    void setBlend(Blend newBlend) { blend = newBlend; }

protected:
    void draw(Batch& batch, const Transform& toView) override { drawPart(batch, toView, {0, 0, 1, 1}); }
    // The part is in fractions of the picture.
    void drawPart(Batch& batch, const Transform& toView, Rect part) const;

    // For a sprite with a shader of its own.
    std::unique_ptr<Material> material;

private:
    SpriteFrame frame;
    Blend blend;
    bool flippedX = false, flippedY = false;
};

}  // namespace engine
