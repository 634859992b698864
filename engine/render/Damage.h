#pragma once

#include "engine/render/Batch.h"

#include <glm/mat2x2.hpp>

#include <span>

namespace engine {

// A part of the window in whole pixels, from its lower left corner as GL counts them.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int top() const { return y + height; }
    long area() const { return isEmpty() ? 0 : long(width) * height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool intersects(const PixelBox& other) const {
        return !isEmpty() && !other.isEmpty() && x < other.right() && other.x < right() && y < other.top() &&
               other.y < top();
    }
    PixelBox united(const PixelBox& other) const;
    PixelBox clippedTo(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

// What a frame must draw again: nothing, the whole window, or a few boxes of it that do not overlap.
struct Regions {
    bool whole = false;
    std::vector<PixelBox> boxes;
    // Every pixel that each quad of the frame can touch, in order, as the comparison found them; empty if not known.
    std::vector<PixelBox> quads;

    static Regions wholeWindow() { return {true, {}, {}}; }
    bool isEmpty() const { return !whole && boxes.empty(); }
};

// Every pixel that a quad of the batch can touch in the window, the view being drawn into the viewport.
PixelBox pixelBoxOf(const Batch& batch, int firstVertex, const Rect& viewport);

// How a quad shows within a box of the window.
enum class Showing : uint8_t {
    nothing,   // it is outside, or hidden, or all it brings there is clear
    opaque,    // all it brings there is opaque, so it needs no blending
    blended,   // it may be seen through, or nothing is known of it
    hidesAll,  // it leaves nothing of what lies under it in the box
};

// What each quad of a batch shows in a box, from its picture's tiles and where they fall: a box is drawn from the last
// quad that hides it all, and without the quads that bring only clear texels to it.
class Sights {
public:
    // The quads' boxes are those of pixelBoxOf, in order, if they are known already; else they are found here.
    Sights(const Batch& batch, const Rect& viewport, std::span<const PixelBox> boxes = {});

    // One for each quad, in order; those under the last that hides all the box show nothing.
    std::vector<Showing> within(const PixelBox& box) const;

private:
    struct Look {
        PixelBox box;
        const Tiles* tiles = nullptr;  // none when its texels tell nothing
        bool canVanish = false, canBeOpaque = false;
        std::array<Vec2, 4> corners;  // in the window's pixels
        // From the window's pixels to its texture's texels, for each of its two triangles.
        struct Map {
            Vec2 from, to;
            glm::mat2 scale;
        };
        std::array<Map, 2> toTexels;
        float margin = 0;
    };
    static Showing showing(const Look& look, const PixelBox& box);

    std::vector<Look> looks;
};

// Remembers what the last frame drew, quad by quad, so that the next one is drawn again only where it differs.
//
// Each quad is known by all that decides its pixels: its corners, where they fall in its texture and their colours, its
// texture's version, its blend, its shader and the shader's values. A quad that moved, changed, came or went needs its
// old box and its new one drawn again; so does one that kept its look but changed places with another in the order of
// drawing. Nothing that draws can change the screen without changing its quads, so no setter has to remember to say so.
class Damage {
public:
    // Where the batch, drawn into the viewport, differs from the last frame; it is then the last frame.
    Regions update(const Batch& batch, const Rect& viewport);
    // The next frame is drawn whole, as when the window has lost what it showed.
    void forget() { isKnown = false; }

    // A frame that would draw most of the window again is drawn whole.
    static constexpr float mostOfTheWindow = 0.6f;

private:
    struct Draw {
        uint64_t texture = 0, uniforms = 0;
        unsigned program = 0;
        Blend blend;
        int shrinkage = 0;
        std::array<Batch::Vertex, 4> corners;

        bool operator==(const Draw&) const = default;
    };
    struct Seen {
        Draw draw;
        uint64_t key;
        PixelBox box;
    };

    std::vector<Seen> seenIn(const Batch& batch, const Rect& viewport) const;

    std::vector<Seen> last;
    Rect lastViewport;
    bool isKnown = false;
};

}  // namespace engine
