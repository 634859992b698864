/*
 * Shows a string as a sprite: each change of text or style renders the string anew into a fresh
 * texture, and taking that texture also resizes the node to fit.
 */
#pragma once

#include "engine/render/Glyphs.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Label : public Sprite {
public:
    Label(std::string_view text, TextStyle style) : style_(std::move(style)) { setText(text); }

    const std::string& text() const { return text_; }
    void setText(std::string_view text) {
        text_ = text;
        setTexture(std::make_shared<Texture>(glyphs().render(text_, style_)));
    }

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style) {
        style_ = std::move(style);
        setText(text_);
    }

private:
    std::string text_;
    TextStyle style_;
};

}  // namespace engine
