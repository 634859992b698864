#pragma once

#include "engine/render/Batch.h"
#include "engine/scene/Node.h"

namespace engine {

// A number drawn anew for each particle.
struct Range {
    float low = 0, high = 0;

    constexpr Range() = default;
    constexpr Range(float value) : low(value), high(value) {}
    constexpr Range(float low, float high) : low(low), high(high) {}
    static constexpr Range about(float middle, float variance) { return {middle - variance, middle + variance}; }

    constexpr float middle() const { return (low + high) / 2; }
};

// How an emitter behaves: the keys of its property list, which docs/assets.md explains.
struct Emission {
    TexturePtr texture;
    float duration = -1, rate = 0, burst = 0;
    Range life = 1, speed, angle{0, 360}, rotation, spin, startSize = 32;
    std::optional<Range> endSize;
    Vec2 area, gravity;
    float drag = 0, fadeIn = 0, fadeOut = 0.3f;
    std::vector<Color> startColors{Color::white}, endColors;
    bool additive = false, grouped = false;

    static Emission load(std::string_view file);
};

// Emits from the moment that its scene enters. Its own opacity and tint do not reach the particles.
class Particles : public Node {
public:
    explicit Particles(std::string_view file);

    // May be changed at any time; particles already born keep what they were given.
    Emission emission;
    bool removeOnFinish = false;

    void setPicture(std::string_view file);
    void setColors(Color start, Color end);

    // Those in the air live on.
    void stop() { emitting = false; }
    // Starts over, with none in the air.
    void restart();
    // Starts its burst and its duration again, while those in the air fall on.
    void resume();

    bool isEmitting() const { return emitting; }
    size_t particleCount() const { return particles.size(); }

private:
    struct Particle {
        Vec2 birthplace;  // of the emitter, on screen
        Vec2 position, velocity;
        float life, rotation, spin, startSize, endSize;
        Color startColor, endColor;
        float age = 0;
    };

    void update(float seconds) override;
    void draw(Batch& batch, const Transform& toView) override;

    void emit(float seconds);
    Particle newborn(Vec2 birthplace) const;
    Color colorOf(const Particle& particle) const;

    std::vector<Particle> particles;
    float elapsed = 0, owed = 0;
    bool emitting = true;
};

}  // namespace engine
