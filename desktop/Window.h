#pragma once

#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"
#include "engine/render/Damage.h"

#include <optional>

struct SDL_Window;
union SDL_Event;

namespace desktop {

using engine::Rect;
using engine::Vec2;

// What the game always sees, whatever the window's size.
constexpr Vec2 gameFrame{768, 1024};

// The largest part of an area that has the frame's shape, in its middle.
Rect frameWithin(Vec2 area);

// The size that the X server has given a window, when the event is the server's own, passed on by SDL, and says so.
std::optional<glm::ivec2> configuredSize(const SDL_Event& event, unsigned long xWindow);

// A window with a current OpenGL ES 2 context. If there can be none, it throws an error that says what to try.
class Window {
public:
    enum class Mode { windowed, fullscreen, offscreen };

    // It stands hidden until it is shown.
    Window(Mode mode, const engine::SurfaceAttributes& surface);
    Window(const Window&) = delete;
    ~Window();

    void show();

    void setIcon(const char* path);
    void toggleFullscreen();
    // Told of every event, it follows what the X server says of the window's size.
    void notice(const SDL_Event& event);
    // Before a frame is drawn: true when it must be drawn whole, the window's size or way of showing having changed.
    bool followSize();
    // Whether the frame about to be drawn may be drawn and shown in parts: the window keeps what it shows, and the back
    // buffer keeps the last frame.
    bool keepsFrames() const { return showsParts; }
    // Shows what was drawn where the regions say, or all of it where the window can only show whole frames.
    void present(const engine::Regions& regions = engine::Regions::wholeWindow());

    // In pixels.
    Rect viewport() const;
    // From the window's own coordinates, which run down and need not be pixels, to the game's.
    Vec2 toGame(Vec2 point) const;
    Vec2 size() const;
    // Of the display that shows it, or 0 where that is not known.
    int refreshRate() const;

private:
    using CopySubBuffer = void(void* display, unsigned long drawable, int x, int y, int width, int height);
    using ServerGeometry = int(void* display, unsigned long drawable, unsigned long* root, int* x, int* y,
                               unsigned* width, unsigned* height, unsigned* border, unsigned* depth);

    void findPartialShowing();
    glm::ivec2 showableSize() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    void* glxDisplay = nullptr;
    unsigned long glxDrawable = 0;
    CopySubBuffer* copySubBuffer = nullptr;
    std::optional<glm::ivec2> serverSize;  // under GLX, as the X server last said it was
    glm::ivec2 shownSize{0, 0};            // the drawing's
    int framesAtThisSize = 0;
    bool showsParts = false;
};

}  // namespace desktop
