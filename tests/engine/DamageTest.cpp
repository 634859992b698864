/*
 * Checks that a frame drawn in parts is the same, pixel by pixel, as one drawn whole. `Damages`
 * lets a `Damage` compare each batch with the one before and draws only the regions that it
 * reports, which also have to stay small. `Culling` chooses the boxes itself, to check that
 * leaving out hidden or clear quads changes no pixel. Both read the window back, so the order of
 * drawing and reading matters.
 */
#include "EngineTest.h"

#include "engine/render/Damage.h"
#include "engine/render/MutableTexture.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ProgressBar.h"

namespace {

constexpr Color red{255, 0, 0}, blue{0, 0, 255}, green{0, 160, 0};
constexpr Rect screen{0, 0, 768, 1024};

// Two pictures that overlap, a bar, a canvas and a texture that is written to, over an opaque background.
struct Damages : EngineTest {
    Damages() {
        scene->add(plainSprite(screen.size(), Color::white))->setAnchor({0, 0});
        for (Sprite* sprite : {low, high, static_cast<Sprite*>(canvas), written}) scene->add(sprite);
        low->setPosition({200, 300});
        // Set off from `low` by 30 and 20, with 60 by 40 each, it shares 30 by 20 with it.
        high->setPosition({230, 320});
        // Not opaque, so `low` shows through it and a change beneath it can be seen.
        high->setOpacity(200);
        bar->setPosition({500, 800});
        canvas->setPosition({600, 200});
        written->setPosition({100, 900});
        // Four pixels a side become 32, so one written pixel covers 8 by 8.
        written->setScale(8);
        canvas->capture(*plainSprite({20, 20}, red));
        step();
    }

    // The regions that the frame draws, drawn over the last frame, give what the whole frame gives.
    Regions drawChanged() {
        const Batch batch = director().batchScene();
        // `update` also keeps this frame to compare the next one with, so it is called once for
        // each frame drawn.
        const Regions regions = damage.update(batch, screen);
        gpu().drawToWindow(batch, screen, regions);
        // Read before the whole frame is drawn over it. That second drawing leaves the window
        // complete for the next call, which draws its regions on top.
        const Image shown = gpu().readWindow(screen);
        gpu().drawToWindow(batch, screen);
        EXPECT_TRUE(shown.pixels == gpu().readWindow(screen).pixels) << "drawn in parts, it differs from the whole";
        return regions;
    }

    // A whole frame counts with the area of the screen, whatever its boxes add up to.
    static long areaOf(const Regions& regions) {
        long area = 0;
        for (const PixelBox& box : regions.boxes) area += box.area();
        return regions.whole ? screen.width * screen.height : area;
    }

    Damage damage;
    Sprite *low = plainSprite({60, 40}, red), *high = plainSprite({60, 40}, blue);
    ProgressBar* bar = scene->add(create<ProgressBar>(""));
    RenderTexture* canvas = create<RenderTexture>(Vec2{50, 50});
    // Declared before `written`, which takes it, since members are initialised in order. The 4 by
    // 4 pixels of 4 bytes each are 64 bytes of zeros.
    std::shared_ptr<MutableTexture> pixels = [] {
        auto texture = std::make_shared<MutableTexture>();
        const std::vector<uint8_t> clear(4 * 4 * 4);
        texture->initWithData(clear.data(), PixelFormat::RGBA8888, 4, 4, {4, 4});
        return texture;
    }();
    Sprite* written = create<Sprite>(pixels);
};

}  // namespace

TEST_F(Damages, EveryKindOfChangeIsDrawnAgainAndNoMore) {
    // The changes add up, each made to the scene that the last one left, so hiding `high` and
    // removing `low` come last, when no later change needs them.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved",
         [&] {
             high->setPosition({231.5f, 320});
         }},
        {"turned", [&] { low->setRotation(10); }},
        {"scaled", [&] { low->setScale(1.1f); }},
        {"recoloured", [&] { low->setColor(green); }},
        {"faded", [&] { high->setOpacity(199); }},
        {"added",
         [&] {
             scene->add(plainSprite({10, 10}, green))->setPosition({40, 40});
         }},
        {"put above the other", [&] { low->setZ(1); }},
        {"given another picture",
         [&] {
             low->setTexture(plainSprite({60, 40}, green)->texture());
         }},
        {"blended otherwise", [&] { high->setBlend(Blend::multiply); }},
        {"mirrored", [&] { written->setFlippedX(true); }},
        {"a bar filled", [&] { bar->setPercent(40); }},
        {"a canvas drawn on where it was inked",
         [&] {
             // The same size in the same place as the first capture: only the pixels in the
             // canvas's texture change, not where anything lies.
             canvas->capture(*plainSprite({20, 20}, blue));
         }},
        {"pixels written and applied",
         [&] {
             pixels->setPixelAt({1, 1}, red);
             pixels->apply();
         }},
        {"hidden", [&] { high->setVisible(false); }},
        {"removed", [&] { low->removeFromParent(); }},
    };
    // The bar was made without a picture, and filling it can only be seen once it has one.
    bar->setTexture(plainSprite({100, 20}, green)->texture());
    EXPECT_TRUE(drawChanged().whole) << "the first frame";
    for (const auto& [what, make] : changes) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(drawChanged().isEmpty()) << "nothing changed";
        make();
        step();
        const Regions regions = drawChanged();
        EXPECT_FALSE(regions.isEmpty());
        // Fewer than 40000 of the screen's 786432 pixels, about a twentieth.
        EXPECT_LT(areaOf(regions), 200 * 200) << "a small change is drawn small";
    }
}

TEST_F(Damages, ChangesFarApartAreDrawnApartAndANewViewIsDrawnWhole) {
    // The first frame is drawn whole and gives the next one something to be compared with.
    drawChanged();
    low->setPosition({20, 20});
    high->setPosition({700, 1000});
    step();
    const Regions regions = drawChanged();
    // The old places overlap and make one box; the two new ones lie in opposite corners.
    EXPECT_EQ(regions.boxes.size(), 3u) << "where they overlapped, and each where it went";
    for (size_t i = 0; i < regions.boxes.size(); ++i)
        for (size_t j = i + 1; j < regions.boxes.size(); ++j)
            EXPECT_FALSE(regions.boxes[i].intersects(regions.boxes[j]));

    EXPECT_TRUE(damage.update(director().batchScene(), {10, 0, 748, 1024}).whole);
    // The view is the same as in the update above, so only the forgetting can make the next one
    // whole.
    damage.forget();
    EXPECT_TRUE(damage.update(director().batchScene(), {10, 0, 748, 1024}).whole);
}

// A figure's parts cross one another: where they moved is drawn again, but not the whole box around them.
TEST_F(Damages, PartsThatCrossAreDrawnWhereTheyAreAndNotAllAround) {
    Sprite* across = scene->add(plainSprite({300, 20}, green));
    Sprite* upright = scene->add(plainSprite({20, 300}, red));
    across->setPosition({400, 500});
    upright->setPosition({400, 500});
    step();
    drawChanged();
    // Between its old and new place each part sweeps 304 by 22 pixels, one of them on end,
    // together at most 13376. The box around both has 304 by 304, over 90000, and the limit below
    // is 32033.
    across->setPosition({404, 502});
    upright->setPosition({402, 504});
    step();
    const Regions regions = drawChanged();
    ASSERT_FALSE(regions.whole);
    for (size_t i = 0; i < regions.boxes.size(); ++i)
        for (size_t j = i + 1; j < regions.boxes.size(); ++j)
            EXPECT_FALSE(regions.boxes[i].intersects(regions.boxes[j]));
    EXPECT_LT(areaOf(regions), 310 * 310 / 3) << "the parts are drawn, not the box around them";
}

namespace {

// Pictures that hide much and add little, drawn box by box: a box is drawn from the last quad that hides it all, and
// without those that bring it only clear texels, which must give what drawing every quad gives.
struct Culling : EngineTest {
    Culling() {
        scene->add(background)->setAnchor({0, 0});
        // A clear picture with one red texel at the corner of a tile: filtering spreads it into its clear neighbours.
        Image dot(48, 48);
        dot.at(16, 16) = red.premultiplied();
        // An opaque one with a hole, over a red square that shows through it.
        Image pane(40, 40, blue.premultiplied());
        pane.at(20, 21) = Color::clear;
        // Enlarged and shrunk, upright and turned, since filtering spreads a texel differently in
        // each. At an opacity of 254 even the opaque part of the pane lets a little through, so it
        // must not count as hiding what lies under it.
        for (const auto& [image, at, scale, turn, opacity] : {std::tuple{&dot, Vec2{100, 100}, 3.5f, 0.f, 255},
                                                              {&dot, Vec2{300, 100}, 4.f, 30.f, 255},
                                                              {&pane, Vec2{100, 400}, 2.5f, 0.f, 255},
                                                              {&pane, Vec2{300, 400}, 3.f, 20.f, 255},
                                                              {&pane, Vec2{500, 400}, 3.f, 0.f, 254},
                                                              {&dot, Vec2{500, 100}, 0.3f, 0.f, 255},
                                                              {&dot, Vec2{540, 200}, 0.31f, 0.f, 255},
                                                              {&dot, Vec2{450, 250}, 0.33f, 7.f, 255},
                                                              {&dot, Vec2{560, 300}, 0.18f, 10.f, 255},
                                                              {&dot, Vec2{420, 320}, 0.19f, 0.f, 255}}) {
            if (image == &pane) scene->add(plainSprite({110, 110}, red))->setPosition(at);
            Sprite* sprite = scene->add(create<Sprite>(std::make_shared<Texture>(*image)));
            sprite->setPosition(at);
            sprite->setScale(scale);
            sprite->setRotation(turn);
            sprite->setOpacity(uint8_t(opacity));
        }
        // Panes over panes, turned, shrunk and seen through, whose opaque parts hide those under them.
        for (const auto& [at, scale, turn, opacity] : {std::tuple{Vec2{110, 410}, 2.f, 45.f, 255},
                                                       {Vec2{120, 430}, 0.2f, 0.f, 255},
                                                       {Vec2{130, 420}, 1.5f, 0.f, 128},
                                                       {Vec2{320, 420}, 3.f, 10.f, 255}}) {
            Sprite* sprite = scene->add(create<Sprite>(std::make_shared<Texture>(pane)));
            sprite->setPosition(at);
            sprite->setScale(scale);
            sprite->setRotation(turn);
            sprite->setOpacity(uint8_t(opacity));
        }
        // Blends for which a clear texel is not nothing, and an opaque one is not a cover.
        for (const auto& [image, at, blend] : {std::tuple{&dot, Vec2{200, 250}, Blend::multiply},
                                               {&dot, Vec2{250, 300}, Blend::copy},
                                               {&pane, Vec2{200, 330}, Blend::erase}}) {
            Sprite* sprite = scene->add(create<Sprite>(std::make_shared<Texture>(*image)));
            sprite->setPosition(at);
            sprite->setScale(2);
            sprite->setBlend(blend);
        }
        step();
    }

    Sprite* background = plainSprite(screen.size(), Color::white);
};

}  // namespace

TEST_F(Culling, BoxByBoxItDrawsWhatEveryQuadWouldDraw) {
    RenderTexture* everything = create<RenderTexture>(screen.size());
    // This capture is the measure for every comparison below.
    everything->capture(*scene);
    const Image expected = everything->image();

    // Taken while the background is white and used for every drawing that is compared, so the
    // green set below cannot get into it.
    const Batch batch = director().batchScene();
    gpu().drawToWindow(batch, screen);
    for (const int side : {3, 7, 16, 150}) {
        SCOPED_TRACE(side);
        background->setColor(green);  // a frame that each box must paint over
        gpu().drawToWindow(director().batchScene(), screen);
        background->setColor(Color::white);

        const PixelBox area{40, 40, 560, 480};
        Regions regions;
        // With a side of 150 the columns start at 40, 190, 340 and 490, and the last is cut to a
        // width of 110 to end at 600.
        for (int y = area.y; y < area.top(); y += side)
            for (int x = area.x; x < area.right(); x += side)
                regions.boxes.push_back(PixelBox{x, y, side, side}.clippedTo(area));
        gpu().drawToWindow(batch, screen, regions);
        const Image shown = gpu().readWindow(screen);
        // Outside the area the window is still green, so only the area is compared. The rows of
        // the two images run in opposite directions: a y of 0 in the window meets row 1023 of the
        // capture.
        int wrong = 0;
        for (int y = area.y; y < area.top(); ++y)
            for (int x = area.x; x < area.right(); ++x)
                wrong += shown.at(x, y) != expected.at(x, expected.height - 1 - y);
        EXPECT_EQ(wrong, 0) << "pixels drawn otherwise in boxes " << side << " wide";
    }
    // The same batch without regions, drawn in one go and compared over the full window.
    int wrong = 0;
    gpu().drawToWindow(batch, screen);
    const Image whole = gpu().readWindow(screen);
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x) wrong += whole.at(x, y) != expected.at(x, expected.height - 1 - y);
    EXPECT_EQ(wrong, 0) << "pixels of the whole frame drawn otherwise";
}
