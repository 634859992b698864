/*
 * Each pass handles the waiting events, steps the game by the time since the last pass, draws, and
 * sleeps until the next frame is due. An event goes to the window first and then, by its type, to
 * a handler that turns it into presses, moves and releases in the game's coordinates, or into a
 * move between foreground and background. In the background no frame is stepped, and the loop
 * sleeps until an event comes.
 */
#include "desktop/MainLoop.h"

#include <SDL.h>

#include <thread>

using namespace engine;

namespace desktop {

// Real fingers count from 0.
constexpr int mouseFinger = -1, mirroredFinger = -2;
constexpr Vec2 toPinchCentre{-40, -40};

void MainLoop::run() {
    while (!director().hasEnded()) frame();
}

void MainLoop::frame() {
    SDL_Event event;
    // A pass in the background returns before the sleep at its end, so without this wait the loop
    // would spin.
    if (inBackground && SDL_WaitEvent(&event)) handle(event);
    while (SDL_PollEvent(&event)) handle(event);

    const auto now = Clock::now();
    const Seconds elapsed = now - std::exchange(lastFrame, now);
    // Asked after the events, since one of them may just have ended the game or hidden it.
    if (inBackground || director().hasEnded()) return;

    watch.began(now, director().runningScene());
    director().step(elapsed.count());
    redraw();
    watch.shown();
    // Emptied before the call, so a function set during it is kept for the next frame.
    if (afterFirstPicture) std::exchange(afterFirstPicture, nullptr)();
    const Seconds interval{director().frameInterval};
    std::this_thread::sleep_until(pace.next(Clock::now(), interval, stage.window.refreshRate()));
}

void MainLoop::handle(const SDL_Event& event) {
    stage.window.notice(event);
    switch (event.type) {
        case SDL_QUIT: return director().end();
        case SDL_WINDOWEVENT: return onWindow(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return onKey(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return onMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return onFinger(event);
        default: return;
    }
}

// Hidden, or behind another window, the game is in the background. A window that still shows keeps its last picture.
void MainLoop::onWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: hidden = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: hidden = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
        case SDL_WINDOWEVENT_EXPOSED:
            // In the foreground the next frame draws the window whole; in the background none
            // would come, so it is drawn at once, without a step.
            stage.redrawWhole();
            if (inBackground) redraw();
            return;
        default: return;
    }
    // Losing focus and then being minimized tells the stage only once, since the second event
    // changes nothing.
    const bool wasInBackground = std::exchange(inBackground, hidden || !focused);
    if (wasInBackground != inBackground) stage.setInBackground(inBackground);
}

void MainLoop::redraw() { stage.draw(); }

// As in other programs, Ctrl+Q quits at once; Esc is the game's back key.
void MainLoop::onKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    if (event.type == SDL_KEYDOWN) {
        if (key == SDLK_q && (event.key.keysym.mod & KMOD_CTRL)) director().end();
        return;
    }
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input().releaseKey(Key::back);
    if (key == SDLK_F11) stage.window.toggleFullscreen();
}

// The input ignores moves and releases of a finger that is not down.
void MainLoop::onMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const Vec2 at = stage.window.toGame({event.motion.x, event.motion.y});
        input().move(mouseFinger, at);
        input().move(mirroredFinger, 2.f * pinchCentre - at);
    } else if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        const Vec2 at = stage.window.toGame({event.button.x, event.button.y});
        // Pressed at (100, 100), the centre is (60, 60) and the mirrored finger (20, 20); a drag
        // to (110, 100) takes that finger to (10, 20).
        pinchCentre = at + toPinchCentre;
        input().press(mouseFinger, at);
        if (SDL_GetModState() & KMOD_CTRL) input().press(mirroredFinger, 2.f * pinchCentre - at);
    } else {
        input().release(mouseFinger);
        // Released whether or not Ctrl is still held, so that the second finger never stays down.
        input().release(mirroredFinger);
    }
}

void MainLoop::onFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad, which moves the mouse

    // The mask leaves no negative number, so a touch cannot be taken for the mouse's fingers.
    const int finger = int(touch.fingerId & INT32_MAX);
    // SDL gives touches as fractions of the window, from 0 to 1.
    const Vec2 at = stage.window.toGame(Vec2{touch.x, touch.y} * stage.window.size());
    if (event.type == SDL_FINGERDOWN) input().press(finger, at);
    else if (event.type == SDL_FINGERMOTION) input().move(finger, at);
    else input().release(finger);
}

}  // namespace desktop
