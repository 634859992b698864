#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {

enum class Alpha { keep, drop };
// Chunk checksums may be skipped for a PNG that `measure` has passed.
enum class Checksums { check, skip };

// Premultiplied pixels, the top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int width, int height, Color fill = Color::clear);

    // A missing or garbled file is logged and gives an empty image.
    static Image load(std::string_view file);
    // Any kind of PNG; empty for one that is garbled or cut off, with the reason if asked.
    static Image decode(std::string_view png, Checksums checksums = Checksums::check, std::string* reason = nullptr);

    // Checks every chunk of a PNG without decoding it. Empty, with the reason, when it is not whole.
    static std::optional<Vec2> measure(std::string_view png, std::string& reason);

    bool isEmpty() const { return pixels.empty(); }
    Color& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    Color at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    void flipVertically();

    // Done when it returns; the old file stays whole if it fails.
    bool save(const std::string& path, Alpha alpha = Alpha::keep) const;
};

}  // namespace engine
