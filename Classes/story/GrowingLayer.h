#pragma once

#include "shell/Kit.h"

// A full-screen layer that grows out of a point and shrinks back into it. It starts at scale 0, where nothing hits it.
class GrowingLayer : public GameLayer {
public:
    static constexpr float growTime = 0.6f;

protected:
    GrowingLayer() { setScale(0); }

    void growFrom(Vec2 point, float seconds = growTime);
    // The bare movement back into that point.
    Action shrinking(float seconds) const { return together(scaleTo(seconds, 0), moveTo(seconds, returnPoint)); }
    // With the closing sound. The folding's hold on the gate ends when it is gone, and then the last step runs.
    void shrink(Action last = wait(0.f));
    // The hold on the gate from a popup's last touch, its close button's or its finishing one's, to its being gone.
    static constexpr std::string_view folding = "folding";

private:
    Vec2 returnPoint;
};

// A popup's opening and closing sounds come a moment after it starts to move.
Action popupOpenSound();
Action popupCloseSound();
