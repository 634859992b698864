#pragma once

#include "shell/Basics.h"

// Turns colours about the grey axis: a third of a turn takes red to green. Greys stay as they are.
glm::mat3 hueMatrix(float radians);

// A sprite whose hue can be turned. It takes no tint.
class SpriteWithHue : public Sprite {
public:
    // Null when there is no such picture.
    static SpriteWithHue* create(std::string_view file, std::optional<Rect> part = {});
    static SpriteWithHue* createWithTexture(TexturePtr texture, std::optional<Rect> part = {}, bool rotated = false);
    static SpriteWithHue* createWithSpriteFrame(const SpriteFrame* frame);
    static SpriteWithHue* createWithSpriteFrameName(std::string_view name);

    // Radians.
    void setHue(float radians) { hue = radians; }
    float getHue() const { return hue; }
    float getAlpha() const { return float(opacity()) / 255; }

private:
    void init() override;
    void draw(Batch& batch, const Transform& toView) override;

    float hue = 0;
};
