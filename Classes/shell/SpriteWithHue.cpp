/*
 * Draws sprites through a shader that multiplies each pixel's colour by a hue matrix. The free
 * functions build that matrix from turns about the colour axes; the sprite scales it by its
 * opacity and stores it in its material for the shader. `init` makes the material, so it must run
 * before anything that updates the colour. Each draw rebuilds both uniforms from the present hue
 * and opacity.
 */
#include "shell/SpriteWithHue.h"

#include "engine/render/Gpu.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace {

// The matrix is filled as nine floats in a row, so each list must hold exactly nine values.
void setRows(ColorMatrix m, std::initializer_list<float> values) { std::copy(values.begin(), values.end(), &m[0][0]); }

}  // namespace

void xRotateMat(ColorMatrix m, float rs, float rc) { setRows(m, {1, 0, 0, 0, rc, rs, 0, -rs, rc}); }
void yRotateMat(ColorMatrix m, float rs, float rc) { setRows(m, {rc, 0, -rs, 0, 1, 0, rs, 0, rc}); }
// With sine 1 and cosine 0, red (1, 0, 0) picks out the first row and becomes green (0, 1, 0).
void zRotateMat(ColorMatrix m, float rs, float rc) { setRows(m, {rc, rs, 0, -rs, rc, 0, 0, 0, 1}); }

void matrixMult(const ColorMatrix a, const ColorMatrix b, ColorMatrix into) {
    // The product is built apart because `into` may be one of the factors, whose values are still
    // being read.
    ColorMatrix product;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) product[y][x] = b[y][0] * a[0][x] + b[y][1] * a[1][x] + b[y][2] * a[2][x];
    std::copy(&product[0][0], &product[0][0] + 9, &into[0][0]);
}

// The grey diagonal is turned onto the blue axis, the colours turn about it, and it is turned back.
void hueMatrix(ColorMatrix m, float radians) {
    constexpr float root2 = 1.4142135f, root3 = 1.7320508f;
    // About 0.816, the cosine that goes with a sine of 1 / root3, since 1/3 + 2/3 = 1.
    const auto root2by3 = float(1.4142135623730951 / root3);
    ColorMatrix turn;
    // Each later product puts its turn after those already in `m`, so the turns act in the order
    // written. Grey (1, 1, 1) becomes (1, 0, 1.414) after the first and (0, 0, 1.732) after the
    // second, which is why the turn about blue leaves it alone.
    xRotateMat(m, 1 / root2, 1 / root2);
    yRotateMat(turn, -1 / root3, root2by3);
    matrixMult(turn, m, m);
    zRotateMat(turn, float(std::sin(double(radians))), float(std::cos(double(radians))));
    matrixMult(turn, m, m);
    yRotateMat(turn, 1 / root3, root2by3);
    matrixMult(turn, m, m);
    xRotateMat(turn, -1 / root2, 1 / root2);
    matrixMult(turn, m, m);
}

void premultiplyAlpha(ColorMatrix m, float alpha) {
    std::for_each(&m[0][0], &m[0][0] + 9, [alpha](float& value) { value *= alpha; });
}

const char* colorRotationShaderBody() {
    // The colour is not multiplied by `u_alpha` because `u_hue` already carries the opacity. At
    // hue 0 and opacity one half, a pixel (0.5, 0, 0, 0.5) comes out as (0.25, 0, 0, 0.25).
    return R"(
    precision mediump float;
    uniform sampler2D u_texture;
    uniform mat3 u_hue;
    uniform float u_alpha;
    varying vec2 v_texCoord;
    void main() {
        vec4 color = texture2D(u_texture, v_texCoord);
        gl_FragColor = vec4(u_hue * color.rgb, color.a * u_alpha);
    })";
}

SpriteWithHue* SpriteWithHue::create(std::string_view file, std::optional<Rect> part) {
    return createWithTexture(textures().get(file), part);
}

SpriteWithHue* SpriteWithHue::createWithTexture(TexturePtr texture, std::optional<Rect> part, bool rotated) {
    auto* sprite = engine::create<SpriteWithHue>();
    // `rotated` counts only together with a part; without one the whole picture is taken
    // unrotated.
    const bool made = part ? sprite->initWithTexture(std::move(texture), *part, rotated)
                           : sprite->initWithTexture(std::move(texture));
    return made ? sprite : nullptr;
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrame(const SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = engine::create<SpriteWithHue>();
    return sprite->initWithSpriteFrame(*frame) ? sprite : nullptr;
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrameName(std::string_view name) {
    const SpriteFrame* frame = textures().frame(name);
    check(frame, format("Invalid spriteFrameName: {}", name));
    // An unknown name has been reported by now, and the null frame passes through as a null
    // sprite.
    return createWithSpriteFrame(frame);
}

bool SpriteWithHue::initWithTexture(TexturePtr texture) {
    if (!check(texture != nullptr, "Invalid texture for sprite")) return false;
    // The size is read before the call, since inside the argument list the texture might already
    // have been moved from.
    const Vec2 size = texture->size();
    return initWithTexture(std::move(texture), {0, 0, size.x, size.y});
}

bool SpriteWithHue::initWithTexture(TexturePtr texture, const Rect& part) {
    return initWithTexture(std::move(texture), part, false);
}

bool SpriteWithHue::initWithTexture(TexturePtr texture, const Rect& part, bool rotated) {
    if (!check(texture != nullptr, "Invalid texture for sprite")) return false;
    setFrame({std::move(texture), part, rotated});
    // Setting a texture puts the hue back to 0, so `setHue` belongs after it.
    setupDefaultSettings();
    updateColor();
    return true;
}

bool SpriteWithHue::initWithSpriteFrame(const SpriteFrame& frame) {
    return initWithTexture(frame.texture, frame.rect, frame.rotated);
}

void SpriteWithHue::setHue(float radians) {
    hue = radians;
    updateColorMatrix();
}

void SpriteWithHue::updateColor() {
    updateColorMatrix();
    updateAlpha();
}

// The pixels are premultiplied, so the opacity scales their colours too.
void SpriteWithHue::updateColorMatrix() {
    hueMatrix(colorMatrix, hue);
    premultiplyAlpha(colorMatrix, getAlpha());
    hueUniformCallback("u_hue");
}

void SpriteWithHue::updateAlpha() { material->floats["u_alpha"] = getAlpha(); }

// The program is compiled for the first hue sprite and shared by the rest.
void SpriteWithHue::initShader() {
    material = std::make_unique<Material>(gpu().program("hue_program", shaderBody()));
    updateColor();
}

void SpriteWithHue::setupDefaultSettings() { hue = 0; }

// Rows go up as the shader's columns, so the shader's matrix-times-colour is the colour row times ours.
void SpriteWithHue::hueUniformCallback(const std::string& uniform) {
    // glm indexes a matrix by column first, so `upload[row]` is a column. Our [0][1], the share of
    // red that goes to green, therefore lands where the shader multiplies red for its green
    // result.
    glm::mat3& upload = material->matrices[uniform];
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) upload[row][column] = colorMatrix[row][column];
}

void SpriteWithHue::init() {
    setupDefaultSettings();
    initShader();
}

void SpriteWithHue::draw(Batch& batch, const Transform& toView) {
    updateColor();
    Sprite::draw(batch, toView);
}
