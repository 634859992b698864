#pragma once

#include "shell/Basics.h"

// 3 x 3 colour matrices, row by row. A colour, as a row, times the matrix gives the new colour.
using ColorMatrix = float[3][3];

// Turns about the red, green or blue axis by the angle whose sine and cosine are given.
void xRotateMat(ColorMatrix m, float sine, float cosine);
void yRotateMat(ColorMatrix m, float sine, float cosine);
void zRotateMat(ColorMatrix m, float sine, float cosine);
// into := b times a; `into` may be either of them.
void matrixMult(const ColorMatrix a, const ColorMatrix b, ColorMatrix into);
// Turns colours about the grey axis: a third of a turn takes red to green. Greys stay as they are.
void hueMatrix(ColorMatrix m, float radians);
void premultiplyAlpha(ColorMatrix m, float alpha);
// The fragment shader: the matrix on the picture's colour, the alpha on its alpha; the tint takes no part.
const char* colorRotationShaderBody();

// A sprite whose hue can be turned. It takes no tint.
class SpriteWithHue : public Sprite {
public:
    // Null when there is no such picture.
    static SpriteWithHue* create(std::string_view file, std::optional<Rect> part = {});
    static SpriteWithHue* createWithTexture(TexturePtr texture, std::optional<Rect> part = {}, bool rotated = false);
    static SpriteWithHue* createWithSpriteFrame(const SpriteFrame* frame);
    static SpriteWithHue* createWithSpriteFrameName(std::string_view name);

    // Radians.
    void setHue(float radians);
    float getHue() const { return hue; }
    float getAlpha() const { return float(opacity()) / 255; }

    // Brings the shader's matrix and alpha up to the hue and opacity; drawing does it too, since opacity may change
    // at any time.
    void updateColor();

protected:
    bool initWithTexture(TexturePtr texture);
    bool initWithTexture(TexturePtr texture, const Rect& part);
    bool initWithTexture(TexturePtr texture, const Rect& part, bool rotated);
    bool initWithSpriteFrame(const SpriteFrame& frame);

    void updateColorMatrix();
    void updateAlpha();
    void initShader();
    void setupDefaultSettings();
    virtual const char* shaderBody() const { return colorRotationShaderBody(); }
    void hueUniformCallback(const std::string& uniform);

private:
    void init() override;
    void draw(Batch& batch, const Transform& toView) override;

    float hue = 0;
    ColorMatrix colorMatrix = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};
