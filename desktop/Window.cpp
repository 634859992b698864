#include "desktop/Window.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <dlfcn.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace desktop {

namespace {

void require(bool holds, const char* problem, const char* advice) {
    if (!holds) throw std::runtime_error(engine::format("{} ({}); {}", problem, SDL_GetError(), advice));
}

// Wayland is reached through XDG_RUNTIME_DIR, or a full path in WAYLAND_DISPLAY. Without either, asking for it
// would only add its own complaint to ours.
bool waylandIsOutOfReach() {
    const char* socket = std::getenv("WAYLAND_DISPLAY");
    return !std::getenv("XDG_RUNTIME_DIR") && (!socket || *socket != '/');
}

// The software renderer starts a thread for every core, and on frames of this size most of them only wait for the
// others. A frame drawn in parts is small: on the screens where big figures move, two threads drew it for a few to 25 %
// less of the processor than four, and about as much as one, while a frame drawn whole still has two to share it.
void limitRasterizerThreads() {
    constexpr unsigned enough = 2;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    setenv("LP_NUM_THREADS", std::to_string(std::min(enough, cores)).c_str(), 0);
}

// Under X11, SDL makes the ES context through GLX where it can, and through EGL where GLX cannot. Asking for EGL
// outright would load both: SDL looks into GLX first.
void startVideo(bool offscreen) {
    if (!offscreen && waylandIsOutOfReach()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!offscreen) limitRasterizerThreads();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    constexpr const char* advice = "start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY";
    require(SDL_Init(SDL_INIT_VIDEO) == 0, "no display", advice);

    // With nothing better, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    SDL_SetError("none was found");
    require(offscreen || (driver != "offscreen" && driver != "dummy"), "no display", advice);
    IMG_Init(IMG_INIT_PNG);
}

void askFor(const engine::SurfaceAttributes& surface) {
    const std::pair<SDL_GLattr, int> wishes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, surface.red},
        {SDL_GL_GREEN_SIZE, surface.green},
        {SDL_GL_BLUE_SIZE, surface.blue},
        {SDL_GL_ALPHA_SIZE, surface.alpha},
        {SDL_GL_DEPTH_SIZE, surface.depth},
        {SDL_GL_STENCIL_SIZE, surface.stencil},
    };
    for (const auto& [attribute, value] : wishes) SDL_GL_SetAttribute(attribute, value);
}

// It leaves room for the title bar.
Vec2 sizeThatFitsTheScreen() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return gameFrame;
    return frameWithin(Vec2{screen.w, screen.h} * 0.92f).size();
}

// GLX's own calls, found in the library that SDL loaded for it, if it did. Its types are opaque here.
template <class Function> Function* glxCall(const char* name) {
    static void* const library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

// The same for Xlib, which GLX brings in.
template <class Function> Function* xlibCall(const char* name) {
    static void* const library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

}  // namespace

// A window drawn through GLX with GLX_MESA_copy_sub_buffer can be shown a part at a time, from a back buffer that is
// never swapped and so keeps the last frame. Through EGL, every frame is shown whole.
void Window::findPartialShowing() {
    using Current = void*();
    using CurrentDrawable = unsigned long();
    using QueryContext = int(void* display, void* context, int attribute, int* value);
    using QueryExtensions = const char*(void* display, int screen);
    auto* const currentContext = glxCall<Current>("glXGetCurrentContext");
    auto* const currentDisplay = glxCall<Current>("glXGetCurrentDisplay");
    auto* const currentDrawable = glxCall<CurrentDrawable>("glXGetCurrentDrawable");
    auto* const queryContext = glxCall<QueryContext>("glXQueryContext");
    auto* const queryExtensions = glxCall<QueryExtensions>("glXQueryExtensionsString");
    auto* const copy = glxCall<CopySubBuffer>("glXCopySubBufferMESA");
    if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !queryExtensions || !copy) return;

    void* const glxContext = currentContext();
    glxDisplay = currentDisplay();
    glxDrawable = currentDrawable();
    constexpr int glxScreen = 0x800C;
    int screen = 0;
    if (!glxContext || !glxDisplay || !glxDrawable || queryContext(glxDisplay, glxContext, glxScreen, &screen) != 0)
        return;
    const char* extensions = queryExtensions(glxDisplay, screen);
    if (extensions && std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") != std::string_view::npos)
        copySubBuffer = copy;

    // The renderer's back buffer takes the size that the X server gives the window, which need not be the size that
    // SDL reports: filling the screen with no window manager to do it, SDL counts the screen's size while the window
    // keeps its own. So under GLX the window's size is asked of the server once, and then followed in what the server
    // says whenever it changes it, as a ConfigureNotify that SDL passes on.
    unsigned long root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    auto* const geometry = xlibCall<ServerGeometry>("XGetGeometry");
    if (!geometry || !geometry(glxDisplay, glxDrawable, &root, &x, &y, &width, &height, &border, &depth)) return;
    serverSize = glm::ivec2(int(width), int(height));
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void Window::notice(const SDL_Event& event) {
    if (serverSize) serverSize = configuredSize(event, glxDrawable).value_or(*serverSize);
}

// A part of the frame is shown only from within the back buffer as it is now, since one from beyond it would be
// refused, and that ends the program.
glm::ivec2 Window::showableSize() const { return glm::min(shownSize, serverSize.value_or(shownSize)); }

Rect frameWithin(Vec2 area) {
    const float scale = std::min(area.x / gameFrame.x, area.y / gameFrame.y);
    const Vec2 size = glm::round(gameFrame * scale), corner = glm::floor((area - size) / 2.f);
    return {corner.x, corner.y, size.x, size.y};
}

Window::Window(Mode mode, const engine::SurfaceAttributes& surface) {
    startVideo(mode == Mode::offscreen);
    askFor(surface);

    const Vec2 size = mode == Mode::offscreen ? gameFrame : sizeThatFitsTheScreen();
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == Mode::fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window =
        SDL_CreateWindow("Larkspell", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y), flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    require(context, "no OpenGL ES 2", "install libgl1-mesa-dri and libegl1, or try LIBGL_ALWAYS_SOFTWARE=1");

    SDL_SetWindowMinimumSize(window, 192, 256);
    SDL_GL_SetSwapInterval(1);
    findPartialShowing();
    engine::trace("window: {}", copySubBuffer ? "shown in parts" : "shown whole");
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
}

void Window::show() { SDL_ShowWindow(window); }

void Window::setIcon(const char* path) {
    SDL_Surface* icon = IMG_Load(path);
    if (icon) SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void Window::toggleFullscreen() {
    SDL_SetWindowFullscreen(window,
                            SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The software renderer learns of a new size only when it swaps, so a window that is only ever shown in parts would go
// on drawing at its old size; and a part given for a size that it has not yet taken would be refused, which ends the
// program. So while the size changes, and for a little while after, frames are drawn and swapped whole.
bool Window::followSize() {
    constexpr int settlingFrames = 30;
    glm::ivec2 reported;
    SDL_GL_GetDrawableSize(window, &reported.x, &reported.y);
    const glm::ivec2 pixels = serverSize.value_or(reported);
    const bool resized = pixels != shownSize;
    shownSize = pixels;
    framesAtThisSize = resized ? 0 : std::min(framesAtThisSize + 1, settlingFrames);
    // After a swap, what the back buffer holds is up to the driver.
    const bool wasShowingParts = std::exchange(showsParts, copySubBuffer && framesAtThisSize == settlingFrames);
    return resized || showsParts != wasShowingParts;
}

void Window::present(const engine::Regions& regions) {
    if (regions.isEmpty()) return;
    if (!showsParts) return SDL_GL_SwapWindow(window);

    const glm::ivec2 showable = showableSize();
    const engine::PixelBox within{0, 0, showable.x, showable.y};
    const auto show = [&](const engine::PixelBox& box) {
        const engine::PixelBox part = box.clippedTo(within);
        if (!part.isEmpty()) copySubBuffer(glxDisplay, glxDrawable, part.x, part.y, part.width, part.height);
    };
    if (regions.whole) show(within);
    for (const engine::PixelBox& box : regions.boxes) show(box);
}

Rect Window::viewport() const { return frameWithin(shownSize); }

// Under X11 a point is a pixel, and the pointer's place is measured in the window that the server has.
Vec2 Window::size() const {
    if (serverSize && shownSize != glm::ivec2(0)) return shownSize;
    glm::ivec2 points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    return points;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0;
}

Vec2 Window::toGame(Vec2 point) const {
    const Rect frame = frameWithin(size());
    return (Vec2{point.x, size().y - point.y} - frame.origin()) / frame.size() * gameFrame;
}

}  // namespace desktop
