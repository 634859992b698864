/*
 * Builds small textures straight from bytes and checks how single pixels are read and written in
 * several layouts, what is refused, and when a change reaches the screen. Writes alter the
 * texture's own data and mark it dirty; apply sends that data on, so the tests that look at a
 * snapshot paint first, then apply, then look. The gathered problems tell a silent refusal from a
 * logged one.
 */
#include "EngineTest.h"

#include "engine/render/MutableTexture.h"

#include <cstring>

namespace {

struct MutableTextures : EngineTest {
    // A texture of one format whose first pixel holds the value.
    template <class Value>
    static std::shared_ptr<MutableTexture> of(PixelFormat format, Value first, Vec2 size = {4, 2}) {
        // Four bytes a pixel is the most that any format used here takes, so the buffer is large
        // enough for all of them; what follows the first value stays zero.
        std::vector<uint8_t> data(size_t(size.x * size.y) * 4);
        std::memcpy(data.data(), &first, sizeof first);
        auto texture = std::make_shared<MutableTexture>();
        EXPECT_TRUE(texture->initWithData(data.data(), format, unsigned(size.x), unsigned(size.y), size));
        return texture;
    }

    // A white texture of 4 x 4 on the screen, from its lower left corner, at so many points a pixel.
    std::shared_ptr<MutableTexture> shownWhite(float scale) {
        auto texture = std::make_shared<MutableTexture>();
        const Image image(4, 4, Color::white);
        EXPECT_TRUE(texture->initWithData(image.pixels.data(), PixelFormat::RGBA8888, 4, 4, {4, 4}));
        Sprite* sprite = scene->add(create<Sprite>(texture));
        sprite->setAnchor({0, 0});
        sprite->setScale(scale);
        return texture;
    }

    static uint16_t stored16(const std::shared_ptr<MutableTexture>& texture) {
        uint16_t value;
        std::memcpy(&value, texture->getTexData(), 2);
        return value;
    }
};

}  // namespace

TEST_F(MutableTextures, PackedFormatsReadAndWriteAsTheyAreLaidOut) {
    auto rgba4444 = of(PixelFormat::RGBA4444, uint16_t(0xF00F));
    EXPECT_EQ(rgba4444->pixelAt({0, 0}), (Color{255, 0, 0, 255}));
    // Cleared first, so that the stored 0xF00F below must come from the write and not from the
    // value the texture began with.
    rgba4444->setPixelAt({0, 0}, Color::clear);
    rgba4444->setPixelAt({0, 0}, {255, 0, 0, 255});
    EXPECT_EQ(stored16(rgba4444), 0xF00F);

    // The low bits are left at zero, not filled up: 31 in five bits reads as 31 * 8 = 248, and 63
    // in six bits as 63 * 4 = 252.
    EXPECT_EQ(of(PixelFormat::RGB565, uint16_t(0xFFFF))->pixelAt({0, 0}), (Color{248, 252, 248, 255}));

    auto rgb5a1 = of(PixelFormat::RGB5A1, uint16_t(0));
    // Alpha has a single bit here. Even 1 of 255 sets it, and a set bit reads back as 255.
    rgb5a1->setPixelAt({0, 0}, {0, 0, 0, 1});
    EXPECT_EQ(rgb5a1->pixelAt({0, 0}).a, 255);

    auto a8 = of(PixelFormat::A8, uint8_t(0));
    a8->setPixelAt({0, 0}, {10, 20, 30, 40});
    EXPECT_EQ(*static_cast<uint8_t*>(a8->getTexData()), 40);
    EXPECT_EQ(a8->pixelAt({0, 0}), (Color{255, 255, 255, 40}));
}

TEST_F(MutableTextures, PositionsOutsideTheContentAreRefusedAndFractionsTruncate) {
    auto texture = of(PixelFormat::RGBA8888, uint32_t(0), {12, 4});
    EXPECT_TRUE(texture->setPixelAt({10.7f, 3.2f}, Color::white));
    EXPECT_EQ(texture->pixelAt({10, 3}), Color::white);
    EXPECT_TRUE(texture->isDirty());

    // Each position breaks one bound. 12 and 4 equal the width and height, so the upper bounds are
    // exclusive; -0.5 would truncate to column 0, so the sign has to be tested before the fraction
    // is dropped.
    for (Vec2 outside : {Vec2{12, 0}, Vec2{-0.5f, 1}, Vec2{1, -1}, Vec2{0, 4}}) {
        EXPECT_FALSE(texture->setPixelAt(outside, Color::white));
        EXPECT_EQ(texture->pixelAt(outside), Color::clear);
    }
    texture->apply();
    EXPECT_FALSE(texture->isDirty());
}

// A refused write leaves a change made through the data still to be sent.
TEST_F(MutableTextures, AnUnreadableFormatRefusesAllAndComplainsOnUpload) {
    auto rgb888 = of(PixelFormat::RGB888, uint32_t(0xFFFFFF));
    rgb888->markDirty();
    EXPECT_FALSE(rgb888->setPixelAt({0, 0}, Color::white));
    EXPECT_EQ(rgb888->pixelAt({0, 0}), Color::clear);
    EXPECT_TRUE(rgb888->isDirty());
    rgb888->apply();
    EXPECT_THAT(problems, ElementsAre(HasSubstr("NSInternalInconsistencyException")));

    // A texture that was given no data refuses quietly: the count of problems stays at the one
    // logged above.
    MutableTexture empty;
    empty.apply();
    EXPECT_FALSE(empty.setPixelAt({0, 0}, Color::white));
    EXPECT_EQ(empty.copy(), nullptr);
    EXPECT_EQ(problems.size(), 1u);
}

TEST_F(MutableTextures, ACopyWithAnOffsetMovesColumnsAndLeavesTheRest) {
    auto target = of(PixelFormat::RGBA8888, uint32_t(0), {8, 1});
    auto source = of(PixelFormat::RGBA8888, uint32_t(0), {8, 1});
    target->fill(Color::black);
    for (int x = 0; x < 8; ++x) source->setPixelAt({x, 0}, Color{uint8_t(x), 0, 0, 255});

    // Source column x lands in column x + 5, so column 7 takes source column 2, and source columns
    // 3 to 7 fall past the edge.
    target->copy(*source, {5, 0});
    for (int x = 0; x < 5; ++x) EXPECT_EQ(target->pixelAt({x, 0}), Color::black);
    EXPECT_EQ(target->pixelAt({5, 0}).r, 0);
    EXPECT_EQ(target->pixelAt({7, 0}).r, 2);

    const auto twin = target->copy();
    twin->setPixelAt({0, 0}, Color::white);
    EXPECT_EQ(target->pixelAt({0, 0}), Color::black);
}

TEST_F(MutableTextures, AnAppliedChangeIsWhatTheScreenShows) {
    auto texture = shownWhite(8);
    texture->fill({255, 0, 0, 255});
    texture->apply();
    EXPECT_EQ(director().snapshot().at(4, 1023 - 4), (Color{255, 0, 0, 255}));
}

// Rows sent alone land where they belong, and the rows around them keep what was sent before.
TEST_F(MutableTextures, RowsAppliedAloneChangeOnlyThoseRows) {
    auto texture = shownWhite(9);
    // The top row first: row r is drawn 9 points high from 27 - 9 r, and sampled in its middle.
    const auto shownRow = [](int row) { return director().snapshot().at(13, 1023 - (27 - 9 * row + 4)); };
    constexpr std::array<Color, 4> painted{{{0, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}}};
    for (int row = 0; row < 4; ++row)
        for (int x = 0; x < 4; ++x) texture->setPixelAt({x, row}, painted[row]);
    const uint64_t version = texture->version();
    // Row 0 is black in the data but stays white on the screen, as it is not among the rows sent.
    // The texture counts as clean all the same, so the flag does not tell that rows 0 and 3 still
    // differ.
    texture->apply(1, 2);
    EXPECT_FALSE(texture->isDirty());
    EXPECT_NE(texture->version(), version);  // or a frame drawn only where it changed would not show them
    for (const auto& [row, colour] : {std::pair{0, Color::white}, {1, painted[1]}, {2, painted[2]}, {3, Color::white}})
        EXPECT_EQ(shownRow(row), colour) << row;
    // The dirty flag is already clear, yet row 3 must still go out: applying a range may not
    // depend on the flag.
    texture->apply(3, 5);  // as far as there are rows
    EXPECT_EQ(shownRow(3), painted[3]);
    EXPECT_EQ(shownRow(0), Color::white);
}
