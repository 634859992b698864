/*
 * Turns touches on the five tools into work on the groom. touchTool() puts a tool in the hand,
 * toolPicked() shows its hints and zooms in, toolMoved() starts the work once the tip reaches its
 * place, and toolDropped() clears up after any of them. The spray takes a detour: while
 * isSparyDone is false a touch opens the mixing popup, and only a filled bottle can be carried.
 * Running sounds are held in toolSoundId and earSoundId so that they can be stopped from
 * elsewhere.
 */
#include "phases/phase4/Clippings.h"
#include "phases/phase4/Phase4.h"
#include "shell/HintAnimation.h"
#include "story/popups/Spray_Popup.h"

#include <algorithm>

constexpr Vec2 hisNeck{424, 217}, nozzle{434, 217};
constexpr float closeUp = 1.2f;

// When the finger lifts he holds still, until his next idle step or mood.
void Phase4::onTouchesEnded(const Touch& touch) {
    if (!isCovered()) trace("{}", tracedPoint(touch.at, Digits::whole));
    if (!isOccupied()) groom->clearTracks();
    ToolPhase::onTouchesEnded(touch);
}

// Where each is held, and the square round its working end.
void Phase4::gripTools() {
    // The grips stand in the order of the Tool enum. The ear trimmer has the smallest tip square,
    // 44 against 88 or 110, and so needs the closest aim.
    carrier.setManner({.grips = {{
                           {.anchor = {0.75f, 0}, .tip = {-130, 130}, .tipSize = Vec2{110}},
                           {.anchor = {0.9f, 0.1f}, .tip = {-130, 130}, .tipSize = Vec2{88}},
                           {.anchor = {0.5f, 0}, .tip = {0, 50}, .tipSize = Vec2{88}},
                           {.anchor = {1, 0}, .tip = {-140, 110}, .tipSize = Vec2{110}},
                           {.anchor = {0.8f, 0.2f}, .tip = {-60, 120}, .tipSize = Vec2{44}},
                       }}});
}

// The haircut starts 0.2 s after its result is taken. Counting that gap as occupied keeps the
// level from seeming idle before the scissors set out.
bool Phase4::isOccupied() const { return ToolPhase::isOccupied() || isPending(&Phase4::HairProcessStart); }

void Phase4::touchTool(int tool, Vec2 finger) {
    actor->SpecificAnimation("Idle_Left");
    // SprayDone() clears isSparyDone, so each use of the scent begins with a new mix.
    if (tool == spray && !isSparyDone) prepareInPopup(spray, {makePopup<Spray_Popup>, -carrier.home(spray)});
    else carrier.take(tool, finger);
    Tap_Sound();
}

void Phase4::toolPicked(int tool) {
    // hintArrows has four entries, 0 to 3. The ear trimmer's index 4 would lie past its end.
    if (tool != earTrimmer) hintArrows[tool]->setOpacity(255);

    switch (Tool(tool)) {
        case scissors:
            interruptWith("oh the hair looks so messy lets make it so stylies.mp3");
            return ZoomIn(hair.point, closeUp);
        case trimmer:
            interruptWith("the beard need some trimming use the trimmer.mp3");
            switchOn(trimmer, toolSoundId, "Trimmer Shave.mp3");
            return ZoomIn(beard.point, closeUp);
        case spray:
            sprayGauge->setOpacity(0);
            // The hint is shown 0.5 s after the bottle is filled. A quick hand may pick it up
            // before that, so the waiting call is cancelled as well as a hint already on screen.
            cancel(&Phase4::PlayHint);
            return hintLayer->HideHint();
        case razor: interruptWith("lets shape up the mustach.mp3"); return ZoomIn(mustache.point, closeUp);
        case earTrimmer:
            interruptWith("lets remove the unwanted hair.mp3");
            switchOn(earTrimmer, earSoundId, "Trimmer Ear.mp3");
            for (const Ear& ear : ears) ear.arrow->setOpacity(ear.isDone ? 0 : 255);
    }
}

void Phase4::switchOn(int tool, SoundId& hum, const char* file) {
    hum = playEffect(file);
    carrier.twin(tool)->run(forever(pulse(0.1f, 1.05f)));
}

// Each tool but the ear trimmer has one place on him to reach, and works there; the trimmer goes to either ear.
void Phase4::toolMoved(int tool, const Touch&) {
    // As a local static the table is built at the first call. At file scope it could copy the
    // points before the records in Phase4Styling.cpp are initialized, since the order between
    // source files is not fixed.
    static const std::array<ToolTarget<Phase4>, 4> targets{{{scissors, hair.point, &Phase4::snipHair},
                                                            {trimmer, beard.point, &Phase4::TrimmerProcess},
                                                            {spray, hisNeck, &Phase4::aimSpray},
                                                            {razor, mustache.point, &Phase4::RazorProcess}}};
    carrier.useTargetUnderTip(*this, tool, targets);
    for (Ear& ear : ears)
        if (tool == earTrimmer && !ear.isDone && carrier.isTipOn(ear.point)) trim(ear);
}

// Every other time, he minds.
void Phase4::toolReleased(int) {
    if (randomBelow(2) == 0) actor->show(hisSadness("Man Phase4_Sad.mp3", false));
}

void Phase4::toolDropped(int tool) {
    stopEffect(earSoundId);
    stopEffect(toolSoundId);
    extraHair->setOpacity(0);
    // A bottle that was mixed but not used gets its liquid back on the panel. After SprayDone()
    // the flag is false and the icon stays empty.
    if (isSparyDone) sprayGauge->run(sequence(wait(0.5f), fadeIn(0)));
    // The endless pulse of switchOn() can be cut off at any size up to 1.05.
    carrier.twin(tool)->setScale(1);
    carrier.sendHome(tool);
    if (!isCovered()) ZoomOut();  // he stays close up behind the tool's popups
}

// The scent: mixed in a popup, and then two puffs at his neck.

void Phase4::fillBottle() {
    after(0.5f, &Phase4::PlayHint);
    // The icon and the carried twin have a gauge each, and both must match or the liquid would
    // change as the bottle is picked up.
    for (ProgressBar* gauge : {sprayGauge, sprayDragGauge}) {
        gauge->setColor(bottleColor(FinalBottleNo));
        gauge->setOpacity(255);
        gauge->setPercent(100);
    }
}

void Phase4::PlayHint() { hintLayer->OneWayHintAnimation(0.2f, carrier.home(spray), {428, 145}, 2); }

void Phase4::aimSpray() {
    carrier.twin(spray)->setRotation(-5);
    carrier.twin(spray)->run(moveTo(0.2f, {454, 50}));
    after(0.3f, &Phase4::SprayProcess);
    // SprayProcess() starts at 0.3 s and lasts 0.2 + 0.5 + 0.5 + 0.5 = 1.7 s, with puffs at 0.5
    // and 1.5 s. It ends at 2 s, before this call at 2.3 s; longer puffs need a later one.
    after(2.3f, &Phase4::SprayDone);
    setToWork(2.3f);
}

void Phase4::SprayProcess() {
    sprayDragGauge->run(sequence(wait(0.2f), &Phase4::PlaySprayPar, fillFromTo(0.5f, 100, 50), wait(0.5f),
                                 &Phase4::PlaySprayPar, fillFromTo(0.5f, 50, 0)));
}

void Phase4::PlaySprayPar() {
    const Color scent = bottleColor(FinalBottleNo);
    playEffect("spray.mp3");
    // The puff belongs to the level and not to the bottle, so it stays at his neck when the bottle
    // moves away.
    Particles* puff = AddParticle(this, "SprayBottle.plist", nozzle, 9, {.removeOnFinish = true});
    puff->emission.duration = 0.3f;
    puff->setColors(scent, scent);
}

void Phase4::SprayDone() {
    isSparyDone = false;
    playEffect("hmmm it smells nice.mp3");
    bursts->toolBurst({434, 167}, 2, 0.5f);
    finishTask(spray);
}

// The ears: the trimmer goes home after each.

void Phase4::trim(Ear& ear) {
    // toolMoved() tests this on each move, so setting it keeps the same ear from being trimmed
    // again while the tip is still on it.
    ear.isDone = true;
    groom->HideSlot(ear.slot);
    Particles* clippings = addClippings(this, ear.point, 50, {.removeOnFinish = true});
    if (isSecondArtSet()) tintClippings(clippings);
    bursts->toolBurst(ear.burst, 1, 0.5f);

    carrier.twin(earTrimmer)->run(moveTo(0.2f, ear.trimmerPlace));
    carrier.holdInput(1.1f);
    setToWork(0.8f);
    // One ear alone does not complete the task; the second one trimmed does, whichever it is.
    if (std::ranges::all_of(ears, &Ear::isDone)) finishTask(earTrimmer);
}
