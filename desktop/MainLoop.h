#pragma once

#include "desktop/FramePace.h"
#include "desktop/Stage.h"

#include <functional>

union SDL_Event;

namespace desktop {

// Runs the frames, and turns the window's events into the game's input.
class MainLoop {
public:
    explicit MainLoop(Stage& stage) : stage(stage) {}

    // Until the window is closed or the game ends.
    void run();
    void frame();
    void handle(const SDL_Event& event);

    // Runs once, as soon as the first frame is on the screen: for what the first picture need not wait.
    std::function<void()> afterFirstPicture;

private:
    void onWindow(const SDL_Event& event);
    void onKey(const SDL_Event& event);
    void onMouse(const SDL_Event& event);
    void onFinger(const SDL_Event& event);
    void redraw();

    Stage& stage;
    Clock::time_point lastFrame = Clock::now();
    FramePace pace;
    FrameWatch watch;
    bool hidden = false, focused = true, inBackground = false;
    // With Ctrl, a drag has a second finger, mirrored in this point.
    Vec2 pinchCentre;
};

}  // namespace desktop
