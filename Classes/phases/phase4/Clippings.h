#pragma once

#include "story/StoryPhase.h"

// What falls from the barber's tools.

// One second of falling hair.
inline Particles* addClippings(Node* parent, Vec2 position, int z, ParticleOptions options) {
    Particles* clippings = AddParticle(parent, "P1HairCut.plist", position, z, options);
    clippings->emission.duration = 1;
    return clippings;
}

// His hair in the second art set. The clippings are tinted with it on pale pictures, which keep it as it is.
constexpr Color secondSetHair{49, 69, 82};

inline void tintClippings(Particles* clippings) {
    clippings->setPicture("P14_Clipping.png");
    clippings->setColors(secondSetHair, secondSetHair);
}

// A tuft that is caught on a tool. It starts transparent.
inline Sprite* addTuft(Sprite* tool, Vec2 position, int z) {
    Sprite* tuft = createSprite(tool, isSecondArtSet() ? "P14_ExtraHair1.png" : "P4_ExtraHair1.png", position, z);
    tuft->setOpacity(0);
    if (isSecondArtSet()) tuft->setColor(secondSetHair);
    return tuft;
}
