#pragma once

#include "shell/Basics.h"

// Plays the two reward bursts. It holds one request at a time: a second one before the first has fired keeps the first
// one's time and takes over its values. Bursts that must overlap need a layer each.
class ParticleSetup : public Layer {
public:
    static Scene* createScene() { return engine::createScene<ParticleSetup>(); }

    void ResetParticle(bool phaseComplete, Vec2 position, float delay, float scale, bool playSound);

    // The usual requests, with their sounds.
    void toolBurst(Vec2 position, float delay, float scale) { ResetParticle(false, position, delay, scale, true); }
    void phaseBurst(float delay) { ResetParticle(true, screenCentre, delay, 1, true); }

private:
    void ResetTimer();

    struct {
        bool phaseComplete, playSound;
        Vec2 position;
        float scale;
    } request{};
};
