#include "shell/SpriteWithHue.h"

#include "engine/render/Gpu.h"
#include "engine/render/TextureCache.h"

#include <glm/gtc/matrix_transform.hpp>

constexpr const char* colorRotationShaderBody = R"(
    precision mediump float;
    uniform sampler2D u_texture;
    uniform mat3 u_hue;
    uniform float u_alpha;
    varying vec2 v_texCoord;
    void main() {
        vec4 color = texture2D(u_texture, v_texCoord);
        gl_FragColor = vec4(u_hue * color.rgb, color.a * u_alpha);
    })";

glm::mat3 hueMatrix(float radians) { return glm::rotate(glm::mat4(1), radians, glm::vec3(1)); }

SpriteWithHue* SpriteWithHue::create(std::string_view file, std::optional<Rect> part) {
    return createWithTexture(textures().get(file), part);
}

SpriteWithHue* SpriteWithHue::createWithTexture(TexturePtr texture, std::optional<Rect> part, bool rotated) {
    if (!check(texture != nullptr, "Invalid texture for sprite")) return nullptr;

    auto* sprite = engine::create<SpriteWithHue>();
    sprite->setFrame(part ? SpriteFrame{std::move(texture), *part, rotated} : SpriteFrame::whole(std::move(texture)));
    return sprite;
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrame(const SpriteFrame* frame) {
    return frame ? createWithTexture(frame->texture, frame->rect, frame->rotated) : nullptr;
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrameName(std::string_view name) {
    const SpriteFrame* frame = textures().frame(name);
    check(frame, format("Invalid spriteFrameName: {}", name));
    return createWithSpriteFrame(frame);
}

void SpriteWithHue::init() {
    material = std::make_unique<Material>(gpu().program("hue_program", colorRotationShaderBody));
}

// The pixels are premultiplied, so the opacity scales their colours too.
void SpriteWithHue::draw(Batch& batch, const Transform& toView) {
    material->matrices["u_hue"] = hueMatrix(hue) * getAlpha();
    material->floats["u_alpha"] = getAlpha();
    Sprite::draw(batch, toView);
}
