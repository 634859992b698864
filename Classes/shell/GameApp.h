#pragma once

#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"

class GameApp : public engine::Application {
public:
    engine::SurfaceAttributes initGLContextAttrs() override;
    std::vector<std::string> firstPictures() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    static int getCurrentLanguageID();
    static void ShowFullScreenAd();
};

// Sets the globals that describe the screen from the size of its frame, in pixels.
void classifyScreen(engine::Vec2 frame);
