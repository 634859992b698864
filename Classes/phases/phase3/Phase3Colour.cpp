// The colour: mixed in its popup, and then brushed onto a tier.

#include "engine/render/RenderTexture.h"
#include "phases/phase3/Phase3.h"
#include "story/popups/Spray_Popup.h"

constexpr Vec2 brushStart{322, 900}, sparkleStart{322, 850}, sweepEnd{299, 271};
// Where the sparkle waits before the first sweep; after one it rests on the brush's line.
constexpr Vec2 firstSparklePlace{322, 844};
constexpr float sweepTime = 2.5f;

void Phase3::createColouring() {
    cakeCanvas = add(create<RenderTexture>(designSize), 5);
    cakeCanvas->setPosition(screenCentre);
    cakeCanvas->setVisible(false);

    cakeBrush = createSprite(this, "P3_CakeBrush.png", brushStart, -1);  // behind the room, where it does no harm
    cakeBrush->setBlend(Blend::erase);
    cakeParticle = AddParticle(this, "Cake_Color_Particle.plist", firstSparklePlace, 50, {.stopped = true});
}

void Phase3::dropColour(const CakeTarget& target) {
    pourOver(target, SoundAction("Cake Decoration Fall Down.mp3", 1.5f));
    after(2, &Phase3::openColorPopup);
}

void Phase3::openColorPopup() {
    lockBackKey(2);
    openPopup(create<Spray_Popup>(), lastTarget->corner, false);
}

// The tier changes at once, but under a picture of the cake as it was, which the brush then wipes away.
void Phase3::tool1_complete() {
    if (!std::exchange(isSparyDone, false)) return;

    for (int tier = tierCount - 1; tier >= 0; --tier) cakeCanvas->capture(*cakeTiers[tier]);
    cakeCanvas->setVisible(true);
    cakeTiers[lastTarget->tier]->setColor(cakeColor);
    markDone(*lastTarget);

    const Action sweep = moveTo(sweepTime, sweepEnd);
    cakeBrush->run(sequence(wait(0.2f), sweep));
    cakeParticle->run(sequence(wait(0.2f), &Phase3::StartCakePAr,
                               together(SoundAction("Cake Color Tool Complete Particle.mp3", 2.11f), sweep),
                               &Phase3::ResetCakePAr));
    finishTask(colourTask);
}

void Phase3::StartCakePAr() {
    setUpdating(true);
    cakeParticle->restart();
}

void Phase3::update(float) { cakeCanvas->capture(*cakeBrush); }

void Phase3::ResetCakePAr() {
    setUpdating(false);
    cakeCanvas->clear();
    cakeCanvas->setVisible(false);
    cakeBrush->stopAllActions();
    cakeBrush->setPosition(brushStart);
    cakeParticle->setPosition(sparkleStart);
    cakeParticle->stop();
}
