#pragma once

#include "engine/core/Service.h"
#include "engine/render/Image.h"

#include <map>
#include <memory>

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace engine {

enum class Align { left, centre, right };

struct TextStyle {
    // A ".ttf" file. Any other name is a system font, for all of which "system.ttf" stands.
    std::string font = "system";
    float size = 32;
    Color color = Color::white;
    Color outlineColor = Color::black;
    int outline = 0;
    // The text wraps at the box's width and hangs from its top. A side that is 0 fits the text.
    Vec2 box = {};
    float lineSpacing = 0;
    Align align = Align::left;
};

// Turns words into pixels.
class Glyphs : public Service<Glyphs> {
public:
    Glyphs();
    ~Glyphs();

    Image render(const std::string& text, const TextStyle& style);

private:
    _TTF_Font* font(const TextStyle& style, int outline);

    std::map<std::string, std::shared_ptr<_TTF_Font>> fonts;
};

inline Glyphs& glyphs() { return Glyphs::instance(); }

}  // namespace engine
