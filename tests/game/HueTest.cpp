/*
 * Checks the hue shift twice: on screen, by reading pixels of a drawn sprite, and then as bare
 * matrix arithmetic, which needs no running game.
 */
#include "GameTest.h"

#include "engine/render/TextureCache.h"
#include "shell/SpriteWithHue.h"

#include <array>
#include <numbers>

using Hue = GameTest;

TEST_F(Hue, AThirdOfATurnTakesRedToGreenKeepsGreyAndIgnoresTheTint) {
    Scene* scene = blankScene();
    Image image(20, 40, {255, 0, 0});
    // The first 400 pixels are the upper 20 rows of 20. The frame is stored turned, so they show
    // as the sprite's left half.
    std::fill_n(image.pixels.begin(), 400, Color{120, 120, 120});
    textures().addFrame("on its side", {std::make_shared<Texture>(image), {0, 0, 40, 20}, true});
    EXPECT_EQ(SpriteWithHue::createWithSpriteFrameName("unknown"), nullptr);

    auto* sprite = scene->add(SpriteWithHue::createWithSpriteFrameName("on its side"));
    sprite->setPosition({100, 100});
    // Were this tint applied, blue times red would turn the right half black.
    sprite->setColor({0, 0, 255});
    play("expect pixel 90,100 #787878\nexpect pixel 110,100 #FF0000");

    sprite->setHue(2 * std::numbers::pi / 3);
    play("expect pixel 90,100 #787878\nexpect pixel 110,100 #00FF00");
    // Over black, 255 x 128 / 255 leaves green at 128, which is 0x80.
    sprite->setOpacity(128);
    play("expect pixel 110,100 #008000");
}

namespace {

// The colour, as a row, times the matrix.
std::array<float, 3> turned(const ColorMatrix m, std::array<float, 3> c) {
    std::array<float, 3> out{};
    // Row i of the matrix tells where channel i goes.
    for (int j = 0; j < 3; ++j) out[j] = c[0] * m[0][j] + c[1] * m[1][j] + c[2] * m[2][j];
    return out;
}

void expectNear(const std::array<float, 3>& got, const std::array<float, 3>& want) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << "channel " << i;
}

}  // namespace

TEST(HueMatrix, TurnsColoursRoundTheGreyAxisAndComesBackAfterAWholeTurn) {
    const float third = 2 * std::numbers::pi_v<float> / 3;
    ColorMatrix m, whole;
    hueMatrix(m, 0);
    hueMatrix(whole, 2 * std::numbers::pi_v<float>);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_NEAR(m[y][x], x == y ? 1 : 0, 1e-6f);
            EXPECT_NEAR(whole[y][x], m[y][x], 1e-6f);
        }

    for (const float hue : {0.3f, third, 4.f}) {
        hueMatrix(m, hue);
        expectNear(turned(m, {0.5f, 0.5f, 0.5f}), {0.5f, 0.5f, 0.5f});
    }
    hueMatrix(m, third);
    expectNear(turned(m, {1, 0, 0}), {0, 1, 0});
    expectNear(turned(m, {0, 1, 0}), {0, 0, 1});

    ColorMatrix apart, step;
    // 0.6 and 0.8 make a pure rotation, since 0.36 + 0.64 = 1.
    zRotateMat(step, 0.6f, 0.8f);
    matrixMult(step, m, apart);
    // Writing into an operand must give the same as writing elsewhere, so matrixMult may not read
    // cells it has already overwritten.
    matrixMult(step, m, m);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_FLOAT_EQ(m[y][x], apart[y][x]);

    premultiplyAlpha(m, 0.5f);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_FLOAT_EQ(m[y][x], apart[y][x] / 2);
}
