/*
 * Leads a finger's touch through the repair of the car. The touch handlers give the touch to the
 * carrier, and toolPicked, toolMoved, toolReleased and toolDropped do what the held tool calls
 * for. The cloth wears rust away move by move, the can must stay over the tank until the gauge's
 * needle has come round, and the other three do their work once, when their tip meets its target.
 * gaugeActive and popupActive carry state between these calls, so that toolDropped can clear up
 * whatever the tool had begun.
 */
#include "phases/phase6/Phase6.h"
#include "story/Actor.h"

#include <algorithm>

namespace {

// How each tool is held, in the order of the panel.
constexpr struct {
    Vec2 tip;        // from the finger, in the car's space
    float tipScale;  // of a close mark, which is as large as the tip
    Vec2 zoomCentre;
    float zoom;
} grips[] = {
    {{-60, 60}, 0.5f, {471, 366}, 1.05f}, {{-40, 50}, 0.5f, {451, 425}, 1.2f},  {{-60, 60}, 0.5f, {652, 395}, 1.2f},
    {{-60, 60}, 0.5f, {574, 462}, 1.2f},  {{-85, 120}, 0.2f, {403, 452}, 1.2f},
};

constexpr int rustPerRub = 10, spotsToClear = 5;

// The gauge's two places differ by 500 in y alone, so it slides vertically.
constexpr Vec2 tank{410, 460}, gaugeHome{331, 744}, gaugeAway{331, 1244};
constexpr Vec2 needlePivot{163, 161};  // in the gauge, which draws its dial round this point
constexpr float fullTank = 177;        // the needle's angle

}  // namespace

void Phase6::createTools() {
    fuelGauge = createSprite(this, "P6_ClockPart1.png", gaugeAway);
    gaugeNeedle = createSprite(fuelGauge, "P6_ClockPart2.png", needlePivot);
    // With the anchor in the middle of its right edge, the needle turns about that end, which sits
    // on the pivot.
    gaugeNeedle->setAnchor({1, 0.5f});

    carrier.createPanel(
        {.picture = "Common_Panel_1.png",
         .toolPictures = "P6_PTool%d.png",
         .twinPictures = "P6_MoveTool%d.png",
         .home = {97, 508},
         .toolHomes =
             {{{96.47f, 785.55f}, {101.46f, 642.79f}, {104.46f, 502.02f}, {98.47f, 367.24f}, {95.47f, 226.5f}}},
         .waiting = {-300, 0}});
    carrier.icon(can)->setScale(0.8f);
    gripTools();
    // The first place is null because the cloth has an arrow on each rust spot instead. showArrows
    // must therefore turn the cloth aside before it looks in here.
    toolArrows = {nullptr, createBobbingArrow({500, 475}), createBobbingArrow({683, 466}),
                  createBobbingArrow({607, 499}), createBobbingArrow({439, 504})};

    // The particles hang on the twins, so the panel must have been created first.
    polishParticle =
        AddParticle(carrier.twin(cloth), "polishParticle.plist", middleOf(carrier.twin(cloth)), -1, {.stopped = true});
    fuelParticle = AddParticle(carrier.twin(can), "FuleParticle.plist", {0, 160}, 0, {.stopped = true});
    // The stream starts at nothing, as ClockEnter grows it to full size and ClockExit shrinks it
    // again.
    fuelParticle->setScale(0);
}

// Each twin is held by its lower right corner, a little below and right of the finger, so that the tool shows beside
// it.
void Phase6::gripTools() {
    const Vec2 closeMark = pictureSize("Common_Close.png");
    ToolCarrier::Manner manner{.tipSpace = car};
    for (int tool = 0; tool < toolCount; ++tool)
        manner.grips[tool] = {
            .anchor = {1, 0}, .twin = {30, -10}, .tip = grips[tool].tip, .tipSize = closeMark * grips[tool].tipScale};
    carrier.setManner(manner);
}

// The finger's place is noted before the test for a cover, so it is up to date even when the rest
// of the touch is ignored.
void Phase6::onTouchesBegan(const Touch& touch) {
    touchPoint = touch.onScreen;
    if (isCovered()) return;

    Eye_Rotation_Began();
    if (checkPanel->contains(touch.at)) {
        prepareForPopup();
        openChecklist(values.checkPanelHome);
        Tap_Sound();
    } else if (const auto tool = carrier.iconAt(touch.at)) {
        carrier.take(*tool, touch.at);
    }
}

void Phase6::onTouchesMoved(const Touch& touch) {
    touchPoint = touch.onScreen;
    if (!isCovered()) carrier.move(touch);
}

// The cloth and the can are served on every move, since their work goes on for as long as they are
// held in place. The others have one moment that counts, when the tip reaches the target.
void Phase6::toolMoved(int held, const Touch&) {
    const Tool tool = Tool(held);
    ZoomIn(grips[tool].zoomCentre, grips[tool].zoom);
    if (tool == cloth) polish();
    else if (tool == can) fuel();
    else if (isTipOn(repairWith(tool).target)) dropOnCar(tool);
}

void Phase6::onTouchesEnded(const Touch& touch) {
    trace("{}", tracedPoint(touch.at, Digits::whole));
    if (isCovered()) return;

    // This clears all the boy's animation tracks, so it comes before the release: a mood put on
    // him earlier would be wiped out.
    Eye_Rotation_End();
    carrier.release();
}

// Sulking resumes here and ends the stillness that glanceAtPanel brought when the tool was picked.
void Phase6::toolReleased(int tool) {
    SadAnimation();
    showArrows(Tool(tool), false);
}

void Phase6::toolPicked(int held) {
    const Tool tool = Tool(held);
    if (needsBonnetOpened(tool)) CarOpen();
    // Cleared for each pick, so that toolDropped shuts the bonnet unless a popup has been marked
    // as open since.
    popupActive = false;
    glanceAtPanel();
    showArrows(tool, true);

    if (tool == wire) {
        // Silence comes first, or it would cut off the line that is started next.
        stopAllEffects();
        playEffect("ow lets check whats wrong with it.mp3");
    } else if (tool == cloth) {
        polishSoundId = loopEffect("Polish Tool.mp3");
        carrier.twin(cloth)->run(forever(pulse(0.1f, 1.05f)));
    }
    Tap_Sound();
}

void Phase6::toolDropped(int held) {
    const Tool tool = Tool(held);
    if (needsBonnetOpened(tool) && !popupActive) CarClose();
    // The gauge may be out when the can is let go in the middle of pouring. The stream then
    // dwindles over 0.3 s, where fuel() cuts it at once.
    if (gaugeActive) ClockExit(0.3f);
    polishParticle->stop();
    stopEffect(polishSoundId);
    boy->hush();

    // dropOnCar leaves the twin shrunk to 0.3, and this restores it for the next pick. That
    // shrinking runs until 0.9 s after the drop, while the tool is put down at 0.8 s, so a reset
    // without the wait would be overrun by it.
    carrier.twin(tool)->run(sequence(wait(0.5f), scaleTo(0, 1)));
    carrier.sendHome(tool);
    ZoomOut();
}

// Changes opacity alone. Finished work hides its arrow with setVisible(false), so a later pick,
// which raises the opacity again, does not bring that arrow back.
void Phase6::showArrows(Tool tool, bool shown) {
    const int opacity = shown ? 255 : 0;
    if (tool != cloth) return toolArrows[tool]->setOpacity(opacity);
    for (const RustSpot& spot : rustSpots) spot.arrow->setOpacity(opacity);
}

// The point goes by way of the screen into the car's space, where gripTools has the tip measured.
// The car's zoom is thus allowed for.
bool Phase6::isTipOn(Vec2 point) const { return carrier.isTipOn(car->fromScreen(toScreen(point))); }

// The rust.

void Phase6::polish() {
    // Takes the first patch under the tip, so one move rubs one spot even where two are touched.
    const auto touched = std::ranges::find_if(rustSpots, [this](auto& spot) { return carrier.isTipOver(*spot.patch); });
    if (touched == rustSpots.end()) return;

    rub(*touched);
    // An exact match is enough: at most one patch goes in a call, and finishPolishing makes all of
    // them opaque again, which starts the count afresh.
    if (std::ranges::count_if(rustSpots, [](auto& spot) { return isGone(*spot.patch); }) == spotsToClear)
        finishPolishing();
}

void Phase6::rub(const RustSpot& spot) {
    spot.arrow->setOpacity(0);
    // A patch at 255 loses 10 a rub and stands at 5 after 25 rubs. The 26th finds it no longer
    // above 10 and finishes it, so the opacity cannot fall below zero.
    if (spot.patch->opacity() > rustPerRub) {
        // Restarted only when idle, or each move of the finger would begin the effect anew.
        if (!polishParticle->isEmitting()) polishParticle->restart();
        return spot.patch->setOpacity(spot.patch->opacity() - rustPerRub);
    }
    polishParticle->stop();
    spot.patch->setOpacity(0);
    spot.star->setOpacity(255);
    spot.arrow->setVisible(false);
}

// The spots that are left go too. All stay, unseen, so that a child who likes rubbing can earn another cheer.
void Phase6::finishPolishing() {
    for (const RustSpot& spot : rustSpots) {
        spot.patch->setOpacity(255);
        spot.patch->setVisible(false);
        spot.star->setOpacity(255);
        spot.arrow->setVisible(false);
    }
    putToolDown();
    finishByHand(cloth);
}

// The fuse, the bulb and the wire.

void Phase6::dropOnCar(Tool tool) {
    const Repair& repair = repairWith(tool);
    carrier.holdForWork(0.8f);
    showArrows(tool, false);
    // The tool reaches its landing at 0.2 s, rests until 0.4 s, then shrinks and hops to its
    // settling place until 0.9 s. The sound falls at 0.4 s, CreateObject at 0.7 s and putToolDown
    // at 0.8 s, just when the hold on the carrier runs out. Change one of these times and the
    // others must follow.
    carrier.twin(tool)->run(sequence(moveTo(0.2f, repair.landing), wait(0.2f),
                                     together(scaleTo(0.5f, 0.3f), jumpTo(0.5f, repair.settling, 20))));
    run(sequence(wait(0.4f), SoundAction(repair.dropSound, 0.5f)));
    after(0.7f, "CreateObject", [this, tool] { CreateObject(tool); });
    after(0.8f, &Phase6::putToolDown);
}

// The fuel.

void Phase6::fuel() {
    // gaugeActive turns a stream of moves into single events: the clock is started on coming over
    // the tank and stopped on leaving it. A finger that keeps still there goes on pouring, and a
    // can that has done its work does not start again.
    const bool isPouring = !toolDone[can] && isTipOn(tank);
    if (isPouring && !gaugeActive) ClockEnter();
    else if (!isPouring && gaugeActive) ClockExit(0);
}

static void slideGauge(Sprite* gauge, Vec2 to) {
    // A slide cut short must not compete with the next. The new one goes to a fixed place, so it
    // can set out from wherever the gauge is.
    gauge->stopAllActions();
    gauge->run(backInOut(moveTo(0.5f, to)));
}

void Phase6::ClockEnter() {
    gaugeActive = true;
    showArrows(can, false);
    stopAllEffects();
    playEffect("lets put some fuel in the car.mp3");
    fuelSoundId = loopEffect("Fuel Fill.mp3");

    fuelParticle->stopAllActions();
    fuelParticle->run(scaleTo(0.3f, 1));
    fuelParticle->restart();
    slideGauge(fuelGauge, gaugeHome);
    // Each pouring starts from an empty dial. Leave after 1.75 s, with the needle at 88.5, and the
    // next try still needs the full 3.5 s.
    gaugeNeedle->setRotation(0);
    gaugeNeedle->run(sequence(rotateTo(3.5f, fullTank), &Phase6::CheckClock));
}

// The needle has come all the way round.
void Phase6::CheckClock() {
    toolArrows[can]->setVisible(false);
    finishByHand(can);
    if (isEngineMended()) CarClose();
    // gaugeActive is still set at this point, which leaves it to toolDropped to send the gauge
    // away and stop the sound.
    putToolDown();
}

void Phase6::ClockExit(float streamDiesIn) {
    gaugeActive = false;
    stopEffect(fuelSoundId);
    fuelParticle->stopAllActions();
    fuelParticle->run(scaleTo(streamDiesIn, 0));
    slideGauge(fuelGauge, gaugeAway);
    // This also drops the call to CheckClock that waits at the end of the needle's turn, so a
    // broken-off pouring does not count as done.
    gaugeNeedle->stopAllActions();
}
