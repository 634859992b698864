/*
 * Runs a headless engine on a scene with one child node, so that a test can add to it at once.
 * Logged problems and the names left by callbacks gather in lists to compare. step() moves time on
 * by sixtieths of a second, so step(30) is half a second.
 */
#pragma once

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "tools/drive/Headless.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The engine with an empty scene, an empty asset folder, and none of the game.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        oldSink = setLogSink([this](Severity severity, const std::string& line) {
            if (severity == Severity::problem) problems.push_back(line);
        });
        director().runWithScene(scene);
        director().endFrame();
    }
    ~EngineTest() override { setLogSink(oldSink); }

    static void step(int frames = 1) {
        while (frames-- > 0) director().step(1. / 60);
    }

    static void writeAsset(std::string_view name, std::string_view contents) {
        files().replace(files().fullPath(name), contents);
    }

    static Sprite* plainSprite(Vec2 size, Color color = Color::white) {
        return create<Sprite>(std::make_shared<Texture>(Image(int(size.x), int(size.y), color.premultiplied())));
    }

    // A step or a callback that leaves its name in the diary.
    Callback note(const char* name) {
        return [this, name] { diary.emplace_back(name); };
    }

    // The order matters: the engine is given the folder's path, and the scene and node are created
    // once both stand.
    drive::ScratchFolder assets;
    drive::Headless headless{{}, assets.path};
    Scene* scene = create<Scene>();
    Node* node = scene->add(create<Node>());
    std::vector<std::string> diary, problems;
    LogSink oldSink;
};
