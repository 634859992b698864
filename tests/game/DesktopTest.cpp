#include "desktop/MainLoop.h"
#include "shell/Basics.h"
#include "tools/drive/Headless.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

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
}

// Behind another window or out of sight, the game is in the background, and it comes back only when it is both shown
// and in front.
TEST(Desktop, AWindowThatIsHiddenOrHasLostTheFocusPausesAndMutesTheGame) {
    drive::Headless headless;
    desktop::MainLoop loop(headless.stage);
    headless.stage.launch();
    const auto tell = [&](Uint8 change) { loop.handle({.window = {.type = SDL_WINDOWEVENT, .event = change}}); };
    const auto inBackground = [] { return director().isPaused() && audio().effectsVolume() == 0; };

    const std::pair<std::vector<Uint8>, bool> stories[] = {
        {{SDL_WINDOWEVENT_FOCUS_LOST}, true},
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false},
        {{SDL_WINDOWEVENT_MINIMIZED}, true},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED}, true},
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_GAINED}, true},
        {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_GAINED},
         false},
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_EXPOSED}, true},
    };
    for (const auto& [changes, paused] : stories) {
        for (Uint8 change : changes) tell(change);
        EXPECT_EQ(inBackground(), paused) << changes.size() << " changes, the last " << int(changes.back());
        for (Uint8 change : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_GAINED}) tell(change);
        ASSERT_FALSE(director().isPaused());
    }
}

TEST(Desktop, CtrlQEndsTheGameAndNeitherQNorEscDoes) {
    drive::Headless headless;
    desktop::MainLoop loop(headless.stage);
    const auto press = [&](SDL_Keycode key, Uint16 mod) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
            loop.handle({.key = {.type = type, .keysym = {.sym = key, .mod = mod}}});
    };
    press(SDLK_q, KMOD_NONE);
    press(SDLK_ESCAPE, KMOD_NONE);
    EXPECT_FALSE(director().hasEnded());
    press(SDLK_q, KMOD_RCTRL);
    EXPECT_TRUE(director().hasEnded());
}

TEST(Desktop, AFolderWithoutEveryAssetOfItsIndexSaysWhereAndWhat) {
    const drive::ScratchFolder folder;
    const std::string index = folder.path + "/index.json";
    std::ofstream(folder.path + "/title.png") << "picture";
    const std::pair<std::optional<std::string>, std::string> indexes[] = {
        {R"(["title.png"])", ""},
        {R"(["title.png", "tune.mp3", "fonts/andika.ttf"])",
         folder.path + " is missing 2 of its 3 pictures and sounds, such as tune.mp3; reinstall the game"},
        {R"(["title.png", )", folder.path + "/index.json is broken ("},
        {R"({"title.png": 1})", folder.path + "/index.json is broken ("},
        {std::nullopt, "found no pictures and sounds: " + folder.path + " has no index.json; reinstall the game"},
    };
    for (const auto& [contents, problem] : indexes) {
        std::filesystem::remove(index);
        if (contents) std::ofstream(index) << *contents;
        const testing::Matcher<std::string> wanted =
            problem.empty() ? testing::Matcher<std::string>(testing::IsEmpty()) : testing::StartsWith(problem);
        EXPECT_THAT(desktop::checkAssets(folder.path), wanted) << contents.value_or("no index");
    }
    EXPECT_EQ(desktop::checkAssets(folder.path + "/gone"),
              "found no pictures and sounds: " + folder.path + "/gone does not exist; reinstall the game");
}
