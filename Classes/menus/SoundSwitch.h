#pragma once

#include "shell/Basics.h"

// The music or the effects, on or off. The title menu and the settings panel work the same two.
struct SoundSwitch {
    int& on;
    void (Audio::*setVolume)(float);
    const char *onPicture, *offPicture;

    const char* picture() const { return on ? onPicture : offPicture; }
    void apply() const { (audio().*setVolume)(on ? 1 : 0); }
    void flip() const {
        on = !on;
        apply();
    }
};

inline const SoundSwitch musicSwitch{music, &Audio::setMusicVolume, "Setting_2_1.png", "Setting_2_2.png"};
inline const SoundSwitch effectsSwitch{effects, &Audio::setEffectsVolume, "Setting_3_1.png", "Setting_3_2.png"};
