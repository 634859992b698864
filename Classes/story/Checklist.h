#pragma once

#include "story/GrowingLayer.h"

// The card that pictures a phase's five tasks and ticks those that are done. It stays in the scene, shrunk to nothing.
class Checklist : public GrowingLayer {
public:
    static constexpr int taskCount = 5;

    void CheckListZoomOutAtPoint(Vec2 point);
    void ViewZoomInAtPoint();

    // The tick shows when the card is next opened.
    void checkToolComplete(int task);

private:
    void init() override;
    void onTouchesBegan(const Touch& touch) override;
    void onExit() override;

    Sprite* closeButton = nullptr;
    std::array<Sprite*, taskCount> ticks{};
};
