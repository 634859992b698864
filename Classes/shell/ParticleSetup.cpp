/*
 * Stores a burst's values, waits out the delay, then plays its sound and adds its particles, which
 * remove themselves when finished.
 */
#include "shell/ParticleSetup.h"

#include "shell/Factories.h"

struct Burst {
    const char *particles, *sound;
    int z;
};

constexpr Burst forTool{"ToolCompleteParticle.plist", "Tool Complate Particle.mp3", 10000};
constexpr Burst forPhase{"PhaseCompleteParticle.plist", "View Complate Particle.mp3", 9990};

void ParticleSetup::ResetParticle(bool phaseComplete, Vec2 position, float delay, float scale, bool playSound) {
    request = {phaseComplete, playSound, position, scale};
    after(delay, &ParticleSetup::ResetTimer);
}

// A phase burst ignores the requested position and scale: it rises from the middle of the bottom
// edge, 10 up, at the design scale.
void ParticleSetup::ResetTimer() {
    const Burst& burst = request.phaseComplete ? forPhase : forTool;
    if (request.playSound) playEffect(burst.sound);

    const Vec2 position = request.phaseComplete ? Vec2{screenCentre.x, 10} : request.position;
    Particles* particles = AddParticle(this, burst.particles, position, burst.z, {.removeOnFinish = true});
    particles->setScale(request.phaseComplete ? DesignScale() : Vec2(request.scale));
}
