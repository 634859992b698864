#pragma once

#include "shell/Kit.h"

// The love meter and the clock of a timed game.
class TopPanel : public Layer {
public:
    // The lift is how far the meter's bar sits above the middle of its frame.
    explicit TopPanel(float meterLift) : meterLift(meterLift) {}
    void init() override;

    void StartClock(float seconds, Action atEnd);
    void stopClock();

    void fillMeter(Action whenFull);
    void drainMeter();
    void stopMeter() { loveMeter->stopAllActions(); }
    float love() const { return loveMeter->percent(); }

private:
    Sprite* createHand(std::string_view file);

    float meterLift;
    ProgressBar *loveMeter = nullptr, *clockTimer = nullptr;
    Sprite *hourHand = nullptr, *minuteHand = nullptr;
};
