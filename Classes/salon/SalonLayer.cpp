/*
 * Runs what the salon screens share: input, the soak clock and the foam. createClock has to run
 * before ClockCome, which moves the sprites it made; clockSoundId links the ticking that ClockCome
 * starts to ClockSoundStop.
 */
#include "salon/SalonLayer.h"

constexpr Vec2 clockAway{-77, 572}, clockShown{77, 572};
constexpr float clockTurn = 4;

void SalonLayer::startListening(float backKeyAfter) {
    listen(Sense::touch);
    DisableKeyBack();
    after(backKeyAfter, &SalonLayer::EnableKeyBack);
    setUpdating(true);
}

// No lock: the scene is on its way out, and the gate stays shut until the map's fade opens it.
void SalonLayer::onKeyReleased(Key key) {
    if (key != Key::back) return;

    isShare = true;
    stopAllEffects();
    setUpdating(false);
    Touch_Disable(leaving);
    goTo("LevelScreenNew", Fade::round, 1);
}

void SalonLayer::createClock() {
    clock = createSprite(this, "medi_clock.png", clockAway, 80);
    clockHour = createSprite(clock, "Medi_hour.png", {64, 100}, 10);
    clockMinute = createSprite(clock, "medi_min.png", {64, 85}, 10);
    // Anchored at its foot, the hand turns round {64, 85} and not round its own middle.
    clockMinute->setAnchor({0.5f, 0});
}

void SalonLayer::ClockCome() {
    // The id holds one loop at a time: once overwritten, an older loop could no longer be stopped
    // through it.
    stopEffect(clockSoundId);
    clockSoundId = loopEffect("Clock Timer.mp3");
    if (!soak.splash.empty()) playEffect(soak.splash);

    // With a stay of 4 the clock has arrived at 0.5 s, starts back at 4.5 s and is gone at 5 s;
    // the hand's turn ends at 4 s.
    clock->run(sequence(
        elasticOut(moveTo(0.5f, clockShown), 0.5f), wait(soak.stay),
        [this] {
            if (soak.hushesAsItLeaves) ClockSoundStop();
        },
        elasticOut(moveTo(0.5f, clockAway), 0.5f)));
    clockMinute->run(rotateBy(clockTurn, 360));
    after(clockTurn, &SalonLayer::ClockSoundStop);
}

std::vector<Sprite*> SalonLayer::createFoam(std::span<const Vec2> places, int z) {
    std::vector<Sprite*> foam;
    for (const Vec2& place : places) {
        Sprite* bubble = createSprite(this, "mediBubble.png", place, z);
        bubble->setOpacity(opacity::gone);
        const float swell = randomFloat(0.7f, 1), settle = randomFloat(0.7f, 1);
        bubble->run(
            forever(sequence(scaleTo(swell, 1.5f * DesignScaleMean()), scaleTo(settle, 1.7f * DesignScaleMean()))));
        foam.push_back(bubble);
    }
    return foam;
}
