/*
 * Keeps a copy of a texture's pixels in memory, where they are read and written by position, and
 * sends them to the GPU on request. Setting up copies and uploads the data; from then on edits
 * touch only the copy until one of the apply calls uploads it. Single reads and writes, filling
 * and copying with an offset all pass through one bounds check that turns a position into a byte
 * offset. The pixels lie row after row without padding, and that offset and the partial upload
 * depend on it.
 */
#include "engine/render/MutableTexture.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Zero marks a format whose pixels can't be read, written or sent again after the first upload.
int MutableTexture::bytesPerPixelOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888: return 4;
        case PixelFormat::RGB565:
        case PixelFormat::RGBA4444:
        case PixelFormat::RGB5A1: return 2;
        case PixelFormat::A8: return 1;
        default: return 0;
    }
}

// What a pixel takes in memory, whether or not it can be read.
static int storedBytesOf(PixelFormat format) {
    // These formats can still be kept and uploaded once, so their real size is needed to copy the
    // data: 10 x 10 pixels of RGB888 take 300 bytes.
    switch (format) {
        case PixelFormat::RGB888: return 3;
        case PixelFormat::I8: return 1;
        case PixelFormat::AI88: return 2;
        default: return MutableTexture::bytesPerPixelOf(format);
    }
}

bool MutableTexture::initWithData(const void* data, PixelFormat format, unsigned width, unsigned height,
                                  Vec2 contentSize) {
    const int bytes = storedBytesOf(format);
    // All refusals come before the first member changes. A format of unknown size is refused here
    // too.
    if (!data || !width || !height || !bytes) return false;

    pixels = keepData(data, size_t(bytes) * width * height);
    upload(pixels.data(), format, int(width), int(height));
    bytesPerPixel = bytesPerPixelOf(format);
    pixelWidth = int(width);
    pixelHeight = int(height);
    dataSize = contentSize;
    dataFormat = format;
    return true;
}

bool MutableTexture::setTexData(std::vector<uint8_t> buffer) {
    // The GPU goes on showing the old pixels until apply is called, and pointers got earlier from
    // getTexData are no longer valid.
    if (buffer.size() != pixels.size()) return false;
    pixels = std::move(buffer);
    return true;
}

std::vector<uint8_t> MutableTexture::keepData(const void* data, size_t length) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    return {bytes, bytes + length};
}

std::optional<size_t> MutableTexture::offsetOf(Vec2 position) const {
    // Negative positions are turned away before the casts to unsigned, which could not represent
    // them. A fraction is cut off, so (3.7, 2.2) means pixel (3, 2).
    if (pixels.empty() || position.x < 0 || position.y < 0 || position.x >= dataSize.x || position.y >= dataSize.y)
        return {};
    const size_t x = unsigned(position.x), y = unsigned(position.y);
    // The content size is given separately from the pixel size and may be larger, so the stored
    // pixels need a bound of their own.
    if (x >= size_t(pixelWidth) || y >= size_t(pixelHeight)) return {};
    // In a two-byte texture 10 pixels wide, pixel (3, 2) is at (2 * 10 + 3) * 2 = 46. Formats that
    // can't be read get offset 0, and the callers' switches turn them away before a byte is
    // touched.
    return (y * pixelWidth + x) * bytesPerPixel;
}

// The 5- and 6-bit fields widen by shifting alone; the 4-bit ones repeat into both halves of the byte.
Color MutableTexture::pixelAt(Vec2 position) const {
    const auto offset = offsetOf(position);
    if (!offset) return Color::clear;

    const uint8_t* at = pixels.data() + *offset;
    uint16_t v = 0;
    // Copied rather than cast, as the byte buffer promises no 16-bit type. The value is in the
    // machine's byte order, the same as setPixelAt writes it.
    if (bytesPerPixel == 2) std::memcpy(&v, at, 2);
    const auto field = [v](int shift, int bits) { return uint8_t((v >> shift) & ((1 << bits) - 1)); };
    switch (dataFormat) {
        case PixelFormat::RGBA8888: return {at[0], at[1], at[2], at[3]};
        case PixelFormat::RGBA4444:
            return {uint8_t(field(12, 4) * 17), uint8_t(field(8, 4) * 17), uint8_t(field(4, 4) * 17),
                    uint8_t(field(0, 4) * 17)};
        case PixelFormat::RGB5A1:
            return {uint8_t(field(11, 5) << 3), uint8_t(field(6, 5) << 3), uint8_t(field(1, 5) << 3),
                    uint8_t(field(0, 1) ? 255 : 0)};
        case PixelFormat::RGB565:
            // White comes back as 248, 252, 248, because the low bits are left at zero.
            return {uint8_t(field(11, 5) << 3), uint8_t(field(5, 6) << 2), uint8_t(field(0, 5) << 3), 255};
        case PixelFormat::A8: return {255, 255, 255, at[0]};
        default: return Color::clear;
    }
}

bool MutableTexture::setPixelAt(Vec2 position, Color c) {
    const auto offset = offsetOf(position);
    if (!offset) return false;

    uint8_t* at = pixels.data() + *offset;
    uint16_t v = 0;
    switch (dataFormat) {
        case PixelFormat::RGBA8888: at[0] = c.r, at[1] = c.g, at[2] = c.b, at[3] = c.a; break;
        // The low four bits of each channel are lost: red 200 is stored as 12 and reads back as 12
        // * 17 = 204. Blue only needs masking, as its high half is already in place.
        case PixelFormat::RGBA4444: v = uint16_t((c.r >> 4) << 12 | (c.g >> 4) << 8 | (c.b & 0xF0) | c.a >> 4); break;
        case PixelFormat::RGB5A1:
            // Any alpha but 0 sets the single bit, so even alpha 1 reads back as 255.
            v = uint16_t((c.r >> 3) << 11 | (c.g >> 3) << 6 | (c.b >> 3) << 1 | (c.a ? 1 : 0));
            break;
        case PixelFormat::RGB565: v = uint16_t((c.r >> 3) << 11 | (c.g >> 2) << 5 | c.b >> 3); break;
        case PixelFormat::A8: at[0] = c.a; break;
        default: return false;
    }
    if (bytesPerPixel == 2) std::memcpy(at, &v, 2);
    // Reached only after a real write; a refused position or format leaves the flag as it was.
    dirty = true;
    return true;
}

void MutableTexture::fill(Color colour) {
    // Goes over the content, so stored pixels outside it keep their values, and positions beyond
    // the stored pixels are refused one by one.
    for (int y = 0; y < dataSize.y; ++y)
        for (int x = 0; x < dataSize.x; ++x) setPixelAt({x, y}, colour);
}

TexturePtr MutableTexture::copyMutable(bool mutableCopy) const {
    if (pixels.empty()) return nullptr;
    if (mutableCopy) return copy();

    auto plain = std::make_shared<Texture>();
    // Uploads the kept pixels as they are now, including edits this texture has not yet applied.
    plain->upload(pixels.data(), dataFormat, pixelWidth, pixelHeight);
    return plain;
}

std::shared_ptr<MutableTexture> MutableTexture::copy() const {
    auto twin = std::make_shared<MutableTexture>();
    if (pixels.empty() ||
        !twin->initWithData(pixels.data(), dataFormat, unsigned(pixelWidth), unsigned(pixelHeight), dataSize))
        return nullptr;
    return twin;
}

void MutableTexture::copy(const MutableTexture& source, Vec2 offset) {
    // Positions outside the source read as clear and are written as such. With a 4 x 4 source, an
    // 8 x 8 target and offset (2, 2), pixels 2 to 5 each way take the source, the rest up to 7
    // turn clear, and anything past 7 is refused.
    for (int y = 0; y < dataSize.y; ++y)
        for (int x = 0; x < dataSize.x; ++x) setPixelAt(Vec2(x, y) + offset, source.pixelAt({x, y}));
}

void MutableTexture::restore() { logProblem("a mutable texture cannot be restored: restoring is disabled"); }

void MutableTexture::apply() {
    if (pixels.empty()) return;
    if (!bytesPerPixelOf(dataFormat)) logProblem("NSInternalInconsistencyException: no upload of this pixel format");
    else upload(pixels.data(), dataFormat, pixelWidth, pixelHeight);
    dirty = false;
}

void MutableTexture::apply(int firstRow, int rows) {
    if (pixels.empty()) return;
    // The first row is clamped before the count, whose limit depends on it: of 64 rows, asking for
    // 10 from row 60 sends 4.
    firstRow = std::clamp(firstRow, 0, pixelHeight);
    rows = std::clamp(rows, 0, pixelHeight - firstRow);
    if (!bytesPerPixelOf(dataFormat)) logProblem("NSInternalInconsistencyException: no upload of this pixel format");
    else uploadRows(pixels.data() + size_t(firstRow) * pixelWidth * bytesPerPixel, firstRow, rows);
    // The flag covers the whole texture, so the rows given must take in every change since the
    // last upload.
    dirty = false;
}

}  // namespace engine
