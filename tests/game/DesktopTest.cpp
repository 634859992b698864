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

    loop.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(director().isPaused());
    loop.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(director().isPaused());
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
