/*
 * Loads an emitter's settings from a property list, then births, moves, ages and draws its
 * particles. While it emits, an update first adds newborns, then moves what is in the air and
 * drops those whose life is over, so draw meets only survivors. What a particle drew at birth
 * stays with it, while drag, gravity, fades and picture are read from the emission as they stand.
 */
#include "engine/particles/Particles.h"

#include "engine/core/Random.h"
#include "engine/platform/Plist.h"
#include "engine/render/TextureCache.h"

#include <glm/trigonometric.hpp>

#include <sstream>

namespace engine {

namespace {

constexpr size_t mostParticles = 2000;

float drawFrom(Range range) { return randomFloat(range.low, range.high); }

// One number fills both halves, so 5 becomes {5, 5}; of several, the first and the last count.
// Text without a number leaves the default in place.
template <class Pair> void readPair(const Plist& value, Pair& pair) {
    if (const auto numbers = value.numbers(); !numbers.empty()) pair = {numbers.front(), numbers.back()};
}

void readColors(const Plist& value, std::vector<Color>& colors) {
    std::vector<Color> read;
    std::istringstream words(value.text());
    for (std::string word; words >> word;)
        if (const auto color = Color::parse(word)) read.push_back(*color);
    if (!read.empty()) colors = read;
}

}  // namespace

Emission Emission::load(std::string_view file) {
    const Plist plist = Plist::load(file);
    Emission emission;
    emission.texture = textures().get(plist["texture"].text());
    // Without the key, -1 emits without end. Without a readable list, 0 stops the emitter in its
    // first update, so that removeOnFinish can still take it away.
    emission.duration = plist["duration"].number(plist ? -1 : 0);

    using E = Emission;
    for (auto [key, member] : {std::pair{"rate", &E::rate},
                               {"burst", &E::burst},
                               {"drag", &E::drag},
                               {"fadeIn", &E::fadeIn},
                               {"fadeOut", &E::fadeOut}})
        emission.*member = plist[key].number(emission.*member);
    for (auto [key, member] : {std::pair{"life", &E::life},
                               {"speed", &E::speed},
                               {"angle", &E::angle},
                               {"rotation", &E::rotation},
                               {"spin", &E::spin},
                               {"startSize", &E::startSize}})
        readPair(plist[key], emission.*member);
    // The key's presence alone sets an end size, which is 0 if it holds no number; without the
    // key, particles keep their start size.
    if (plist["endSize"]) readPair(plist["endSize"], emission.endSize.emplace());
    readPair(plist["area"], emission.area);
    readPair(plist["gravity"], emission.gravity);
    readColors(plist["startColor"], emission.startColors);
    readColors(plist["endColor"], emission.endColors);
    emission.additive = plist["additive"].number() != 0;
    emission.grouped = plist["grouped"].number() != 0;
    return emission;
}

Particles::Particles(std::string_view file) : emission(Emission::load(file)) { setUpdating(true); }

void Particles::setPicture(std::string_view file) { emission.texture = textures().get(file); }

void Particles::setColors(Color start, Color end) {
    emission.startColors = {start};
    emission.endColors = {end};
}

void Particles::restart() {
    particles.clear();
    resume();
}

void Particles::resume() {
    // Zero elapsed is also what tells emit to add the burst.
    elapsed = owed = 0;
    emitting = true;
}

void Particles::update(float seconds) {
    if (emitting) emit(seconds);

    // An exponential, so that the slowing does not depend on the frame rate: two half steps slow
    // as much as one whole step.
    const float slowing = std::exp(-emission.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing + emission.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // A particle that stays has a life above its age, so colorOf and draw can divide by it, and a
    // life of 0 is gone before it is drawn.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (removeOnFinish && !emitting && particles.empty()) removeFromParent();
}

void Particles::emit(float seconds) {
    // The fraction is carried over: at a rate of 50 and 1/60 s a frame, 0.83 is owed and none is
    // born, then 1.67 gives one birth and leaves 0.67.
    owed += emission.rate * seconds + (elapsed == 0 ? emission.burst : 0);
    // Births beyond the room are dropped, not put off: with 1990 in the air and 25 owed, 10 are
    // born.
    owed = std::min(owed, float(mostParticles - particles.size()));
    const Vec2 birthplace = toScreen({0, 0});
    for (; owed >= 1; --owed) particles.push_back(newborn(birthplace));

    elapsed += seconds;
    if (emission.duration >= 0 && elapsed >= emission.duration) stop();
}

Particles::Particle Particles::newborn(Vec2 birthplace) const {
    const float angle = glm::radians(drawFrom(emission.angle)), startSize = drawFrom(emission.startSize);
    const Color startColor = pick(emission.startColors);
    return {.birthplace = birthplace,
            .position = emission.area * Vec2{randomFloat(-0.5f, 0.5f), randomFloat(-0.5f, 0.5f)},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * drawFrom(emission.speed),
            .life = drawFrom(emission.life),
            .rotation = drawFrom(emission.rotation),
            .spin = drawFrom(emission.spin),
            .startSize = startSize,
            .endSize = emission.endSize ? drawFrom(*emission.endSize) : startSize,
            .startColor = startColor,
            .endColor = emission.endColors.empty() ? startColor : pick(emission.endColors)};
}

Color Particles::colorOf(const Particle& particle) const {
    const float t = particle.age / particle.life;
    // A part of 0 means no fade. With a fadeOut of 0.3, at t = 0.85 what is left is 0.15, so the
    // ramp gives 0.5.
    const auto ramp = [](float part, float over) { return over > 0 ? std::min(1.f, part / over) : 1; };

    Color color = mix(particle.startColor, particle.endColor, t);
    color.a = mixChannel(0, color.a, ramp(t, emission.fadeIn) * ramp(1 - t, emission.fadeOut));
    // Premultiplied light with no alpha adds to what is behind it, under the normal blend.
    return emission.additive ? color.premultiplied().withAlpha(0) : color.premultiplied();
}

void Particles::draw(Batch& batch, const Transform& toView) {
    if (!emission.texture || particles.empty()) return;

    const SpriteFrame frame = SpriteFrame::whole(emission.texture);
    // One unit wide in the picture's proportions, so size is the drawn width: a 64 by 32 picture
    // at size 32 covers 32 by 16.
    const Rect shape = Rect::centredOn({0, 0}, frame.rect.size() / frame.rect.width);
    const Vec2 here = toScreen({0, 0});
    for (const Particle& particle : particles) {
        const float size = glm::mix(particle.startSize, particle.endSize, particle.age / particle.life);
        Transform transform =
            toView * placement(particle.position, -particle.rotation - particle.spin * particle.age, {size, size});
        // Ungrouped particles do not follow the emitter: once it has gone from x 100 to 130 on
        // screen, one born at 100 is shifted by -30.
        if (!emission.grouped) transform[2] += glm::vec3(particle.birthplace - here, 0);
        batch.add({frame.texture}, transformed(transform, shape), frame.textureCorners(), colorOf(particle));
    }
}

}  // namespace engine
