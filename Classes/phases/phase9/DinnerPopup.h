#pragma once

#include "story/MiniGamePopup.h"

// What the dinner's three popups have in common: each brings its own dimmer, and opens in silence with a prompt.
class DinnerPopup : public MiniGamePopup {
public:
    void ViewZoomOutAtPoint(Vec2 point) override;

    // What the table does as the popup starts to shrink; without it, the phase's `Change`.
    std::function<void()> onDone;

protected:
    explicit DinnerPopup(const char* prompt, int dimming = 255);
    // A subclass calls it first.
    void init() override;

    // The popup's own part of closing, before the table's.
    virtual void report() {}

    // A voice, which cuts off the last one; effects are the layer's own. Nothing calls it yet.
    void PlayVocal(std::string_view file) { playSound(file); }

    // Every release is written to the trace, numbered.
    void onTouchesEnded(const Touch& touch) override;
    int touchLogCount = 0;

    Sprite* backdrop = nullptr;
    ParticleSetup* bursts = nullptr;

private:
    void reportTo(StoryPhase& owner) final;

    const char* prompt;
    int dimming;
};
