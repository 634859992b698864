/*
 * Shows the love meter and the clock, and runs the action it was given when either is full.
 * Filling and draining each halt the meter first and go on from where it stands, at a steady pace
 * whatever the distance.
 */
#include "minigames/TopPanel.h"

// In percent, and seconds for each percent.
constexpr float restingLove = 20, fillPace = 0.3f, drainPace = 0.5f;

static Vec2 nearTop(float x, float y) { return {x, y + 2.f * float(I5_Height)}; }

static ProgressBar* createBar(Sprite* frame, std::string_view file, const Fill& fill, float lift) {
    auto* bar = frame->add(create<ProgressBar>(file, fill));
    bar->setPosition(middleOf(frame) + Vec2{0, lift});
    return bar;
}

void TopPanel::init() {
    Sprite* meterBack = createSprite(this, "Progress_Back.png", nearTop(406, 962));
    loveMeter = createBar(meterBack, "ProgressBar.png", Fill::fromLeft, meterLift);
    loveMeter->setPercent(restingLove);

    Sprite* clockBack = createSprite(this, "Clock_Back.png", nearTop(197, 958));
    clockTimer = createBar(clockBack, "Clock_Progress.png", Fill::fromBottom, 3);
    hourHand = createHand("Clock_Hand_1.png");
    minuteHand = createHand("Clock_Hand_2.png");
}

Sprite* TopPanel::createHand(std::string_view file) {
    Sprite* hand = createSprite(this, file, nearTop(194, 967));
    hand->setAnchor({0.1f, 0.5f});
    return hand;
}

void TopPanel::StartClock(float seconds, Action atEnd) {
    minuteHand->run(forever(rotateBy(3, 360)));
    // 30 degrees for each full turn of the minute hand, as on a real clock; the hands keep this
    // pace whatever the time limit.
    hourHand->run(forever(rotateBy(3, 30)));
    clockTimer->run(sequence(fillFromTo(seconds, 0, 100), std::move(atEnd)));
}

void TopPanel::stopClock() {
    minuteHand->stopAllActions();
    hourHand->stopAllActions();
    clockTimer->stopAllActions();
}

void TopPanel::fillMeter(Action whenFull) {
    stopMeter();
    // From 20 percent this takes 80 * 0.3 = 24 seconds, from 60 only 12.
    loveMeter->run(sequence(fillTo((100 - love()) * fillPace, 100), std::move(whenFull)));
}

void TopPanel::drainMeter() {
    stopMeter();
    // From 60 percent back to 20 takes 40 * 0.5 = 20 seconds; already at 20 it takes none.
    loveMeter->run(fillTo((love() - restingLove) * drainPace, restingLove));
}
