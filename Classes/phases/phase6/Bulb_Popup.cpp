/*
 * Runs the repair as a fixed chain of steps: the glue tool is dragged to the glass, the glass to
 * the bulb and the bulb to its holder. One Drag record and one movable drop target serve all
 * three, and askForDrag sets them up anew each time. When the piece meets the target,
 * onTouchesMoved uses the step to choose what follows. The last step has no drag: each cable is
 * pressed to join it and its button to switch it on, in either order of cables. With both on,
 * lightUp reports success through isBulbDone.
 */
#include "phases/phase6/Bulb_Popup.h"

#include <algorithm>

namespace {

// Indexed like the leads, while the picture names count from 1. The anchor is the corner of the
// cable that its two places refer to: the first hangs from its top left corner and moves from {70,
// 626} to {75, 543}, 5 right and 83 down.
constexpr struct {
    Vec2 anchor, loose, joined;  // of the cable
    Vec2 button, spark;
    Vec2 arrowAtCable, arrowAtButton, arrowBob;
    float arrowLean;
} leadPlaces[] = {
    {{0, 1}, {70, 626}, {75, 543}, {127, 316}, {128, 321}, {188, 429}, {182, 348}, {-10, -5}, 70},
    {{0, 0}, {418, 247}, {481, 241}, {644, 317}, {641, 323}, {555, 384}, {648, 382}, {0, -10}, 0},
};

// Used twice: the ghost of the tool glides here to show the way, and glueGlass sends the tool
// itself here.
constexpr Vec2 overGlass{455, 667};

}  // namespace

void Bulb_Popup::init() {
    // Phase6::Change reads and clears this, and then leaves the bonnet alone.
    FromBulb = true;
    bursts = add(create<ParticleSetup>(), 100);
    createSprite(this, "P6_Bulbpopup.png", {388, 533}, 1);
    createSprite(this, "P6_BulbBorder.png", {388, 533}, 5);
    addCloseButton({705, 820}, 6);
    createBulb();
    createLeads();

    // Must follow createBulb, which makes both the tool and the drop target.
    askForDrag(tool, {381, 559}, overGlass, 0.7f);
    Start_Vocal("ow the bulb seems to be broken its fix it.mp3", 0.7f);
}

void Bulb_Popup::createBulb() {
    bulb = createSprite(this, "P6_BulbPart1.png", {521, 660}, 3);
    glass = createSprite(this, "P6_BulbPart2.png", {439, 593}, 3);
    createSprite(this, "P6_BulbUpperPart.png", {656, 732}, 4);
    bulbLight = createSprite(this, "P6_BulbLight.png", {483, 642}, 1);
    bulbLight->setOpacity(0);

    tool = createSprite(this, "P6_Tool1.png", {364, 753}, 6);
    tool->setAnchor({1, 1});
    tool->setRotation(10);

    // Only its box matters. It is never seen, and askForDrag moves it to wherever the next piece
    // must go.
    dropTarget = createSprite(this, "WireDummy.png", offScreen);
    dropTarget->setScale(0.2f);
    dropTarget->setVisible(false);
}

void Bulb_Popup::createLeads() {
    for (int i = 0; i < std::ssize(leads); ++i) {
        const auto& place = leadPlaces[i];
        Lead& lead = leads[i];
        lead.cable = createSprite(this, format("P6_Wire{}.png", i + 1), place.loose, 3);
        lead.cable->setAnchor(place.anchor);
        lead.button = createSprite(this, format("P6_Button{}_0.png", i + 1), place.button, 5);
        lead.arrow = createSprite(this, "Common_Arrow.png", place.arrowAtCable, 4);
        lead.arrow->setRotation(place.arrowLean);
        lead.arrow->setOpacity(0);
        // The bobbing starts while the arrow is still transparent, so showArrows has only to
        // change the opacity.
        lead.arrow->run(bob(0.3f, place.arrowBob));
    }
}

void Bulb_Popup::press(Vec2 point) {
    // No piece is set while the glue goes round or after the bulb is fitted, so nothing can be
    // picked up then.
    if (drag.piece && drag.piece->contains(point)) {
        Tap_Sound();
        isDragging = true;
    }
    if (step != Step::connect) return;

    for (int i = 0; i < std::ssize(leads); ++i) {
        // The else keeps one press from both joining a cable and pressing its button.
        if (leads[i].state == Lead::loose && leads[i].cable->contains(point)) joinCable(i);
        else if (leads[i].state == Lead::joined && leads[i].button->contains(point)) pressButton(i);
    }
}

// The three drags.

void Bulb_Popup::askForDrag(Sprite* piece, Vec2 target, Vec2 ghostTo, float ghostSeconds) {
    // Home is where the piece stands now, and the ghost copies its present picture. Callers
    // therefore change both before they call this.
    const Vec2 home = piece->position();
    Sprite* ghost = createSprite(this, piece->texture(), home, 3);
    ghost->setAnchor(piece->anchor());
    ghost->setRotation(piece->rotation());
    // For the tool each round takes 0.7 seconds of gliding and 0.2 of fading, so the two rounds
    // last 1.8 seconds. The return and the reappearance take no time.
    ghost->run(
        sequence(repeat(2, sequence(moveTo(ghostSeconds, ghostTo), fadeOut(0.2f), place(home), fadeIn(0))), hide()));

    drag = {piece, ghost, home};
    dropTarget->setPosition(target);
}

void Bulb_Popup::onTouchesMoved(const Touch& touch) {
    if (!isDragging) return;

    // The ghost may still be moving, but its rounds change only place and opacity, so it stays
    // hidden.
    drag.ghost->setVisible(false);
    drag.piece->setPosition(touch.at);
    if (!drag.piece->overlaps(dropTarget)) return;

    // Both are cleared before the next step starts. joinGlass sets up a new drag at once, which a
    // later reset would wipe out, and the finger's release must not send a fitted piece home.
    isDragging = false;
    drag = {};
    if (step == Step::glue) glueGlass();
    else if (step == Step::joinGlass) joinGlass();
    else fitBulb();
}

void Bulb_Popup::onTouchesEnded(const Touch& touch) {
    trace("{}", tracedPoint(touch.at, Digits::whole));
    ToolTouchEnd();
}

// A piece that is let go flies back.
void Bulb_Popup::ToolTouchEnd() {
    // Does nothing when no piece is held, as after a successful drop.
    if (!std::exchange(isDragging, false)) return;

    // As long as the flight home, so the piece is not caught on the way.
    holdInputFor(0.5f, settling);
    drag.piece->run(moveTo(0.5f, drag.home));
}

// The glass cannot be picked up until the glue has gone round it.
void Bulb_Popup::glueGlass() {
    step = Step::gluing;
    run(sequence(wait(0.4f), SoundAction("Bulb Glass Joint 1.mp3", 1.33f)));
    // ChangeBulb follows after 0.7 seconds; the sound starts at 0.4, while the tool is going
    // round.
    tool->run(sequence(moveTo(0.2f, overGlass), rotateBy(0.5f, 360), &Bulb_Popup::ChangeBulb));
}

void Bulb_Popup::ChangeBulb() {
    step = Step::joinGlass;
    tool->setVisible(false);
    // The picture is changed first, because askForDrag copies it for the ghost.
    glass->setPicture("P6_BulbPart3.png");
    askForDrag(glass, {559, 692}, {452, 603}, 1);
}

void Bulb_Popup::joinGlass() {
    step = Step::fitBulb;
    playEffect(pick({"lets put peice back together.mp3", "lets fit the bulb.mp3"}));
    playEffect("Bulb Glass Joint 2.mp3");
    // From here on the bulb's sprite shows glass and bulb as one, and it is the piece for the last
    // drag.
    glass->setVisible(false);
    bulb->setPicture("FinalBulb.png");
    bulb->setPosition({482, 626});
    askForDrag(bulb, {629, 748}, {517, 654}, 1);
}

void Bulb_Popup::fitBulb() {
    step = Step::connect;
    // Comes before the new sound, which it would otherwise cut off.
    stopAllEffects();
    playEffect("Bulb Fit In Holder.mp3");
    bulb->run(moveTo(0.2f, {521, 658}));
    showArrows();
}

// The cables and their buttons.

void Bulb_Popup::joinCable(int index) {
    const auto& place = leadPlaces[index];
    Lead& lead = leads[index];
    // Set at once and not when the cable arrives, so a second press cannot join it again and the
    // count below is right.
    lead.state = Lead::joined;
    lead.cable->run(moveTo(0.7f, place.joined));
    lead.arrow->setOpacity(0);
    lead.arrow->setPosition(place.arrowAtButton);
    run(sequence(wait(0.5f), SoundAction("Bulb cable Joint.mp3", 1.09f)));

    // It flashes round the button, which lies over it.
    Particles* spark = AddParticle(this, "RedWireSpark.plist", place.spark, 4);
    spark->setScale(2);
    spark->setColors(Color::white, Color::white);
    spark->setVisible(false);
    // Shown from 0.6 to 1.1 seconds, around the cable's arrival at 0.7.
    spark->run(sequence(wait(0.6f), show(), wait(0.5f), removeSelf()));

    // The arrows stay hidden until the second cable is in, though a joined lead's button already
    // works.
    if (std::ranges::count(leads, Lead::loose, &Lead::state) > 0) return;
    playEffect(pick({"well done.mp3", "great job.mp3"}));
    showArrows();
}

void Bulb_Popup::pressButton(int index) {
    Lead& lead = leads[index];
    lead.state = Lead::switchedOn;
    playEffect("Bulb Cable joint Holder Tap.mp3");
    lead.arrow->setOpacity(0);
    lead.button->setPicture(format("P6_Button{}_1.png", index + 1));
    // True only for the last button. A lead that is on ignores further presses, so this happens
    // once.
    if (std::ranges::count(leads, Lead::switchedOn, &Lead::state) == std::ssize(leads)) lightUp();
}

void Bulb_Popup::showArrows() {
    // The first lead may have been switched on before the second cable was joined, and then it
    // needs no arrow.
    for (const Lead& lead : leads)
        if (lead.state != Lead::switchedOn) lead.arrow->setOpacity(255);
}

void Bulb_Popup::lightUp() {
    playEffect("wow the bulb is working now.mp3");
    run(sequence(wait(0.1f), SoundAction("bulb on.mp3", 0.86f)));
    bulb->setVisible(false);
    // The light comes on at once, dims for 0.3 seconds and is back after 0.6.
    bulbLight->run(sequence(fadeIn(0), fadeOut(0.3f), fadeIn(0.3f)));
    succeed(isBulbDone, 0.2f, 2);
}
