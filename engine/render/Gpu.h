#pragma once

#include "engine/core/Service.h"
#include "engine/render/Damage.h"

#include <span>

namespace engine {

// All the drawing calls of OpenGL ES 2. The host has made a context current before this is built.
class Gpu : public Service<Gpu> {
public:
    Gpu();
    ~Gpu();

    // Draws into a part of the window, given in pixels: where the regions say, clearing it to black first. A whole
    // frame clears all of the window.
    void drawToWindow(const Batch& batch, const Rect& viewport, const Regions& regions = Regions::wholeWindow());
    // Every quad of the batch in its order and blended as its blend says, over black, with none left out for being
    // hidden or clear: the frame as it is meant to look, slowly, against which a frame drawn in parts can be held.
    void drawWholeToWindow(const Batch& batch, const Rect& viewport);
    Image readWindow(const Rect& viewport);

    void clear(Texture& target, Color color);
    void draw(Texture& target, const Batch& batch);
    Image read(Texture& target);
    // Waits until everything asked for has been drawn.
    void finish();

    // A program is compiled once and known by its name. Its fragment shader gets `v_texCoord`, `v_color` and
    // `u_texture`. One that does not compile is logged, and is 0.
    unsigned program(const std::string& name, const char* fragmentSource);

private:
    void aimAt(Texture& target);
    void letGo();
    void drawWithin(const Batch& batch, const Rect& viewport, std::span<const PixelBox> boxes, bool isCleared,
                    std::span<const PixelBox> quads);
    void drawShown(const Batch& batch, const std::vector<Showing>& shown);
    void upload(const Batch& batch);
    // Culled, it starts from the last call that covers the view with an opaque picture, unblended.
    void submit(const Batch& batch, float upwards, bool isCulled = true);
    unsigned programFor(const Batch::Paint& paint);
    void use(const Batch::Paint& paint, Vec2 view, float upwards);

    std::map<std::string, unsigned> programs;
    unsigned vertexBuffer = 0, framebuffer = 0;
};

inline Gpu& gpu() { return Gpu::instance(); }

}  // namespace engine
