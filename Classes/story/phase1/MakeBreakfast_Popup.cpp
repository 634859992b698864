/*
 * Leads the child through breakfast: carry a cereal box to the bowl, then the milk bottle, then
 * tap the spoon. The step decides which things answer a touch, and it moves on as soon as a pour
 * begins, so nothing can be poured twice. A touch sets the carrying flag, moves test for contact
 * with the bowl, and lifting the finger early sends the thing home. Timers bring in the props for
 * the next step from beyond the screen's edge, while an input lock covers the pour.
 */
#include "story/phase1/MakeBreakfast_Popup.h"

#include "shell/HintAnimation.h"

namespace {

struct Cereal {
    // An entry's index is the flavour, and the same index picks the box and its picture.
    Vec2 home, shadow;
    Color color;
};
constexpr std::array<Cereal, 3> cereals{{
    {{387, 715}, {380, 611}, {227, 151, 96}},
    {{570, 715}, {566, 611}, {254, 226, 180}},
    {{198, 715}, {196, 611}, {255, 235, 123}},
}};

// The value serves as index into the bowl's sprites and places, and one more than it is the z.
// Cereal and milk therefore lie between the inside at 1 and the near side at 4.
enum BowlLayer { inside, cerealLayer, milkLayer, nearSide };
constexpr std::array<Vec2, 4> bowlPlaces{{{221, 260}, {208, 262}, {220, 263}, {220, 261}}};

constexpr Vec2 bottleHome{612, 187}, capHome{575, 407};
constexpr Vec2 inTheWings{1000, 0};  // where things wait for their step, and go after it

// These times depend on pouring(): 0.3 to the bowl, 1.2 of pouring, 0.3 to stand up and 0.3 to fly
// home make 2.1. The next step starts at 2.4, and the lock of 3 outlasts both.
constexpr float tilt = 75, pourTime = 1.2f, backHomeAfter = 2.1f, nextStepAfter = 2.4f, pourLock = 3;

std::string bowlPicture(int layer, int flavour) { return format("P1_BowlPart{}_{}.png", layer + 1, flavour + 1); }

// Tips over the bowl, lifts as it pours, and goes home.
Action pouring(Vec2 overBowl, Action start, Action meanwhile, Vec2 home, int homeZ) {
    // The resting z comes last, so the vessel stays in front until it is home.
    return sequence(rotateTo(0, -tilt), moveTo(0.3f, overBowl), std::move(start),
                    together(moveBy(pourTime, {0, 60}), std::move(meanwhile)), rotateTo(0.3f, 0), moveTo(0.3f, home),
                    ZorderLocal(homeZ));
}

// From the opening of a tipped box or bottle, and turned back so that it falls straight.
Particles* streamFrom(Sprite* vessel, std::string_view file) {
    Particles* stream = AddParticle(vessel, file, {50, 220});
    stream->setRotation(tilt);
    return stream;
}

// The hand carries something to the bowl, and goes unseen to where it starts next.
Action handToBowl(Vec2 next) { return sequence(moveTo(1, {220, 283}), fadeOut(0), moveTo(0.3f, next), fadeIn(0)); }

}  // namespace

void MakeBreakfast_Popup::Prop::carryTo(Vec2 point) const {
    shadow->setOpacity(0);
    // Above the bowl, whose front layer is at 4.
    sprite->setZ(5);
    sprite->setPosition(point);
}

void MakeBreakfast_Popup::Prop::showShadowAfter(float seconds) const {
    // The wait has to match the flight home, or the shadow would appear before the thing that
    // casts it.
    shadow->run(sequence(wait(seconds), fadeIn(0)));
}

void MakeBreakfast_Popup::Prop::slide(float seconds, Vec2 offset) const {
    for (Sprite* part : {sprite, shadow}) part->run(moveBy(seconds, offset));
}

void MakeBreakfast_Popup::init() {
    createBackground(this, "P1_FoodPanel.png");
    addCloseButton(screenCentre + Vec2{310, 350}, 5);
    layTable();

    hand = createSprite(this, "Common_Indication_Hand.png", offScreen, 7);
    hint = add(create<HintAnimation>(), 20);
    PlayHint();
    Start_Vocal("select your favourite flavour.mp3", 1.7f);
}

void MakeBreakfast_Popup::layTable() {
    for (int i = inside; i <= nearSide; ++i) bowl[i] = createSprite(this, bowlPicture(i, 0), bowlPlaces[i], i + 1);
    // Cereal and milk start at no size, and fillBowl() gives them the chosen flavour's picture and
    // lets them grow.
    bowl[cerealLayer]->setScale(0);
    bowl[milkLayer]->setScale(0);

    for (int i = 0; i < std::ssize(boxes); ++i)
        boxes[i] = {createSprite(this, format("P1_Box{}.png", i + 1), cereals[i].home, 2),
                    createSprite(this, "P1_Boxshadow.png", cereals[i].shadow, 1)};

    bottle = {createSprite(this, "P1_MilkBottle.png", bottleHome + inTheWings, 5),
              createSprite(this, "P1_BottleShadow.png", Vec2{597, 206} + inTheWings, 1)};
    bottle.sprite->setAnchor({0.6f, 0});
    cap = createSprite(this, "P1_BottleCap.png", capHome + inTheWings, 5);

    spoon = {createSprite(this, "P1_Spoon.png", Vec2{554, 231} + inTheWings, 15),
             createSprite(this, "P1_SpoonShadow.png", Vec2{547, 222} + inTheWings, 14)};
}

void MakeBreakfast_Popup::PlayHint() {
    constexpr Vec2 onBottle{591, 313};
    hand->stopAllActions();
    // The hand may have been stopped in the unseen part of its round, so it is made visible again.
    hand->setOpacity(255);
    if (step == Step::cereal) {
        hand->setPosition(cereals[0].home);
        hand->run(
            forever(sequence(handToBowl(cereals[1].home), handToBowl(cereals[2].home), handToBowl(cereals[0].home))));
    } else if (step == Step::milk) {
        hand->setPosition(onBottle);
        hand->run(forever(handToBowl(onBottle)));
    }
}

void MakeBreakfast_Popup::hideHand() {
    hand->stopAllActions();
    hand->setPosition(offScreen);
}

void MakeBreakfast_Popup::onTouchesBegan(const Touch& touch) {
    if (pressCloseButton(touch.at)) Touch_Disable(folding);
    else if (step == Step::cereal) pickUpBoxAt(touch.at);
    else if (step == Step::milk && bottle.sprite->contains(touch.at)) openBottle();
    else if (step == Step::spoon && spoon.sprite->contains(touch.at)) stir();
}

void MakeBreakfast_Popup::onTouchesMoved(const Touch& touch) {
    // A pour clears the flag in mid-drag, and the rest of that drag then does nothing.
    if (!isCarrying) return;

    hideHand();
    if (step == Step::cereal) {
        boxes[flavour].carryTo(touch.at + Vec2{0, 40});
        // Touching the bowl is enough to pour; the finger need not lift.
        if (boxes[flavour].sprite->overlaps(bowl[inside])) pourCereal();
    } else {
        bottle.carryTo(touch.at);
        if (bottle.sprite->overlaps(bowl[inside])) pourMilk();
    }
}

void MakeBreakfast_Popup::onTouchesEnded(const Touch&) {
    // After a pour the flag is already false. Sending the vessel home here as well would disturb
    // its pouring.
    if (!std::exchange(isCarrying, false)) return;

    after(0.5f, &MakeBreakfast_Popup::PlayHint);
    if (step == Step::cereal) putBoxBack();
    else putBottleBack();
}

void MakeBreakfast_Popup::fillBowl(int layer) {
    isCarrying = false;
    holdInputFor(pourLock, settling);
    bowl[layer]->setPicture(bowlPicture(layer, flavour));
    // The wait is the vessel's flight to the bowl, so the layer grows just while the stream falls.
    // For flavour 1 the cereal layer shows P1_BowlPart2_2.png.
    bowl[layer]->run(sequence(wait(0.3f), scaleTo(pourTime, 1)));
}

// The cereal

void MakeBreakfast_Popup::pickUpBoxAt(Vec2 point) {
    // The loop ends at the first box hit, so one touch takes one box.
    for (int i = 0; i < std::ssize(boxes) && !isCarrying; ++i) {
        if (!boxes[i].sprite->contains(point)) continue;

        Tap_Sound();
        flavour = i;
        isCarrying = true;
    }
}

void MakeBreakfast_Popup::putBoxBack() {
    holdInputFor(0.5f, settling);
    boxes[flavour].sprite->run(sequence(moveTo(0.5f, cereals[flavour].home), ZorderLocal(1)));
    boxes[flavour].showShadowAfter(0.5f);
}

void MakeBreakfast_Popup::pourCereal() {
    step = Step::milk;
    fillBowl(cerealLayer);

    const Prop& box = boxes[flavour];
    // Three shakes of 0.4 seconds fill the pour time of 1.2.
    const Action shake = repeat(3, sequence(rotateBy(0.2f, -10), rotateBy(0.2f, 10)));
    box.sprite->stopAllActions();
    box.sprite->run(pouring({377, 400}, &MakeBreakfast_Popup::FoodParticle, shake, cereals[flavour].home, 1));
    box.showShadowAfter(backHomeAfter);
    after(nextStepAfter, &MakeBreakfast_Popup::FoodInProcess);
    // The bottle slides in from 2.4 to 2.6, so the hand points at it only once it stands there.
    after(2.6f, &MakeBreakfast_Popup::PlayHint);
}

void MakeBreakfast_Popup::FoodParticle() {
    playEffect("Cereal Pour.mp3");
    streamFrom(boxes[flavour].sprite, "FoodParticle.plist")->setColors(cereals[flavour].color, cereals[flavour].color);
}

void MakeBreakfast_Popup::FoodInProcess() {
    // The boxes leave at different speeds: the first at once, the others in 0.5 and 1 second.
    for (int i = 0; i < std::ssize(boxes); ++i) boxes[i].slide(0.5f * i, inTheWings);
    bottle.slide(0.2f, -inTheWings);
    cap->run(moveTo(0.2f, capHome));
    run(SoundAction("Tool Entry & Exit 2.mp3", 0.52f));
    run(sequence(wait(0.2f), SoundAction("add some milk.mp3", 2)));
}

// The milk

void MakeBreakfast_Popup::openBottle() {
    Tap_Sound();
    isCarrying = true;
    bottle.shadow->setOpacity(0);
    cap->run(together(moveTo(0.3f, {503, 194}), rotateTo(0.3f, 40)));
}

void MakeBreakfast_Popup::putBottleBack() {
    // Slightly longer than the flight of 0.5, so the bottle cannot be grabbed on its way.
    holdInputFor(0.6f, settling);
    bottle.sprite->setZ(1);
    bottle.sprite->run(sequence(moveTo(0.5f, bottleHome), ZorderLocal(2)));
    bottle.showShadowAfter(0.5f);
    // A quick release can come while the cap is still flying off, and that move must not fight the
    // one home.
    cap->stopAllActions();
    cap->run(sequence(moveTo(0.5f, capHome), rotateTo(0, 0)));
}

void MakeBreakfast_Popup::pourMilk() {
    step = Step::spoon;
    fillBowl(milkLayer);

    bottle.sprite->stopAllActions();
    bottle.sprite->run(pouring({477, 450}, &MakeBreakfast_Popup::MilkParticle, wait(0), bottleHome, 2));
    bottle.showShadowAfter(backHomeAfter);
    // The cap waits for the bottle to be home and lands on it at 2.4, just as SpoonEntry() slides
    // both away.
    cap->run(sequence(wait(backHomeAfter), moveTo(0.3f, capHome), rotateTo(0, 0)));
    after(nextStepAfter, &MakeBreakfast_Popup::SpoonEntry);
}

void MakeBreakfast_Popup::MilkParticle() {
    playEffect("milk pour.mp3");
    streamFrom(bottle.sprite, "MilkPuor.plist")->emission.duration = 0.5f;
}

// The spoon

void MakeBreakfast_Popup::SpoonEntry() {
    bottle.slide(0.2f, inTheWings);
    cap->run(moveBy(0.2f, inTheWings));
    spoon.slide(0.2f, -inTheWings);
    hint->BlinkHint({554, 201});
    run(sequence(wait(0.2f), SoundAction("mix it well.mp3", 2)));
}

void MakeBreakfast_Popup::stir() {
    // From here only the close button still answers a touch.
    step = Step::done;
    isFoodDone = true;
    Tap_Sound();
    hint->HideHint();

    // What has slid off the screen would come back into view as the popup shrinks.
    for (const Prop& prop : {boxes[0], boxes[1], boxes[2], bottle})
        for (Sprite* part : {prop.sprite, prop.shadow}) part->setVisible(false);
    cap->setVisible(false);
    spoon.shadow->setVisible(false);

    spoon.sprite->run(sequence(together(rotateTo(0.3f, -40), moveTo(0.3f, {252, 437})),
                               together(rotateTo(0.2f, -80), moveTo(0.2f, {252, 337}))));
    // Runs beside the movement above. At 0.3 seconds the spoon is at its highest, and dropping to
    // z 1 there lets it dip behind the cereal, the milk and the bowl's near side.
    spoon.sprite->run(sequence(wait(0.3f), ZorderLocal(1), SoundAction("Spoon put in Cereal Bowl.mp3", 1),
                               SoundAction("the breakfast is ready.mp3", 5)));
    holdInputFor(0.5f, settling);
    celebrateAndClose(2);
}
