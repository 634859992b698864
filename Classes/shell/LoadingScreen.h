#pragma once

#include "shell/Basics.h"

// Covers a screen in its last second, with input off. If the scene stays after all, it leaves by itself after 4 s.
class LoadingScreen : public Layer {
public:
    static Scene* createScene() { return engine::createScene<LoadingScreen>(); }
    // Its hold on the gate, from its coming to its going.
    static constexpr std::string_view loading = "loading";

private:
    void init() override;
    // It only notes where it was touched: input is off while it shows, and it holds nothing back from below.
    void onTouchesBegan(const Touch& touch) override { touchPoint = fromScreen(touch.at); }
    void onTouchesMoved(const Touch& touch) override { touchPoint = fromScreen(touch.at); }
    void onTouchesEnded(const Touch& touch) override;
    void addCaption(Vec2 position);
    void LoadingDone();

    ProgressBar* bar = nullptr;
    Vec2 touchPoint;
};
