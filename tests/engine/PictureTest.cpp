/*
 * Draws sprites, bars, captures and particles and checks where they land, mostly by reading single
 * pixels of a snapshot. The expected places follow from the sizes, anchors and positions set in
 * each test, with y counted from the bottom of the screen. Pictures and particle files are written
 * to the test's own files before a node is created from them, since the node loads them by name.
 * Some tests also follow textures through saving, purging and the end of what made them.
 */
#include "EngineTest.h"

#include "engine/particles/Particles.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ProgressBar.h"

namespace {

constexpr Color red{255, 0, 0}, blue{0, 0, 255};

struct Pictures : EngineTest {
    // Red above, blue below.
    static std::string twoTone(const char* name) {
        Image image(8, 8, blue);
        // Rows are stored from the top, so the first 32 of the 64 pixels are the upper four rows.
        std::fill_n(image.pixels.begin(), 32, red);
        image.save(files().fullPath(name));
        return name;
    }

    // A snapshot counts rows from the top of a screen 1024 high, so y = 0 at the bottom is row
    // 1023.
    static Color onScreen(int x, int y) { return director().snapshot().at(x, 1023 - y); }
};

// Turning leaves small rounding errors, so the corner and the size may together be off by less
// than 0.01.
MATCHER_P(IsAbout, wanted, "") {
    return glm::distance(arg.origin(), wanted.origin()) + glm::distance(arg.size(), wanted.size()) < 0.01f;
}

}  // namespace

TEST_F(Pictures, BoxesEncloseTurnedAndMirroredPicturesAndEmptyOnesHitNothing) {
    Sprite* sprite = scene->add(plainSprite({40, 10}));
    sprite->setPosition({100, 100});
    sprite->setAnchor({-0.5f, 0});
    sprite->setRotation(90);
    sprite->setScaleY(-1);
    sprite->setVisible(false);
    // The anchor lies 20 left of the picture, which so spans 20 to 60 across and 0 to 10 up.
    // Mirroring makes that -10 to 0, and the clockwise quarter turn gives x from -10 to 0 and y
    // from -60 to -20, added to (100, 100). Being hidden changes nothing.
    EXPECT_THAT(sprite->box(), IsAbout(Rect{90, 40, 10, 40}));

    auto* layer = scene->add(create<Layer>());
    Sprite* button = layer->add(plainSprite({2000, 2000}));
    layer->setScale(0.5f);
    // The box is the layer's own 768 x 1024, halved about its centre; the larger button inside
    // does not widen it.
    EXPECT_THAT(layer->box(), IsAbout(Rect{192, 256, 384, 512}));
    // A scale of zero cannot be inverted, so a screen position has no counterpart in the layer and
    // must hit nothing in it.
    layer->setScale(0);
    EXPECT_FALSE(button->contains(layer->fromScreen({384, 512})));
    EXPECT_FALSE(create<Sprite>()->contains({0, 0}));
}

TEST_F(Pictures, DrawByZAndThenByWhoLastGotOne) {
    Sprite* parent = scene->add(plainSprite({20, 20}, Color::white));
    parent->setAnchor({0, 0});
    Sprite *first = parent->add(plainSprite({20, 20}, red)), *second = parent->add(plainSprite({20, 20}, blue));
    // Opacity is not handed down: the parent vanishes while its children are still drawn.
    parent->setOpacity(0);
    EXPECT_EQ(onScreen(5, 5), blue);
    // Zero is no new value, but setting it puts the child in front of its siblings of the same z.
    first->setZ(0);
    EXPECT_EQ(onScreen(5, 5), red);

    parent->setOpacity(255);
    // Children below zero are drawn before their parent, which covers them here.
    first->setZ(-1);
    second->setZ(-1);
    EXPECT_EQ(onScreen(5, 5), Color::white);
}

TEST_F(Pictures, FlipsAndBarsShowTheRightPart) {
    auto* bar = scene->add(create<ProgressBar>(twoTone("two.png"), Fill::fromBottom));
    bar->setAnchor({0, 0});
    bar->setPercent(50);
    EXPECT_EQ(onScreen(4, 1), blue);
    EXPECT_EQ(onScreen(4, 6), Color::black);
    // The flip turns the picture and not the fill: the lower half is still the part shown, but now
    // it holds the red.
    bar->setFlippedY(true);
    EXPECT_EQ(onScreen(4, 1), red);
}

TEST_F(Pictures, ACaptureUsesTheNodesOwnTransformAndErasingActsOnAlpha) {
    // A capture that took in the parents would shrink the picture to nothing.
    node->setScale(0);
    Sprite* picture = node->add(create<Sprite>(twoTone("two.png")));
    picture->setPosition({4, 4});
    // Centred on the canvas's lower left corner, the eraser reaches just 2 x 2 pixels of it, among
    // them (0, 7), as image rows count from the top.
    Sprite* eraser = plainSprite({4, 4});
    eraser->setBlend(Blend::erase);

    auto* canvas = create<RenderTexture>(Vec2{8, 8});
    canvas->capture(*picture);
    canvas->capture(*eraser);
    const Image image = canvas->image();
    EXPECT_EQ(image.at(0, 0), red);
    EXPECT_EQ(image.at(7, 7), blue);
    EXPECT_EQ(image.at(0, 7), Color::clear);
}

TEST_F(Pictures, ASavedPictureComesBackTheSameAndARewrittenOneIsReadAgain) {
    const std::string path = files().writablePath("saved.png");
    // At an alpha of 40, premultiplying takes 200 down to about 31, so a round trip through the
    // file has to come back to exactly these rounded bytes.
    const Image faint(4, 4, Color{200, 100, 50, 40}.premultiplied());
    ASSERT_TRUE(faint.save(path));
    EXPECT_EQ(Image::load(path).pixels, faint.pixels);

    const auto old = textures().get(path);
    // A purge must spare a texture that is still held, or the same picture would be in memory
    // twice.
    textures().purgeAll();
    EXPECT_EQ(textures().get(path), old);
    ASSERT_TRUE(Image(6, 4, red).save(path, Alpha::drop));
    EXPECT_EQ(textures().get(path)->size(), Vec2(6, 4));
    EXPECT_EQ(old->name(), "saved.png");

    EXPECT_FALSE(faint.save(files().writablePath("no/such/folder.png")));
    EXPECT_THAT(problems, ElementsAre(HasSubstr("folder.png")));
}

TEST_F(Pictures, ParticlesTrailUnlessGroupedAndMayRemoveThemselves) {
    Image(8, 8, Color::white).save(files().fullPath("dot.png"));
    writeAsset("puff.plist",
               R"(<plist><dict><key>texture</key><string>dot.png</string><key>burst</key><string>1</string>
        <key>duration</key><string>0</string><key>startColor</key><string>#ff0000</string></dict></plist>)");
    const Handle puff = scene->add(create<Particles>("puff.plist"));
    puff->removeOnFinish = true;
    puff->setOpacity(0);
    step();
    puff->setPosition({100, 0});
    EXPECT_EQ(onScreen(2, 2), red);
    // Grouping also takes hold of a particle already in the air: the one left near 2 is now drawn
    // 100 further right, with its emitter.
    puff->emission.grouped = true;
    EXPECT_EQ(onScreen(102, 2), red);
    step(61);
    EXPECT_FALSE(puff);
}

// Scissors that snip again: what the first snip cut goes on falling while the second cuts more. Starting over clears
// it.
TEST_F(Pictures, ResumingBurstsAgainWhileThoseInTheAirFallOn) {
    Image(8, 8, Color::white).save(files().fullPath("dot.png"));
    writeAsset("snip.plist",
               R"(<plist><dict><key>texture</key><string>dot.png</string><key>burst</key><string>5</string>
        <key>duration</key><string>0.1</string><key>life</key><string>2</string></dict></plist>)");
    auto* clippings = scene->add(create<Particles>("snip.plist"));
    // Ten frames are 0.17 seconds, past the duration of 0.1 but well within the life of 2, so
    // emission has ended with all five particles still there.
    step(10);
    EXPECT_FALSE(clippings->isEmitting());

    clippings->resume();
    step();
    EXPECT_EQ(clippings->particleCount(), 10u);
    step(10);
    EXPECT_FALSE(clippings->isEmitting());

    clippings->restart();
    step();
    EXPECT_EQ(clippings->particleCount(), 5u);
}

// A mirrored emitter throws its particles the other way, as the pedicure's shower does.
TEST_F(Pictures, AMirroredEmitterThrowsItsParticlesTheOtherWay) {
    Image(8, 8, Color::white).save(files().fullPath("dot.png"));
    writeAsset("jet.plist",
               R"(<plist><dict><key>texture</key><string>dot.png</string><key>burst</key><string>1</string>
        <key>duration</key><string>0</string><key>startColor</key><string>#ff0000</string><key>life</key>
        <string>2</string><key>speed</key><string>200</string><key>angle</key><string>0</string></dict></plist>)");
    auto* jet = scene->add(create<Particles>("jet.plist"));
    jet->setPosition({300, 500});
    jet->setScale({-1, 1});
    // Half a second at a speed of 200 is 100 points, so the particle is at 300 - 100 = 200;
    // unmirrored it would be at 400.
    step(30);
    EXPECT_EQ(onScreen(200, 500), red);
    EXPECT_NE(onScreen(400, 500), red);
}

// A photo keeps the picture of a render texture that is gone, through a purge of the cache.
TEST_F(Pictures, ARenderTexturesPictureOutlivesItAndAPurge) {
    auto* photo = scene->add(create<Sprite>(std::make_shared<Texture>()));
    {
        auto* canvas = create<RenderTexture>(Vec2{40, 30});
        Sprite* subject = plainSprite({40, 30}, red);
        subject->setPosition({20, 15});
        canvas->capture(*subject);
        photo->setTexture(canvas->texture());
    }
    photo->setPosition({100, 100});
    step();
    textures().purgeAll();
    step();
    EXPECT_EQ(photo->size(), Vec2(40, 30));
    EXPECT_EQ(onScreen(100, 100), red);
    // The photo spans 80 to 120 by 85 to 115, so this is near its lower left corner: the whole
    // picture has to survive, at its own size.
    EXPECT_EQ(onScreen(82, 86), red);
}
