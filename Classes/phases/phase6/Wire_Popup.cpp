/*
 * Builds a board of three coloured rows with two loose ends each, and lets a finger lead every end
 * to its terminal. press() picks up an end and keeps it in WhichWire, onTouchesMoved compares the
 * fingertip with the terminals, and join() fixes the end and counts it in its row. Both joining
 * and lifting the finger end in ToolTouchEnd, which empties the hand. The popup succeeds when all
 * rows have two joins.
 */
#include "phases/phase6/Wire_Popup.h"

#include "shell/HintAnimation.h"

#include <algorithm>

namespace {

// These values index both rowLooks and rows, so the three must keep one order: blue is 1 and finds
// the blue sparks and the second lamp.
enum Colour { yellow, blue, red };

constexpr struct {
    const char* sparks;
    Vec2 light;
} rowLooks[] = {
    {"YellowWireSpark.plist", {383, 700}},
    {"BlueWireSpark.plist", {386, 527}},
    {"RedWireSpark.plist", {382, 356}},
};

// Down the left side and then down the right. Four of the six cross to another row.
constexpr struct {
    Colour colour;
    // A touch inside the area takes up the end, and the terminal is where it has to be led. Both
    // are centres here and get their sizes below.
    Vec2 loose, area, joined, terminal, spark;
} endPlaces[] = {
    {yellow, {150, 728}, {179, 743}, {112, 718}, {329, 700}, {328, 702}},
    {red, {146, 554}, {179, 583}, {263, 447}, {329, 352}, {335, 356}},
    {blue, {168, 340}, {219, 339}, {249, 453}, {333, 528}, {333, 527}},
    {blue, {625, 744}, {590, 770}, {586, 659}, {441, 524}, {442, 527}},
    {yellow, {618, 555}, {591, 560}, {472, 633}, {436, 699}, {434, 701}},
    {red, {616, 340}, {590, 336}, {430, 354}, {435, 353}, {434, 356}},
};

constexpr Vec2 areaSize{140, 152}, terminalSize{60, 76}, fingertipSize{40, 7.6f};

}  // namespace

void Wire_Popup::init() {
    wireHint = add(create<HintAnimation>(), 20);
    bursts = add(create<ParticleSetup>(), 20);
    createBoard();
    // The ends point into rows, so the board must have been filled before them.
    createEnds();
    addCloseButton({705, 820}, 5);

    wireHint->OneWayHintAnimation(0.2f, {222, 343}, {335, 525}, 1);
    Start_Vocal("lets connect  the wires in the right place.mp3", 0.5f);
}

void Wire_Popup::createBoard() {
    createSprite(this, "P6_WirePopup.png", {388, 533}, 1)->setScale({0.98f, 0.87f});
    createSprite(this, "P6_WireBorder.png", {388, 533}, 4)->setScale({0.98f, 0.87f});
    for (int i = 0; i < std::ssize(rows); ++i)
        rows[i] = {.number = i + 1,
                   .light = createSprite(this, format("P6_WireLight{}_0.png", i + 1), rowLooks[i].light, 3),
                   .follower = AddParticle(this, rowLooks[i].sparks, offScreen, 50)};
}

void Wire_Popup::createEnds() {
    for (int i = 0; i < std::ssize(ends); ++i) {
        const auto& place = endPlaces[i];
        ends[i] = {.number = i + 1,
                   .row = &rows[place.colour],
                   .loose = createSprite(this, format("P6_Wire{}_0.png", i + 1), place.loose, 3),
                   .joined = createSprite(this, format("P6_Wire{}_1.png", i + 1), place.joined, 3),
                   .area = Rect::centredOn(place.area, areaSize),
                   .terminal = Rect::centredOn(place.terminal, terminalSize),
                   .spark = AddParticle(this, rowLooks[place.colour].sparks, place.spark, 50)};
        ends[i].joined->setVisible(false);
        ends[i].spark->setVisible(false);
    }
}

void Wire_Popup::press(Vec2 point) {
    for (End& end : ends)
        if (end.area.contains(point)) return pickUp(end, point);
}

void Wire_Popup::pickUp(End& end, Vec2 finger) {
    WhichWire = &end;
    playWireAnimation(end);
    cableSoundId = loopEffect("Cable Tap.mp3");
    trace("WhichWire = {}", end.number);
    // ToolTouchEnd leaves the follower an order to go off screen after 0.3 s. Without this,
    // picking up the other end of the same colour within that time would lose its spark.
    end.row->follower->stopAllActions();
    end.row->follower->setPosition(finger);
}

// Only a spark follows the finger; the wire stays where it hangs until it is joined.
void Wire_Popup::onTouchesMoved(const Touch& touch) {
    if (!WhichWire) return;

    End& held = *WhichWire;
    wireHint->HideHint();
    held.spark->setVisible(true);
    held.row->follower->setPosition(touch.at);

    // Terminal and fingertip are both rectangles. For the first end the terminal spans 299 to 359
    // across, and with the tip's half width of 20 a finger from 279 to 379 can touch it.
    const auto isTouched = [tip = Rect::centredOn(touch.at, fingertipSize)](const End& end) {
        return tip.intersects(end.terminal);
    };
    // Joining comes first because it empties the end's terminal, which keeps the next test from
    // calling the right socket wrong. A wrong one, even that of the same colour on the other side,
    // only sounds; the end stays in hand.
    if (isTouched(held)) join(held);
    if (std::ranges::any_of(ends, isTouched)) WrongVocal();
}

void Wire_Popup::join(End& end) {
    playEffect("Cable Joint on Battery.mp3");
    bursts->toolBurst(end.terminal.centre(), 0, 0.3f);
    // The hand is emptied here, so the lifting of the finger that follows finds nothing to do.
    ToolTouchEnd();

    end.loose->setVisible(false);
    end.joined->setVisible(true);
    // Without an area the end cannot be picked up again, so it adds to its row's joins just once.
    // Without a terminal it no longer sets off the wrong sound.
    end.area = end.terminal = {};
    if (++end.row->joins == 2) end.row->light->setPicture(format("P6_WireLight{}_1.png", end.row->number));
    checkComplition();
}

void Wire_Popup::ToolTouchEnd() {
    const End* end = std::exchange(WhichWire, nullptr);
    if (!end) return;

    StopWireAnimation(*end);
    stopEffect(cableSoundId);
    holdInputFor(0.1f, settling);
    end->spark->setVisible(false);
    end->row->follower->run(sequence(wait(0.3f), place(offScreen)));
}

void Wire_Popup::checkComplition() {
    if (std::ranges::all_of(rows, [](const Row& row) { return row.joins == 2; })) succeed(isWireDone, 0.2f, 1);
}

void Wire_Popup::playWireAnimation(const End& end) {
    end.loose->run(
        forever(frames(0.1f, {format("P6_Wire{}_3.png", end.number), format("P6_Wire{}_0.png", end.number)})));
}

void Wire_Popup::StopWireAnimation(const End& end) {
    end.loose->stopAllActions();
    // The animation may have stopped on its other picture.
    end.loose->setPicture(format("P6_Wire{}_0.png", end.number));
}
