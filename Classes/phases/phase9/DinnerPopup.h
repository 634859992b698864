#pragma once

#include "story/MiniGamePopup.h"

class Phase9;

// What the dinner's three popups have in common: each brings its own dimmer, and opens in silence with a prompt.
class DinnerPopup : public MiniGamePopup {
public:
    void ViewZoomOutAtPoint(Vec2 point) override;

protected:
    explicit DinnerPopup(const char* prompt, int dimming = 255);
    // A subclass calls it first.
    void init() override;

    virtual void report(Phase9& dinner) = 0;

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
