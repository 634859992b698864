/*
 * Draws text into an image with SDL_ttf. The text is split into paragraphs and wrapped into lines
 * with the plain face, which also gives the widths; the page is then sized, and each line is
 * printed on it, the outline first and the fill over it. Opened fonts are kept by file, size and
 * outline for later calls.
 */
#include "engine/render/Glyphs.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <SDL_ttf.h>

#include <sstream>

namespace engine {

namespace {

// Fonts leave very different room for accents, so lines are spaced by the size alone.
constexpr float lineHeightPerSize = 1.3f, baselinePerSize = 0.98f;

int widthOf(TTF_Font* font, const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
    return width;
}

// A word wider than the limit is not broken but gets a line to itself. An empty paragraph still
// adds its empty line, and a limit of zero or less turns wrapping off.
void wrap(TTF_Font* font, const std::string& paragraph, int limit, std::vector<std::string>& lines) {
    lines.emplace_back();
    std::istringstream words(paragraph);
    for (std::string word; words >> word;) {
        std::string longer = lines.back().empty() ? word : format("{} {}", lines.back(), word);
        if (limit <= 0 || lines.back().empty() || widthOf(font, longer) <= limit) lines.back() = std::move(longer);
        else lines.push_back(word);
    }
}

std::vector<std::string> linesOf(TTF_Font* font, const std::string& text, int limit) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) wrap(font, paragraph, limit, lines);
    return lines;
}

void print(SDL_Surface& page, TTF_Font* font, const std::string& line, Color color, int left, int top) {
    SDL_Surface* ink = TTF_RenderUTF8_Blended(font, line.c_str(), {color.r, color.g, color.b, color.a});
    SDL_Rect place{left, top, 0, 0};
    // There is no ink for an empty line, so nothing is blitted.
    if (ink) SDL_BlitSurface(ink, nullptr, &page, &place);
    SDL_FreeSurface(ink);
}

// Blending onto a clear surface has already premultiplied it.
Image pixelsOf(const SDL_Surface& page) {
    Image image(page.w, page.h);
    std::copy_n(static_cast<const Color*>(page.pixels), image.pixels.size(), image.pixels.begin());
    return image;
}

}  // namespace

Glyphs::Glyphs() { TTF_Init(); }

Glyphs::~Glyphs() {
    // The fonts must be closed while SDL_ttf is still running.
    fonts.clear();
    TTF_Quit();
}

TTF_Font* Glyphs::font(const TextStyle& style, int outline) {
    const std::string file = style.font.ends_with(".ttf") ? style.font : "system.ttf";
    // The entry is made before the font is opened, so one that failed stays null and is neither
    // tried nor complained of again.
    const auto [entry, isNew] = fonts.try_emplace(format("{} {} {}", file, style.size, outline));
    const auto path = isNew ? files().locate(file) : std::nullopt;
    if (!path) return entry->second.get();

    TTF_Font* opened = TTF_OpenFont(path->c_str(), int(style.size));
    if (opened) TTF_SetFontOutline(opened, outline);
    else files().complain(file, TTF_GetError());
    entry->second.reset(opened, TTF_CloseFont);
    return opened;
}

Image Glyphs::render(const std::string& text, const TextStyle& style) {
    TTF_Font *face = font(style, 0), *edge = font(style, style.outline);
    if (!face || !edge || text.empty()) return {};

    const int margin = style.outline;
    const auto lines = linesOf(face, text, int(style.box.x) - 2 * margin);
    const float lineHeight = style.size * lineHeightPerSize, lineStep = lineHeight + style.lineSpacing;

    int width = int(style.box.x), height = int(style.box.y);
    for (const auto& line : lines)
        if (style.box.x <= 0) width = std::max(width, widthOf(face, line) + 2 * margin);
    // The last line adds no spacing: two lines of size 100 with spacing 10 take 130 + 140 = 270,
    // plus the margins. Text that isn't empty gives at least one line, so the subtraction can't
    // wrap around.
    if (height <= 0) height = int(lineHeight + lineStep * float(lines.size() - 1)) + 2 * margin;

    const std::shared_ptr<SDL_Surface> page(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!page || !page->pixels) return {};

    const auto printLines = [&](TTF_Font* with, Color color, int inset) {
        for (size_t i = 0; i < lines.size(); ++i) {
            const int left = (width - 2 * margin - widthOf(face, lines[i])) * int(style.align) / 2;
            // Taking off the ascent puts the baseline at the same height whatever the font.
            const int top = int(lineStep * float(i) + style.size * baselinePerSize) - TTF_FontAscent(face);
            print(*page, with, lines[i], color, left + inset, top + inset);
        }
    };
    if (style.outline > 0) printLines(edge, style.outlineColor, 0);
    // Outlined glyphs reach out by the margin on each side, so the fill is inset by it to sit in
    // their middle.
    printLines(face, style.color, margin);
    return pixelsOf(*page);
}

}  // namespace engine
