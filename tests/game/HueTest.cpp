#include "GameTest.h"

#include "engine/render/TextureCache.h"
#include "shell/SpriteWithHue.h"

#include <numbers>

using Hue = GameTest;

TEST_F(Hue, AThirdOfATurnTakesRedToGreenKeepsGreyAndIgnoresTheTint) {
    Scene* scene = blankScene();
    Image image(20, 40, {255, 0, 0});
    std::fill_n(image.pixels.begin(), 400, Color{120, 120, 120});
    textures().addFrame("on its side", {std::make_shared<Texture>(image), {0, 0, 40, 20}, true});
    EXPECT_EQ(SpriteWithHue::createWithSpriteFrameName("unknown"), nullptr);

    auto* sprite = scene->add(SpriteWithHue::createWithSpriteFrameName("on its side"));
    sprite->setPosition({100, 100});
    sprite->setColor({0, 0, 255});
    play("expect pixel 90,100 #787878\nexpect pixel 110,100 #FF0000");

    sprite->setHue(2 * std::numbers::pi / 3);
    play("expect pixel 90,100 #787878\nexpect pixel 110,100 #00FF00");
    sprite->setOpacity(128);
    play("expect pixel 110,100 #008000");
}
