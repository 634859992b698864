#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

enum class Alpha { keep, drop };

// Premultiplied pixels, the top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int width, int height, Color fill = Color::clear);

    // A missing or garbled file is logged and gives an empty image.
    static Image load(std::string_view file);
    static Image decode(std::string_view png);
    static Image from(SDL_Surface& surface);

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
