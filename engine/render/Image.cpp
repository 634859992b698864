/*
 * Turns PNG bytes into premultiplied pixels and pixels back into PNG bytes. Decoding lets libpng
 * pull its input from memory through callbacks that share one small record on the decoder's stack,
 * and a failure there comes back as a long jump that is turned into a false result. Measuring
 * doesn't use libpng: it walks the chunks by hand and reads the size out of the header. Saving
 * undoes the premultiplying if alpha is kept, packs the bytes tightly and replaces the file only
 * once the whole PNG has been encoded.
 */
#include "engine/render/Image.h"

#include "engine/platform/Files.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace engine {

namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr uint32_t longestSide = 8192;

// The cast to uint8_t keeps a byte above 127 from being sign-extended over the others. The bytes
// 0, 0, 1, 2 give 258.
uint32_t bigEndian(std::string_view bytes) {
    uint32_t number = 0;
    for (char byte : bytes.substr(0, 4)) number = number << 8 | uint8_t(byte);
    return number;
}

// Each chunk is a length, a name, the data, and a checksum of the name and the data.
const char* flawInChunks(std::string_view chunks) {
    // Twelve bytes is a chunk without data: length, name and checksum. The size is tested first
    // because the subtraction would wrap round on anything shorter.
    while (chunks.size() >= 12 && bigEndian(chunks) <= chunks.size() - 12) {
        // With 13 bytes of data this spans 17, the checksum sits at offset 21, and 25 bytes are
        // dropped to reach the next chunk.
        const auto checked = chunks.substr(4, 4 + bigEndian(chunks));
        const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
        if (checksum != bigEndian(chunks.substr(4 + checked.size()))) return "the PNG is garbled";
        // Whatever follows the end chunk is not looked at.
        if (checked.starts_with("IEND")) return nullptr;
        chunks.remove_prefix(checked.size() + 8);
    }
    return "the PNG is cut off";
}

// Serves as both libpng's input and its error record. The complaint points only at string
// literals, so it stays valid after libpng's own message is gone.
struct PngReading {
    std::string_view rest;
    const char* complaint = "the PNG is garbled";
};

void readFromMemory(png_structp reader, png_bytep to, size_t count) {
    auto& reading = *static_cast<PngReading*>(png_get_io_ptr(reader));
    // png_error does not return, so the copy below never runs past the end of the input.
    if (count > reading.rest.size()) png_error(reader, "the PNG is cut off");
    std::memcpy(to, reading.rest.data(), count);
    reading.rest.remove_prefix(count);
}

// libpng requires that this never returns. The jump lands at the setjmp in readPng, and only the
// words "cut off" change the complaint from its default.
[[noreturn]] void givingUp(png_structp reader, png_const_charp complaint) {
    auto& reading = *static_cast<PngReading*>(png_get_error_ptr(reader));
    if (std::strstr(complaint, "cut off")) reading.complaint = "the PNG is cut off";
    png_longjmp(reader, 1);
}

void ignoring(png_structp, png_const_charp) {}

// Reads any kind of PNG as 8-bit RGBA into `image`. libpng leaves by a long jump when it gives up, so nothing made
// here may need destroying.
bool readPng(png_structp reader, png_infop info, Checksums checksums, Image& image) {
    // Gives 0 when first passed and 1 when givingUp jumps back, so it has to come before the calls
    // that can fail.
    if (setjmp(png_jmpbuf(reader))) return false;

    png_set_read_fn(reader, png_get_error_ptr(reader), readFromMemory);
    if (checksums == Checksums::skip) {
        png_set_crc_action(reader, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
        png_set_option(reader, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    }
    // Refuses an oversized picture while its header is read, before memory is taken for its
    // pixels.
    png_set_user_limits(reader, longestSide, longestSide);
    png_read_info(reader, info);

    // These steps bring palettes, greys, 16-bit channels and missing alpha to one layout: an 8-bit
    // grey of 90 becomes 90, 90, 90, 255. They must all be set before png_read_update_info, which
    // works out the resulting row size.
    png_set_expand(reader);
    png_set_scale_16(reader);
    png_set_gray_to_rgb(reader);
    png_set_add_alpha(reader, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(reader);
    png_read_update_info(reader, info);
    // Rows are written straight into the Color array, so a row of 10 pixels must be exactly 40
    // bytes or it would not fit.
    if (png_get_rowbytes(reader, info) != png_get_image_width(reader, info) * sizeof(Color))
        png_error(reader, "an unexpected layout");

    // The pixels belong to the caller's image and the temporary is gone before libpng is called
    // again, so a later jump skips no destructor.
    image = Image(int(png_get_image_width(reader, info)), int(png_get_image_height(reader, info)));
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < image.height; ++y)
            png_read_row(reader, reinterpret_cast<png_bytep>(&image.at(0, y)), nullptr);
    // Reads on to the end chunk, so that a file cut off after its last row fails as well.
    png_read_end(reader, nullptr);
    return true;
}

// Adding half the alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128 =
// 128. A channel larger than its alpha is held at 255, and alpha 0 returns before any division.
Color unpremultiplied(Color color) {
    const auto restored = [&](int value) { return uint8_t(std::min(255, (value * 255 + color.a / 2) / color.a)); };
    return color.a == 0 ? color : Color{restored(color.r), restored(color.g), restored(color.b), color.a};
}

// Saved pictures are painted by children and saved while they wait, so speed counts for more than size here.
std::optional<std::string> encoded(const void* pixels, int width, int height, Alpha alpha) {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = uint32_t(width);
    header.height = uint32_t(height);
    header.format = alpha == Alpha::keep ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    header.flags = PNG_IMAGE_FLAG_FAST;

    png_alloc_size_t size = 0;
    // Encodes once just to learn the size; the second call then fills a buffer of that length. A
    // row stride of 0 means the rows are packed without gaps.
    if (!png_image_write_get_memory_size(header, size, false, pixels, 0, nullptr)) return {};
    std::string png(size, '\0');
    const bool written = png_image_write_to_memory(&header, png.data(), &size, false, pixels, 0, nullptr);
    png.resize(size);
    return written ? std::optional(png) : std::nullopt;
}

}  // namespace

Image::Image(int width, int height, Color fill) : width(width), height(height), pixels(size_t(width) * height, fill) {}

Image Image::load(std::string_view file) {
    const auto png = files().read(file);
    std::string reason;
    Image image = png ? decode(*png, Checksums::check, &reason) : Image{};
    if (png && image.isEmpty()) files().complain(file, reason);
    return image;
}

Image Image::decode(std::string_view png, Checksums checksums, std::string* reason) {
    PngReading reading{png};
    png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, givingUp, ignoring);
    // If either structure can't be made, info is null and reading is skipped. The destroy call
    // accepts null and runs after a failed read too, since the jump ends in readPng and not here.
    png_infop info = reader ? png_create_info_struct(reader) : nullptr;
    Image image;
    const bool isRead = info && readPng(reader, info, checksums, image);
    png_destroy_read_struct(&reader, &info, nullptr);

    // A jump partway through the rows leaves a half-filled image, which is dropped here.
    if (!isRead) image = {};
    // Most pixels of a cut-out are either clear or opaque, and these two tests make this loop several times faster.
    for (Color& color : image.pixels)
        if (color.a == 0) color = Color::clear;
        else if (color.a != 255) color = color.premultiplied();
    if (reason && image.isEmpty()) *reason = reading.complaint;
    return image;
}

std::optional<Vec2> Image::measure(std::string_view png, std::string& reason) {
    const char* flaw = png.starts_with(pngSignature) ? flawInChunks(png.substr(pngSignature.size())) : "not a PNG";
    // The first chunk's name follows 8 bytes of signature and 4 of length; width and height are at
    // 16 and 20. Passing the chunk walk proves the bytes reach that far, which matters because
    // substr throws beyond the end.
    if (!flaw && png.substr(12, 4) != "IHDR") flaw = "the PNG has no header";
    if (!flaw) {
        const uint32_t width = bigEndian(png.substr(16)), height = bigEndian(png.substr(20));
        if (std::max(width, height) <= longestSide) return Vec2{width, height};
    }
    reason = flaw ? flaw : "the picture is too large";
    return {};
}

void Image::flipVertically() {
    // With an odd height the middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + width, &at(0, height - 1 - y));
}

bool Image::save(const std::string& path, Alpha alpha) const {
    std::vector<uint8_t> plain;
    plain.reserve(pixels.size() * 4);
    for (Color color : pixels) {
        // Without its alpha a picture is as it looks over black, which its premultiplied colours already are.
        const Color shown = alpha == Alpha::keep ? unpremultiplied(color) : color;
        plain.insert(plain.end(), {shown.r, shown.g, shown.b});
        if (alpha == Alpha::keep) plain.push_back(shown.a);
    }

    // An empty image never reaches the encoder; it fails like an encoding error and leaves the
    // file at the path alone.
    const auto png = isEmpty() ? std::nullopt : encoded(plain.data(), width, height, alpha);
    if (!png) files().complain(path, "the picture could not be encoded");
    return png && files().replace(path, *png);
}

}  // namespace engine
