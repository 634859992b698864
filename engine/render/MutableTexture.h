#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <vector>

namespace engine {

// A texture that keeps its pixels, so that they can be read and written one at a time and sent to the GPU again whole.
// Row y of the pixels is row y of the GL texture. RGBA8888, RGB565, A8, RGBA4444 and RGB5A1 can be read and written;
// any other format reads as clear, refuses writes and is not uploaded.
class MutableTexture : public Texture {
public:
    MutableTexture() = default;

    // Keeps a copy of the data, of width x height pixels of the format, and uploads it. False, changing nothing, when
    // there is no data or no size.
    bool initWithData(const void* data, PixelFormat format, unsigned width, unsigned height, Vec2 contentSize);

    void* getTexData() { return pixels.empty() ? nullptr : pixels.data(); }
    // Takes over a buffer of the same length; any other is refused.
    bool setTexData(std::vector<uint8_t> buffer);
    static std::vector<uint8_t> keepData(const void* data, size_t length);
    void releaseData(void*) {}
    void Reset_Size() {}
    void Reset_PixelFormat() { bytesPerPixel = bytesPerPixelOf(dataFormat); }

    // Outside the content, or before any data, a pixel reads as clear and cannot be written.
    Color pixelAt(Vec2 position) const;
    bool setPixelAt(Vec2 position, Color colour);
    void fill(Color colour);

    // A new texture with the same pixels; a plain one shows them once, a mutable one keeps its own copy.
    TexturePtr copyMutable(bool mutableCopy) const;
    std::shared_ptr<MutableTexture> copy() const;
    // This texture's pixel at (x, y) + offset takes the source's at (x, y), for every pixel of this one's content.
    void copy(const MutableTexture& source, Vec2 offset);
    // GL contexts are never lost here, so there is nothing to restore.
    void restore();

    // Sends all the pixels to the GPU, whether or not they changed.
    void apply();
    // Sends only those rows, which are all that changed.
    void apply(int firstRow, int rows);
    bool isDirty() const { return dirty; }
    void markDirty() { dirty = true; }

    Vec2 contentSize() const { return dataSize; }
    PixelFormat format() const { return dataFormat; }
    int pixelBytes() const { return bytesPerPixel; }

    static int bytesPerPixelOf(PixelFormat format);

private:
    // The byte offset of a pixel, or none.
    std::optional<size_t> offsetOf(Vec2 position) const;

    std::vector<uint8_t> pixels;
    Vec2 dataSize;
    PixelFormat dataFormat = PixelFormat::RGBA8888;
    int bytesPerPixel = 0, pixelWidth = 0, pixelHeight = 0;
    bool dirty = false;
};

}  // namespace engine
