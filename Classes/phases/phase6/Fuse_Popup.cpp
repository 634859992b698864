/*
 * Runs a matching puzzle in which each fuse has three sprites: one in the tray, one that follows
 * the finger and one in the battery. press picks a fuse up, onTouchesMoved tests it against the
 * sockets, and either plugIn or ToolTouchEnd settles where it goes. The sprites take over from
 * each other by timed fades and moves, so the durations in those methods must agree. Once all four
 * are placed the power switch responds, and switchOn reports success through isFuseDone.
 */
#include "phases/phase6/Fuse_Popup.h"

#include "shell/HintAnimation.h"

#include <algorithm>

namespace {

// socket and onBattery are the same spot in two spaces, so they must be changed together. The
// first is {533, 753} in the popup and {421, 466} in the battery.
constexpr struct {
    Vec2 tray, socket;
    Vec2 onBattery, fallTo;  // in the battery's space
} fusePlaces[] = {
    {{148, 229}, {533, 753}, {421, 466}, {39, -156}},
    {{293, 228}, {458, 754}, {353, 464}, {188, -156}},
    {{451, 228}, {389, 744}, {279, 461}, {346, -156}},
    {{617, 228}, {320, 745}, {208, 458}, {510, -156}},
};

// Counted from 0, so this is the second fuse. If it is already placed while others are not,
// PlayHint shows nothing.
constexpr int hintedFuse = 1;

}  // namespace

void Fuse_Popup::init() {
    fuseHint = add(create<HintAnimation>(), 50);
    bursts = add(create<ParticleSetup>(), 50);
    createSprite(this, "P6_Fusepopup.png", {389, 599})->setScaleY(0.9f);
    createSprite(this, "P6_Fusepanel.png", {384, 227});
    addCloseButton({684, 977});
    createBattery();
    for (int i = 0; i < std::ssize(fuses); ++i) addFuse(i);
    progressBar = createProgressBar(this, {391, 875});

    holdInputFor(2, opening);
    after(4, &Fuse_Popup::PlayHint);
    Start_Vocal("match the socket to  the right colour.mp3", 0.3f);
}

void Fuse_Popup::createBattery() {
    battery = createSprite(this, "P6_BettartPart2.png", {385, 541});
    // A child of the battery, like the switch and the fuses in it, so they all share its pulsing
    // in switchOn.
    createSprite(battery, "P6_BettartPart1.png", {276, 259}, -1);
    powerSwitch = createSprite(battery, "P6_BettartPart3.png", {167, 219});
    powerSwitch->setScaleX(-1);
}

void Fuse_Popup::addFuse(int index) {
    const auto& place = fusePlaces[index];
    Fuse& fuse = fuses[index];
    fuse.inTray = createSprite(this, format("Fuse_PanelTool{}.png", index + 1), place.tray);
    fuse.inHand = createSprite(this, format("Fuse_MovedTool{}.png", index + 1), offScreen);
    // Parts 1 to 3 are the battery itself, so fuse 0 takes part 4.
    fuse.inBattery = createSprite(battery, format("P6_BettartPart{}.png", index + 4), place.onBattery);
    // The socket is in the popup's space, to be compared with the box of the fuse in hand.
    fuse.socket = Rect::centredOn(place.socket, fuse.inBattery->size());
    // The fuses fall at 0.9, 1.2, 1.5 and 1.8 seconds.
    InitialEntry(fuse, place.fallTo, 0.9f + 0.3f * index);
}

void Fuse_Popup::InitialEntry(const Fuse& fuse, Vec2 fallTo, float delay) {
    run(sequence(wait(delay), SoundAction("Fuse Fall Down.mp3", 0.5f)));
    // After its fall the fuse turns transparent and goes back to its slot unseen, so plugIn has
    // only to show it.
    fuse.inBattery->run(sequence(wait(delay), moveTo(0.3f, fallTo), fadeOut(0), place(fuse.inBattery->position())));
    fuse.inTray->setOpacity(0);
    fuse.inTray->run(sequence(wait(delay), fadeIn(0.4f)));
}

void Fuse_Popup::PlayHint() {
    // The switch may be pressed before a hint that was already due.
    if (isSwitchedOn) return;

    if (allFusesPlaced()) {
        playEffect("switch it on now.mp3");
        fuseHint->mirrorHand();
        fuseHint->BlinkHint({226, 461});
    } else if (!fuses[hintedFuse].isPlaced) {
        const auto& place = fusePlaces[hintedFuse];
        fuseHint->OneWayHintAnimation(0.2f, place.tray, place.socket - Vec2{0, 15}, 2);
    }
}

void Fuse_Popup::press(Vec2 point) {
    for (Fuse& fuse : fuses)
        if (!fuse.isPlaced && fuse.inTray->contains(point)) return pickUp(fuse, point);
    // The switch is placed in the battery's space, so the point goes through the screen's space to
    // reach it.
    if (allFusesPlaced() && powerSwitch->contains(battery->fromScreen(toScreen(point)))) switchOn();
}

void Fuse_Popup::pickUp(Fuse& fuse, Vec2 finger) {
    Tap_Sound();
    // Points into the fixed array of fuses; null means that none is held.
    selectedFuse = &fuse;
    fuse.inTray->stopAllActions();  // the last one is still fading in when input opens
    fuse.inTray->setOpacity(0);
    fuse.inHand->setPosition(finger);
    fuse.inHand->setZ(10);
}

void Fuse_Popup::onTouchesMoved(const Touch& touch) {
    if (!selectedFuse) return;

    fuseHint->HideHint();
    selectedFuse->inHand->setPosition(touch.at);
    // The fuse's whole box is tested, not the finger, and it is taken once for all the sockets.
    const auto isTouched = [held = selectedFuse->inHand->box()](const Fuse& fuse) {
        return held.intersects(fuse.socket);
    };
    // The right socket is tried first, so a fuse that also touches a neighbour's is still
    // accepted. The selection is cleared before plugging in, so letting go does not send the fuse
    // back.
    if (isTouched(*selectedFuse)) plugIn(*std::exchange(selectedFuse, nullptr));
    else if (std::ranges::any_of(fuses, isTouched)) WrongVocal();
}

void Fuse_Popup::plugIn(Fuse& fuse) {
    // Comes before the count for the bar, where each placed fuse is worth 25: the second one fills
    // it to 50.
    fuse.isPlaced = true;
    holdInputFor(1, settling);
    stopEffect(wrongSoundId);
    run(sequence(wait(0.4f), SoundAction("Fuse Put On Battery.mp3", 0.5f)));
    progressBar->run(fillTo(0.5f, 25.f * std::ranges::count(fuses, true, &Fuse::isPlaced)));

    const Vec2 socket = fuse.socket.centre();
    // The fuse lands after 0.1 + 0.3 seconds and leaves the screen just as the one in the battery
    // appears at 0.4.
    fuse.inHand->run(sequence(moveTo(0.1f, socket - Vec2{0, 5}), jumpTo(0.3f, socket, 100), place(offScreen)));
    fuse.inBattery->run(sequence(wait(0.4f), fadeIn(0)));
    bursts->ResetParticle(false, socket, 0.3f, 0.3f, false);
    if (allFusesPlaced()) after(1, &Fuse_Popup::PlayHint);
}

void Fuse_Popup::onTouchesEnded(const Touch& touch) {
    ToolTouchEnd();
    trace("{}", tracedPoint(touch.at, Digits::whole));
}

// A fuse that is let go flies back to the tray, and lies under the next one to be picked up.
void Fuse_Popup::ToolTouchEnd() {
    const Fuse* fuse = std::exchange(selectedFuse, nullptr);
    // Nothing was held, or the fuse has just been plugged in.
    if (!fuse) return;

    holdInputFor(0.5f, settling);
    fuse->inHand->run(sequence(moveTo(0.5f, fuse->inTray->position()), place(offScreen), ZorderLocal(1)));
    // Reappears when the flight ends and the fuse in hand is taken off the screen.
    fuse->inTray->run(sequence(wait(0.5f), fadeIn(0)));
}

void Fuse_Popup::switchOn() {
    // Further presses change nothing, so success is reported once.
    if (std::exchange(isSwitchedOn, true)) return;

    playEffect("Battery Button On Tap.mp3");
    fuseHint->HideHint();
    powerSwitch->setPicture("P6_BettartPart3_0.png");
    battery->run(forever(
        sequence(scaleTo(0.15f, {1, 0.95f}), scaleTo(0.15f, 1), scaleTo(0.15f, {0.95f, 1}), scaleTo(0.15f, 1))));
    succeed(isFuseDone, 0.1f, 2);
}

bool Fuse_Popup::allFusesPlaced() const { return std::ranges::all_of(fuses, &Fuse::isPlaced); }
