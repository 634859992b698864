/*
 * An eight-bit colour with alpha, opaque white by default, and the arithmetic to tint, premultiply
 * and blend it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    // "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(int alpha) const { return {r, g, b, uint8_t(alpha)}; }
    // The alpha is scaled by 255 and so kept: {200, 100, 0, 128} gives {100, 50, 0, 128}.
    constexpr Color premultiplied() const { return *this * Color{a, a, a, 255}; }

    constexpr Color operator*(Color tint) const {
        // Adding 127 rounds to the nearest, and a tint of 255 changes nothing.
        constexpr auto scaled = [](int value, int by) { return uint8_t((value * by + 127) / 255); };
        return {scaled(r, tint.r), scaled(g, tint.g), scaled(b, tint.b), scaled(a, tint.a)};
    }
    bool operator==(const Color&) const = default;

    static const Color white, black, clear;
};

// Defined out here because Color is incomplete inside its own body.
inline constexpr Color Color::white{255, 255, 255}, Color::black{0, 0, 0}, Color::clear{0, 0, 0, 0};

// Truncates, and stays within 0 to 255 when an ease overshoots.
uint8_t mixChannel(int from, int to, float t);
Color mix(Color from, Color to, float t);

}  // namespace engine
