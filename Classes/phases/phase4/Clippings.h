#pragma once

#include "story/StoryPhase.h"

// What falls from the barber's tools.

// One second of falling hair.
inline Particles* addClippings(Node* parent, Vec2 position, int z, ParticleOptions options) {
    Particles* clippings = AddParticle(parent, "P1HairCut.plist", position, z, options);
    clippings->emission.duration = 1;
    return clippings;
}

// A tuft that is caught on a tool. It starts transparent.
inline Sprite* addTuft(Sprite* tool, Vec2 position, int z) {
    Sprite* tuft = createSprite(tool, "P4_ExtraHair1.png", position, z);
    tuft->setOpacity(0);
    if (isSecondArtSet()) tuft->setColor(Color::black);
    return tuft;
}
