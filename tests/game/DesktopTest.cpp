#include "desktop/MainLoop.h"
#include "shell/Basics.h"
#include "tools/drive/Headless.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace {

struct Fingers : Layer {
    void onFingersMoved(std::span<const Touch> touches) override {
        for (const Touch& touch : touches) places.push_back(glm::round(touch.at));
    }
    std::vector<Vec2> places;
};

}  // namespace

TEST(Desktop, TheMouseLandsRightBetweenBarsAndCtrlAddsAMirroredFinger) {
    drive::Headless headless;
    desktop::MainLoop loop(headless.stage);
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 512);  // half size, with a bar of 308 on each side

    director().runWithScene(createScene<Fingers>());
    director().endFrame();
    auto* fingers = director().runningScene()->children().front()->nearest<Fingers>();
    fingers->listen(Sense::fingers);

    SDL_SetModState(KMOD_LCTRL);
    loop.handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 408, .y = 412}});
    loop.handle({.motion = {.type = SDL_MOUSEMOTION, .x = 418, .y = 412}});
    director().step(0);
    EXPECT_THAT(fingers->places, testing::ElementsAre(Vec2(220, 200), Vec2(100, 120)));

    loop.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(director().isPaused());
    loop.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(director().isPaused());
}
