#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// A sprite whose picture can be drawn on. It starts clear and keeps what is drawn, and its texture may outlive it.
class RenderTexture : public Sprite {
public:
    explicit RenderTexture(Vec2 size);

    void clear(Color color = Color::clear);

    // At once, and by the node's own transform only, wherever it is in the tree. (0, 0) is the lower left corner.
    void capture(Node& node);

    Image image() const;
    bool saveToFile(const std::string& path, Alpha alpha = Alpha::keep) const { return image().save(path, alpha); }

private:
    TexturePtr canvas = std::make_shared<Texture>();
};

}  // namespace engine
