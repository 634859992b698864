/*
 * Reads hexadecimal text into colours and blends two colours channel by channel, cutting each
 * result to a whole byte.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <charconv>

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};

    uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the very end, so one stray letter, as in "#12345g", rejects the text.
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return {};
    // Six digits mean opaque: 0xff8000 becomes 0xff8000ff.
    if (text.size() == 7) rgba = rgba << 8 | 0xff;
    return Color{uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)};
}

uint8_t mixChannel(int from, int to, float t) { return uint8_t(std::clamp(from + double(to - from) * t, 0., 255.)); }

Color mix(Color from, Color to, float t) {
    return {mixChannel(from.r, to.r, t), mixChannel(from.g, to.g, t), mixChannel(from.b, to.b, t),
            mixChannel(from.a, to.a, t)};
}

}  // namespace engine
