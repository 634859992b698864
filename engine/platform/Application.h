#pragma once

#include "engine/core/Service.h"

#include <string>
#include <vector>

// The game's start hook. A host calls it once, first of all; it makes the game's Application.
extern "C" void NativeAppInit(void* environment);

namespace engine {

// Bits a pixel that the game wants of its drawing surface.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 0, depth = 0, stencil = 0;
};

// The game, as a host sees it.
class Application : public Service<Application> {
public:
    virtual ~Application() = default;

    virtual SurfaceAttributes initGLContextAttrs() = 0;
    // The pictures that the first screen shows, which a host may decode while it sets up everything else.
    virtual std::vector<std::string> firstPictures() const { return {}; }
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

inline Application& application() { return Application::instance(); }

}  // namespace engine
