/*
 * Handles the wet hair and the dryer that dries it. The hair, its water and twelve dripping
 * particle systems wait to the right and slide in; after that `blow` counts finger moves over the
 * hair, and the count drives the look through three stages to `finishDrying`. The count survives
 * putting the dryer down, so drying can be done in several goes.
 */
#include "phases/phase8/Phase8.h"

namespace {

constexpr std::array<Vec2, 12> dropPlaces{{{266, 396},
                                           {332, 318},
                                           {280, 691},
                                           {339, 776},
                                           {599, 356},
                                           {662, 391},
                                           {647, 676},
                                           {594, 787},
                                           {537, 812},
                                           {481, 822},
                                           {432, 823},
                                           {379, 808}}};

// The dryer blows to the left, so it works from anywhere right of her parting, even beyond the screen.
constexpr Rect HairDryBox{500, 453, 10000, 328};

struct DryingStage {
    int afterMoves, picture, waterOpacity;
};

// Counts are exact matches: move 61 shows picture 2 with the water at 190, move 111 picture 3 at
// 140, move 181 picture 4 at 70, and move 241 finishes. Keep them below `movesToDry`, which is
// tested first.
constexpr std::array<DryingStage, 3> dryingStages{{{61, 2, 190}, {111, 3, 140}, {181, 4, 70}}};
constexpr int movesToDry = 241;

bool isPlaited() { return WhichLevel == 18; }
std::string wetHair(int stage) { return format("P{}_dirtHair_{}.png", isPlaited() ? 18 : 8, stage); }

}  // namespace

void Phase8::createWetHair() {
    const auto addWet = [&](std::string_view picture, Vec2 place) {
        return createSprite(background, picture, place + waitingAt(Side::right), 8);
    };
    dirtHair = addWet(wetHair(1), isPlaited() ? Vec2{461.87f, 396.19f} : Vec2{410.96f, 210.5f});
    dirtHairWater = isPlaited() ? addWet("P18_dirtHairWater.png", {450.89f, 384.21f})
                                : addWet("P8_dirtHairWater.png", {391.19f, 209.62f});
    for (Vec2 place : dropPlaces)
        waterDrops.push_back(AddParticle(background, "DropParticle.plist", place + waitingAt(Side::right), 8));
}

// Its picture is mirrored twice and its air only once, so both face left.
void Phase8::createDryer() {
    Sprite* dryer = createSprite(this, "P8_hairDryer_Use.png", offScreen, 15);
    carrier.setTwin(hairDryer, dryer);
    dryer->setFlippedX(true);
    // The horizontal scale is negative at both ends, so the 2 percent pulse doesn't turn the dryer
    // round.
    dryer->run(forever(sequence(scaleTo(0.2f, {-0.98f, 0.98f}), scaleTo(0.2f, {-1, 1}))));
    AddParticle(dryer, "blowerParticle.plist", dryer->size() - Vec2{0, 30});
}

void Phase8::bringInDrops() {
    // The first move undoes the waiting offset, and the 70 to the right and back cancel out, so
    // each drop ends on its entry in `dropPlaces`. The sound is drawn once per drop.
    for (Particles* drop : waterDrops)
        drop->run(sequence(wait(0.1f), moveBy(0.4f, -waitingAt(Side::right)),
                           sound(format("Tool Entry & Exit {}.mp3", randomInt(1, 4))), moveBy(0.2f, {70, 0}),
                           moveBy(0.1f, {-70, 0})));
}

void Phase8::switchDryerOn() {
    dryerSoundId = loopEffect("Hair Dryer.mp3");
    // Once her hair is done the dryer still sounds, but no hint is shown.
    if (toolDone[hairDryer]) return;

    pointAt(0, {446, 707},
            forever(sequence(moveTo(0.5f, {390, 914}), moveTo(0.5f, {578, 911}), moveTo(0.5f, {666, 773}),
                             moveTo(0.5f, {446, 757}))));
}

void Phase8::blow(Vec2 finger) {
    if (!HairDryBox.contains(finger)) return;

    hints.clear();
    if (++movesOverHair == movesToDry) return finishDrying();
    for (const DryingStage& stage : dryingStages) {
        if (movesOverHair != stage.afterMoves) continue;
        dirtHair->setPicture(wetHair(stage.picture));
        dirtHairWater->setOpacity(stage.waterOpacity);
    }
}

// Resetting the count and putting the dryer down happen on a repeat too. The stages then run again
// on hair that stays hidden, and nothing is rewarded twice.
void Phase8::finishDrying() {
    if (complete(hairDryer)) {
        ToolDone();
        bursts->toolBurst({456, 729}, 0.1f, 1);
        dirtHair->setVisible(false);
        dirtHairWater->setVisible(false);
        for (Particles* drop : waterDrops) drop->stop();
    }
    movesOverHair = 0;
    putToolDown();
}
