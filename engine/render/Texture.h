#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

enum class PixelFormat { RGBA8888, RGB888, RGB565, A8, I8, AI88, RGBA4444, RGB5A1 };

// Which squares of a picture are wholly clear and which wholly opaque, so that a renderer can leave out what adds
// nothing or lies under something opaque.
struct Tiles {
    static constexpr int size = 16;  // texels a side
    enum Kind : uint8_t { opaque = 1, clear = 2, mixed = 3 };

    int columns = 0, rows = 0;
    std::vector<uint8_t> kinds;  // row by row from the top

    static Tiles of(const Image& image);
    bool isKnown() const { return !kinds.empty(); }
    // What the texels from (left, top) to (right, bottom), both included, hold; mixed when nothing is known.
    Kind within(int left, int top, int right, int bottom) const;
};

// Decoded pixels, and what a software renderer is spared by knowing of them.
struct Pixels {
    Image image;
    bool opaque = false;
    // The part outside which it is clear, in fractions of its size, with y up.
    Rect ink{0, 0, 1, 1};
    Tiles tiles;

    // Looks through them all, so it is best done where the picture was decoded.
    static Pixels scanned(Image image);
};

// Pixels for the GPU, the top row first. They are only fetched and uploaded when something first draws them.
class Texture {
public:
    Texture() = default;
    // Fetching may wait, unless `isReady` says that it would not.
    Texture(std::string name, Vec2 size, std::function<Pixels()> fetch, std::function<bool()> isReady = nullptr);
    explicit Texture(Image image);
    Texture(const Texture&) = delete;
    virtual ~Texture();

    // The bare name of its file, if it came from one.
    const std::string& name() const { return fileName; }
    Vec2 size() const { return extent; }
    PixelFormat pixelFormat() const { return layout; }

    // Replaces all the pixels, at once. Null data leaves them undefined.
    void upload(const void* data, PixelFormat format, int width, int height);
    // Replaces whole rows of an uploaded texture, from the row at its top: the data holds them and only them.
    void uploadRows(const void* data, int firstRow, int rows);

    // Binds it for drawing and gives its GL name.
    unsigned bind();
    // Sends its pixels to the GPU ahead of its first draw, if they can be had without waiting. True if it did.
    bool uploadIfReady();
    // Its file's pixels are still to be fetched and uploaded.
    bool awaitsPixels() const { return bool(fetch); }

    // What spares a software renderer work, as far as it is known: nothing is until a file's pixels have been fetched.
    bool isOpaque() const { return opaque; }
    // The part outside which it is clear, in fractions of its size, with y up.
    const Rect& inkedPart() const { return ink; }
    void setInkedPart(const Rect& part) { ink = part; }
    // Known only for a file's pixels, or an image's, and only once fetched; forgotten when they change.
    const Tiles& tiles() const { return tiles_; }

    // Changes whenever its pixels do, and is never the same for two textures: a frame that shows the same versions in
    // the same places shows the same pixels.
    uint64_t version() const { return version_; }
    // Something was drawn into it.
    void noteDrawnOn() {
        version_ = nextVersion();
        tiles_ = {};
    }

private:
    static uint64_t nextVersion();

    std::string fileName;
    Vec2 extent;
    PixelFormat layout = PixelFormat::RGBA8888;
    std::function<Pixels()> fetch;
    std::function<bool()> isReady;
    unsigned id = 0;
    uint64_t version_ = nextVersion();
    bool opaque = false;
    Rect ink{0, 0, 1, 1};
    Tiles tiles_;
};

using TexturePtr = std::shared_ptr<Texture>;

// A part of a texture, in pixels from its top left corner. A rotated one lies in the texture turned clockwise.
struct SpriteFrame {
    TexturePtr texture;
    Rect rect;
    bool rotated = false;

    static SpriteFrame whole(TexturePtr texture);
    Quad textureCorners() const;
};

}  // namespace engine
