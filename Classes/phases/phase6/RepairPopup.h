#pragma once

#include "story/MiniGamePopup.h"

// What the car's three popups have in common.
class RepairPopup : public MiniGamePopup {
protected:
    // A touch that is not on the close button.
    virtual void press(Vec2 point) = 0;

    // The part in hand has touched a socket that is not its own. It sounds at most once in two seconds.
    void WrongVocal();

    // Sets the result, and closes the popup after a burst at its centre.
    void succeed(bool& result, float burstAfter, float closeAfter);

    ParticleSetup* bursts = nullptr;
    SoundId wrongSoundId = 0;

private:
    void onTouchesBegan(const Touch& touch) final;
};
