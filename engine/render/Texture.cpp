/*
 * Uploads pixels to GL as late as the first bind, and scans pictures for their clear and opaque
 * parts. A texture made from a file or an image keeps a fetch function, which bind runs once
 * before it uploads the result and takes over what the scan found. An upload drops a pending fetch
 * and resets those findings, so whatever describes the new pixels must be set after it. Whatever
 * calls GL here needs a current context.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace engine {

struct GlFormat {
    GLenum channels, type;
};

// In the order of PixelFormat.
constexpr GlFormat glFormats[] = {
    {GL_RGBA, GL_UNSIGNED_BYTE},          {GL_RGB, GL_UNSIGNED_BYTE},           {GL_RGB, GL_UNSIGNED_SHORT_5_6_5},
    {GL_ALPHA, GL_UNSIGNED_BYTE},         {GL_LUMINANCE, GL_UNSIGNED_BYTE},     {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE},
    {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4}, {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1},
};

// With a margin for filtering to fade out in.
static Rect inkedPartOf(const Image& image) {
    const auto isInk = [](Color color) { return color != Color::clear; };
    Vec2 low{image.width, image.height}, high;
    for (int y = 0; y < image.height; ++y) {
        const auto row = std::span(image.pixels).subspan(size_t(y) * image.width, image.width);
        const auto first = std::ranges::find_if(row, isInk);
        if (first == row.end()) continue;

        // Rows count from the top but ink from the bottom: in a picture 10 high, a pixel in row 0
        // spans y 9 to 10.
        low = glm::min(low, Vec2{first - row.begin(), image.height - 1 - y});
        high = glm::max(high, Vec2{row.rend() - std::find_if(row.rbegin(), row.rend(), isInk), image.height - y});
    }
    // Ink in columns 10 to 19 of 100 has low 10 and high 20, which gives 0.08 to 0.22. Near an
    // edge the part may reach past 0 or 1.
    const Vec2 size{image.width, image.height}, from = (low - 2.f) / size, to = (high + 2.f) / size;
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

Tiles Tiles::of(const Image& image) {
    Tiles tiles{(image.width + size - 1) / size, (image.height + size - 1) / size, {}};
    tiles.kinds.resize(size_t(tiles.columns) * size_t(tiles.rows));
    for (int y = 0; y < image.height; ++y) {
        uint8_t* kinds = &tiles.kinds[size_t(y / size) * size_t(tiles.columns)];
        for (int x = 0; x < image.width; ++x) {
            const Color color = image.at(x, y);
            // A texel that is not fully opaque sets the clear bit, and one that is not clear sets
            // the opaque bit, so a translucent one sets both and makes its square mixed.
            kinds[x / size] |= uint8_t((color.a == 255 ? 0 : clear) | (color == Color::clear ? 0 : opaque));
        }
    }
    return tiles;
}

// Texels outside the grid count as its edge squares. The bits of the squares touched are merged:
// texels 10 to 20 join columns 0 and 1, and an opaque square beside a clear one gives mixed.
Tiles::Kind Tiles::within(int left, int top, int right, int bottom) const {
    if (!isKnown() || left > right || top > bottom) return mixed;
    const int maxX = columns * size - 1, maxY = rows * size - 1;
    left = std::clamp(left, 0, maxX) / size, right = std::clamp(right, 0, maxX) / size;
    top = std::clamp(top, 0, maxY) / size, bottom = std::clamp(bottom, 0, maxY) / size;
    uint8_t kind = 0;
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right && kind != mixed; ++column)
            kind |= kinds[size_t(row) * size_t(columns) + size_t(column)];
    return Kind(kind);
}

Pixels Pixels::scanned(Image image) {
    const bool opaque = std::ranges::all_of(image.pixels, [](Color color) { return color.a == 255; });
    const Rect ink = opaque ? Rect{0, 0, 1, 1} : inkedPartOf(image);
    // Must come before the return, which moves the image away.
    Tiles tiles = Tiles::of(image);
    return {std::move(image), opaque, ink, std::move(tiles)};
}

Texture::Texture(std::string name, Vec2 size, std::function<Pixels()> fetch, std::function<bool()> isReady)
    : fileName(std::move(name)), extent(size), fetch(std::move(fetch)), isReady(std::move(isReady)) {}

Texture::Texture(Image image) : extent(image.width, image.height) {
    fetch = [image = std::move(image)]() mutable { return Pixels::scanned(std::move(image)); };
}

uint64_t Texture::nextVersion() {
    static uint64_t last = 0;
    return ++last;
}

Texture::~Texture() {
    if (id) glDeleteTextures(1, &id);
}

void Texture::upload(const void* data, PixelFormat format, int width, int height) {
    if (!id) glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Rows are packed tight: three RGB888 pixels take 9 bytes, where GL's default alignment of 4
    // would step 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const auto [channels, type] = glFormats[int(format)];
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(channels), width, height, 0, channels, type, data);
    extent = {width, height};
    layout = format;
    version_ = nextVersion();
    fetch = nullptr;
    isReady = nullptr;
    opaque = false;
    ink = {0, 0, 1, 1};
    tiles_ = {};
}

void Texture::uploadRows(const void* data, int firstRow, int rows) {
    if (!id || rows <= 0) return;
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto [channels, type] = glFormats[int(layout)];
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, int(extent.x), rows, channels, type, data);
    version_ = nextVersion();
    tiles_ = {};
}

// A file's pixels are what the texture showed from the start, so fetching them is no change.
unsigned Texture::bind() {
    if (fetch) {
        const uint64_t unchanged = version_;
        Pixels fetched = fetch();
        // A fetch that came back empty still yields a texture of the size announced.
        if (fetched.image.isEmpty()) fetched = Pixels::scanned(Image(int(extent.x), int(extent.y)));
        const Image& image = fetched.image;
        upload(image.pixels.data(), PixelFormat::RGBA8888, image.width, image.height);
        opaque = fetched.opaque;
        ink = fetched.ink;
        tiles_ = std::move(fetched.tiles);
        version_ = unchanged;
    }
    glBindTexture(GL_TEXTURE_2D, id);
    return id;
}

// Without an isReady function, a pending fetch counts as ready. False also means that nothing was
// pending, which awaitsPixels tells apart.
bool Texture::uploadIfReady() {
    if (!fetch || (isReady && !isReady())) return false;
    bind();
    return true;
}

SpriteFrame SpriteFrame::whole(TexturePtr texture) {
    const Vec2 size = texture ? texture->size() : Vec2{};
    return {std::move(texture), {0, 0, size.x, size.y}};
}

// Runs from bottom left through bottom right and top right to top left, with v growing downwards.
// For a rotated frame, width and height swap in the texture, and the last corner moves to the
// front, so the picture's bottom left is read from the texture's top left. The texture must not be
// null.
Quad SpriteFrame::textureCorners() const {
    const Vec2 topLeft = rect.origin() / texture->size();
    const Vec2 bottomRight = topLeft + (rotated ? Vec2{rect.height, rect.width} : rect.size()) / texture->size();
    Quad corners{{{topLeft.x, bottomRight.y}, bottomRight, {bottomRight.x, topLeft.y}, topLeft}};
    if (rotated) std::ranges::rotate(corners, corners.begin() + 3);
    return corners;
}

}  // namespace engine
