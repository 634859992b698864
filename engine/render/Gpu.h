#pragma once

#include "engine/core/Service.h"
#include "engine/render/Batch.h"

namespace engine {

// All the drawing calls of OpenGL ES 2. The host has made a context current before this is built.
class Gpu : public Service<Gpu> {
public:
    Gpu();
    ~Gpu();

    // Clears the window to black and draws into a part of it, given in pixels.
    void drawToWindow(const Batch& batch, const Rect& viewport);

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
    void submit(const Batch& batch, float upwards);
    unsigned programFor(const Batch::Paint& paint);
    void use(const Batch::Paint& paint, Vec2 view, float upwards);

    std::map<std::string, unsigned> programs;
    unsigned vertexBuffer = 0, framebuffer = 0;
};

inline Gpu& gpu() { return Gpu::instance(); }

}  // namespace engine
