#pragma once

#include "shell/Basics.h"

// The canvas's one compliment, at its first fill or tap; later ones only cut it short.
class FirstColourPraise {
public:
    void say() {
        stopEffect(line);
        if (!armed) return;
        armed = false;
        line = playEffect(pick({"well done.mp3", "YOU ARE BRILLIENT .mp3", "OOO HOO I FOUND IT.mp3", "AHAPPY .mp3",
                                "EXCELLENT WORK .mp3", "GIVE ME A HI FIVE .mp3"}));
    }
    void rearm() { armed = true; }

private:
    bool armed = true;
    SoundId line = 0;
};
