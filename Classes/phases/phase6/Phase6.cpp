/*
 * Builds the scene of the broken-down car and keeps account of its repairs. The fuse, bulb and
 * wire each open a popup, which leaves its result in a shared flag for Change to collect.
 * finishRepair and finishByHand both end in tick, which marks the task and soon afterwards checks
 * whether the story can end. The bonnet follows the same record: it stays open until fuse and wire
 * are both done, and then opens only for a tool that needs it.
 */
#include "phases/phase6/Phase6.h"

#include "phases/phase6/Bulb_Popup.h"
#include "phases/phase6/Fuse_Popup.h"
#include "phases/phase6/Wire_Popup.h"
#include "story/Actor.h"

#include <algorithm>

namespace {

// Each patch is in the car's space and its arrow in the scene's.
constexpr struct {
    Vec2 patch, arrow;
} rustPlaces[] = {
    {{151, 283}, {268, 610}}, {{220, 216}, {427, 546}}, {{418, 206}, {582, 550}}, {{569, 284}, {716, 616}},
    {{171, 115}, {321, 432}}, {{346, 56}, {479, 369}},  {{540, 141}, {684, 454}},
};

// Gives the popups' different creators one signature, so that the table of repairs can hold them
// as plain function pointers.
template <class T> MiniGamePopup* make() { return create<T>(); }

}  // namespace

Phase6::Phase6()
    : StoryPhase({.number = 6,
                  .checkPanelHome = {706, 799},
                  .checkPanelSlidesIn = false,
                  .zoomTime = 0.05f,
                  .z = {.bursts = 100},
                  .ending = {.voice = "hey don't let this little things bether you we are ready to go now.mp3",
                             .stopsEffects = true,
                             .replacesTaskBurst = true}}) {}

const Phase6::Repair& Phase6::repairWith(Tool tool) {
    // Static, so the returned reference stays valid after the call.
    static constexpr Repair repairs[] = {
        {fuse, {493, 442}, {462, 440}, {462, 430}, {462, 430}, {447, 442}, "Fuse Put On Battery.mp3", make<Fuse_Popup>},
        {bulb, {600, 485}, {650, 395}, {650, 425}, {650, 395}, {650, 395}, "", make<Bulb_Popup>},
        {wire, {573, 452}, {573, 452}, {573, 442}, {573, 452}, {573, 452}, "Fuse Put On Battery.mp3", make<Wire_Popup>},
    };
    const auto* found = std::ranges::find(repairs, tool, &Repair::tool);
    if (found == std::end(repairs)) throw std::out_of_range(format("tool {} repairs nothing", int(tool)));
    return *found;
}

void Phase6::createContent() {
    // The back key can leave a popup's result uncollected, and it must not count on this visit.
    isFuseDone = isBulbDone = isWireDone = FromBulb = false;

    background = createBackground(this, "P6_bg.png");
    AddParticle(this, "SkyParticle.plist", {screenCentre.x, designSize.y + 800});
    createCar();
    createRust();
    createCouple();
    createTools();
}

// It is whole, and some way off, until the story ends.
void Phase6::createCar() {
    car = createSprite(background, "P6_MainCar.png", screenCentre);
    car->setScale(0.6f);
    // The parts are children of the car, so they grow with it when ViewEntry scales it from 0.6 to
    // 1.
    createSprite(car, "P6_CarPart1.png", {270, 292}, 2);
    createSprite(car, "P6_CarPart2.png", {445, 296}, 2);
    createSprite(car, "P6_CarPart3.png", {351, 167}, 4);
    openBonnet = createSprite(car, "P6_CarPart4.png", {354, 195}, 6);
    deadLamp = createSprite(car, "P6_CarPart5.png", {514, 146}, 8);

    carSmoke = AddParticle(car, "CarSmoke.plist", {339, 152}, 10);
    carSmoke->setScale(0.6f);
    wireSparks = AddParticle(car, "BlueWire.plist", {455, 170}, 10);
    wireSparks->setScale(0.7f);
    // The damage is ready from the start but hidden until AfterEntry.
    for (Node* damage : std::array<Node*, 4>{openBonnet, deadLamp, carSmoke, wireSparks}) damage->setVisible(false);
}

void Phase6::createRust() {
    // The seven patches use parts 6 to 12, in the order of rustPlaces.
    for (int part = 6; const auto& place : rustPlaces) {
        Sprite* patch = createSprite(car, format("P6_CarPart{}.png", part), place.patch, 10);
        patch->setOpacity(0);

        Sprite* star = createSprite(car, "P6_Star.png", place.patch, 11);
        star->setOpacity(0);
        star->setScale(0);
        // The wait is inside the loop, so it comes before every pulse. It runs from 1.5 seconds
        // for the first star to 3.3 for the last, which keeps them out of step.
        star->run(forever(sequence(wait(0.3f * (part - 1)), pulse(0.5f, 0.2f))));
        star->run(forever(rotateBy(5, 360)));

        rustSpots.push_back({patch, star, createBobbingArrow(place.arrow)});
        ++part;
    }
}

Sprite* Phase6::createBobbingArrow(Vec2 position) {
    Sprite* arrow = createArrow(position);
    arrow->run(bob(0.5f, {-10, -10}));
    return arrow;
}

void Phase6::ViewEntry() {
    run(SoundAction("Man Phase4_Laugh.mp3", 1.41f));
    run(SoundAction("Girl_Laughing.mp3", 2.06f));
    bringInTools();
    car->run(scaleTo(1, 1));
    after(0.8f, &Phase6::blowHeadlight);
    // Just after the car has reached full size at 1 second.
    after(1.05f, &Phase6::AfterEntry);
}

void Phase6::blowHeadlight() {
    ShoutAnimation();
    run(SoundAction("Car Headlight Blast.mp3", 1.48f));
    // Blown at 0.8 and gone 0.25 later, at 1.05, just when AfterEntry shows the dead lamp.
    createSprite(car, "P6_BrokenLight.png", {536, 114}, 9)->run(sequence(wait(0.25f), removeSelf()));
}

void Phase6::AfterEntry() {
    for (Node* damage : std::array<Node*, 4>{openBonnet, deadLamp, carSmoke, wireSparks}) damage->setVisible(true);
    for (const RustSpot& spot : rustSpots) spot.patch->setOpacity(255);
}

// Before the checklist, too.
void Phase6::prepareForPopup() {
    // Each gets a delay of their own, so the two need not fall idle together.
    for (Actor* actor : {boy, girl}) actor->idleAfter(randomFloat(0.1f, 0.3f));
    stopAllEffects();
    announcePopup();
    popupActive = true;
}

void Phase6::CreateObject(Tool tool) {
    // Goes first, so that its stopAllEffects cannot silence what the new popup plays.
    prepareForPopup();
    openPopup(repairWith(tool).createPopup(), repairWith(tool).popupFrom);
}

void Phase6::Change() {
    // Each flag is read and cleared in one go, so a result is collected once. The fuse comes
    // before the bonnet's check, which depends on it.
    if (std::exchange(isFuseDone, false)) {
        carSmoke->stop();
        carSmoke->setVisible(false);
        finishRepair(fuse);
    }
    // The lamp is not under the bonnet.
    if (!std::exchange(FromBulb, false)) {
        // Any popup but the bulb's ends here, even without a result. If the engine was mended
        // earlier, the bonnet that was opened for this visit closes again.
        popupActive = false;
        if (isEngineMended()) after(1, &Phase6::CarClose);
    }
    if (std::exchange(isBulbDone, false)) {
        deadLamp->setVisible(false);
        finishRepair(bulb);
    }
    if (std::exchange(isWireDone, false)) {
        wireSparks->stop();
        finishRepair(wire);
    }
}

// Doing it again only cheers them up.
void Phase6::finishRepair(Tool tool) {
    HappyAnimation();
    if (toolDone[tool]) return;

    bursts->toolBurst(repairWith(tool).burst, 0.2f, 0.3f);
    // Must come before the check below, which asks whether fuse and wire are done.
    tick(tool);
    // The bulb cannot complete the engine, so it does not move the bonnet.
    if (tool != bulb && isEngineMended()) after(1, &Phase6::CarClose);
}

void Phase6::finishByHand(Tool tool) {
    // These tools have no entry among the repairs, so the burst is in the middle of the screen.
    bursts->toolBurst(screenCentre, 0, 1);
    HappyAnimation();
    tick(tool);
}

void Phase6::tick(Tool tool) {
    completeTask(tool);
    ToolDone();
    after(0.1f, &Phase6::ViewDone);
}

void Phase6::ViewDone() {
    trace("x = {}", std::ranges::count(toolDone, true));
    if (allTasksDone()) startEnding();
}

// It stands open until the engine is mended, and from then on only while a tool is wanted under it.
bool Phase6::needsBonnetOpened(Tool tool) const {
    // With the engine mended, the can opens the bonnet until the tank has been filled, while the
    // fuse and the wire open it every time. The cloth and the bulb never do.
    return isEngineMended() && (tool == fuse || tool == wire || (tool == can && !toolDone[can]));
}

void Phase6::setIsSFX() { boy->hush(); }

void Phase6::CarOpen() {
    cancel(&Phase6::CarClose);  // or it would fall shut on a tool that was picked up quickly
    // Silent while a popup counts as active; the bonnet itself still moves.
    if (!popupActive) playEffect("Car Bonnet Open.mp3");
    openBonnet->setVisible(true);
}

void Phase6::CarClose() {
    if (!popupActive) playEffect("Car Bonnet Close.mp3");
    openBonnet->setVisible(false);
}
