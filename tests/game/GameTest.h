#pragma once

#include "shell/Kit.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Sight.h"

#include <gtest/gtest.h>

#include <sstream>

// The real game, just launched, for tests that need to look inside it. What fingers alone can show is a play instead.
class GameTest : public testing::Test {
protected:
    // Driver commands, a line each.
    void play(const std::string& script) {
        std::istringstream lines(script);
        driver.play(lines, "script");
    }

    // The topmost node of that class in the running scene, or null.
    template <class T> static T* find() {
        const auto nodes = drive::nodesOf<T>();
        return nodes.empty() ? nullptr : nodes.back();
    }

    // An empty scene in place of the splash, to try things on.
    static Scene* blankScene() {
        director().replaceScene(create<Scene>());
        director().endFrame();
        return director().runningScene();
    }

    drive::Driver driver;
};
