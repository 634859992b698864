#include "engine/render/Image.h"

#include "engine/platform/Files.h"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
Surface owned(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr uint32_t longestSide = 8192;

uint32_t bigEndian(std::string_view bytes) {
    uint32_t number = 0;
    for (char byte : bytes.substr(0, 4)) number = number << 8 | uint8_t(byte);
    return number;
}

// Each chunk is a length, a name, the data, and a checksum of the name and the data.
const char* flawInChunks(std::string_view chunks) {
    while (chunks.size() >= 12 && bigEndian(chunks) <= chunks.size() - 12) {
        const auto checked = chunks.substr(4, 4 + bigEndian(chunks));
        const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
        if (checksum != bigEndian(chunks.substr(4 + checked.size()))) return "the PNG is garbled";
        if (checked.starts_with("IEND")) return nullptr;
        chunks.remove_prefix(checked.size() + 8);
    }
    return "the PNG is cut off";
}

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
    Image image = png ? decode(*png) : Image{};
    if (png && image.isEmpty()) files().complain(file, IMG_GetError());
    return image;
}

Image Image::decode(std::string_view png) {
    const auto surface = owned(IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), true));
    return surface ? from(*surface) : Image{};
}

Image Image::from(SDL_Surface& surface) {
    const bool isReady = surface.format->format == SDL_PIXELFORMAT_RGBA32;
    const auto converted = owned(isReady ? nullptr : SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    const SDL_Surface* rgba = isReady ? &surface : converted.get();
    if (!rgba) return {};

    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) {
        const auto* row =
            reinterpret_cast<const Color*>(static_cast<const char*>(rgba->pixels) + size_t(y) * rgba->pitch);
        std::transform(row, row + image.width, &image.at(0, y),
                       [](Color color) { return color.a == 255 ? color : color.premultiplied(); });
    }
    return image;
}

std::optional<Vec2> Image::measure(std::string_view png, std::string& reason) {
    const char* flaw = png.starts_with(pngSignature) ? flawInChunks(png.substr(pngSignature.size())) : "not a PNG";
    if (!flaw && png.substr(12, 4) != "IHDR") flaw = "the PNG has no header";
    if (!flaw) {
        const uint32_t width = bigEndian(png.substr(16)), height = bigEndian(png.substr(20));
        if (std::max(width, height) <= longestSide) return Vec2{width, height};
    }
    reason = flaw ? flaw : "the picture is too large";
    return {};
}

void Image::flipVertically() {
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

    const auto png = isEmpty() ? std::nullopt : encoded(plain.data(), width, height, alpha);
    if (!png) files().complain(path, "the picture could not be encoded");
    return png && files().replace(path, *png);
}

}  // namespace engine
