#pragma once

#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"

struct SDL_Window;

namespace desktop {

using engine::Rect;
using engine::Vec2;

// What the game always sees, whatever the window's size.
constexpr Vec2 gameFrame{768, 1024};

// The largest part of an area that has the frame's shape, in its middle.
Rect frameWithin(Vec2 area);

// A window with a current OpenGL ES 2 context. If there can be none, it throws an error that says what to try.
class Window {
public:
    enum class Mode { windowed, fullscreen, offscreen };

    Window(Mode mode, const engine::SurfaceAttributes& surface);
    Window(const Window&) = delete;
    ~Window();

    void setIcon(const char* path);
    void toggleFullscreen();
    void present();

    // In pixels.
    Rect viewport() const;
    // From the window's own coordinates, which run down and need not be pixels, to the game's.
    Vec2 toGame(Vec2 point) const;
    Vec2 size() const;

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace desktop
