/*
 * Runs a juice recipe in fixed steps: three fruits into the jug, ice by the spoon, the mixer, then
 * the pouring. Each step readies the next at the end of its animation, from FruitParticle through
 * bringInIce, spoonAction, iceRemove and switchOn to pickUpJug and pour. What may be tapped is
 * held in the sprites' opacity: isLit() guards the spoon, the switch, the juice and the close
 * button, and a step that is over dims its sprite. Dragging is tracked apart, in draggedFruit and
 * jugDragging.
 */
#include "phases/phase7/JuiceMaking.h"

#include <algorithm>

namespace {

constexpr Vec2 fruitHomes[] = {{216, 647}, {365, 644}, {527, 649}, {212, 509}, {536, 504}, {373, 501}};
constexpr Vec2 jugHome{230, 285}, jugMouth{217, 437}, switchPlace{222, 224}, lidHome{374, 265}, lidOnJug{227, 373};
constexpr Vec2 bowlPlace{538, 230}, spoonHome{517, 226}, overGlass{617, 390};
constexpr Color juiceColour{230, 155, 199}, iceColour{175, 240, 255};
constexpr Vec2 fromRight{500, 0};

// The numbers are those in the picture names. The juice is the last of the jug's layers.
constexpr int base = 1, switchOff = 2, switchShowingOn = 3, juice = 5;

// The mixer and all on it tremble while it runs.
Action shake() { return repeat(30, sequence(scaleTo(0.1f, Vec2{1, 1.01f}), scaleTo(0.1f, 1))); }

// It waits to one side, and slides in.
void slideIn(Sprite* sprite) {
    // Both shifts are relative, so the sprite must be standing at its final place when this is
    // called. One at 517 jumps to 1017 and glides back to 517; a second call during the glide
    // would leave it elsewhere.
    sprite->setPosition(sprite->position() + fromRight);
    sprite->setOpacity(255);
    sprite->run(moveBy(0.3f, -fromRight));
}

}  // namespace

void JuiceMaking::init() {
    KitchenPopup::init();
    addTitle("MIX A HEALTHY JUICE", 29, {384, 873.41f});  // on the card's ribbon
    chooseFruits();
    for (int i = 0; i < fruitCount; ++i) {
        fruits[i] = createSprite(this, getFormatedString("P7_fruit_%d.png", i + 1), fruitHomes[i], 10);
        fruitShadows[i] = createSprite(this, getFormatedString("P7_fruit_shadow_%d.png", i + 1), fruitHomes[i]);
    }
    createMixer();
    createIce();
    after(1, &JuiceMaking::showHint);
}

// The panel asks for one of the first two fruits, one of the next two and one of the last two.
void JuiceMaking::chooseFruits() {
    for (int k = 0; k < 3; ++k) {
        // For k = 1 this gives 2 or 3, so the three choices come from separate pairs and cannot
        // repeat. The pictures count from 1, hence the added one.
        neededFruits[k] = 2 * k + int(randomBelow(2));
        icons[k] = createSprite(this, getFormatedString("P7_fruit_%d.png", neededFruits[k] + 1), panelPlaces[k]);
        icons[k]->setScale(0.7f);
    }
}

// Empty but for the ice at the bottom; the fruits come in as layers.
void JuiceMaking::createMixer() {
    mixerParts[base] = createSprite(this, "P7_mixer_part_1.png", jugHome);
    mixerParts[switchOff] = createSprite(this, "P7_mixer_part_2.png", switchPlace);
    // Dimmed, the switch ignores taps until iceRemove lights it.
    mixerParts[switchOff]->setOpacity(opacity::used);
    mixerParts[switchShowingOn] = createSprite(this, "P7_mixer_part_3.png", switchPlace);
    mixerParts[switchShowingOn]->setOpacity(0);

    Sprite* jug = jugParts[0] = createSprite(this, "P7_jug_part_0.png", jugHome);
    for (int layer = 1; layer <= juice; ++layer) {
        // The layers are children of the jug, so they move and tilt with it. Their depth runs from
        // 10 for the first down to 6 for the juice, which puts the juice behind the rest.
        jugParts[layer] = createSprite(jug, getFormatedString("P7_jug_part_%d.png", layer), middleOf(jug), 11 - layer);
        if (layer > 1) jugParts[layer]->setOpacity(0);
    }
    jugParts[2]->setPosition({63, 83});
    jugParts[3]->setPosition({63, 93});
    // The loop above has hidden this layer with the others, so it is shown again here as the ice.
    jugParts[4]->setOpacity(255);
    jugParts[4]->setColor(iceColour);
    jugParts[juice]->setColor(juiceColour);
    lid = createSprite(this, "P7_Cap_1.png", lidHome);
}

void JuiceMaking::createIce() {
    for (int i = 0; i < std::ssize(bowlParts); ++i) {
        bowlParts[i] = createSprite(this, getFormatedString("P7_bowl_part_%d.png", i + 1), bowlPlace);
        bowlParts[i]->setOpacity(0);
    }
    spoon = createSprite(this, "P7_spoon.png", spoonHome, 5);
    iceCube = createSprite(this, "P7_ice_use.png", {536, 276});
    glass = createSprite(this, "P7_glass-.png", {539, 264}, 5);
    for (Sprite* sprite : {spoon, iceCube, glass}) sprite->setOpacity(0);

    juiceFill = glass->add(create<ProgressBar>("P7_juice.png", Fill{{1, 0}, {0, 1}}), 1);
    juiceFill->setPosition(middleOf(glass));
    juiceFill->setColor(juiceColour);
}

void JuiceMaking::ViewZoomOutAtPoint(Vec2 point) {
    const char* prompt =
        randomBelow(2) == 0 ? "use the fruit shown on the top panel.mp3" : "put all the ingrediants in the mixer.mp3";
    // The prompt is chosen now and copied into the action, which runs after this function has
    // returned.
    after(2, "as", [this, prompt] { PlayVocal(prompt); });
    MiniGamePopup::ViewZoomOutAtPoint(point);
}

// First from a fruit still wanted to the jug; later from the jug to the glass.
void JuiceMaking::showHint() {
    // The flag tells the two calls apart: the first comes a second after init, the second when the
    // lid is off again after mixing. It is set even if the first call finds no fruit wanted, so
    // the second still shows the pouring.
    if (std::exchange(hintStarted, true)) {
        PlayVocal("pour the juice into the glass.mp3");
        hintHand->stopAllActions();
        hintHand->setScale(1);
        hintHand->run(forever(sequence(place({224, 311}), jumpTo(1, {528, 289}, 100))));
        return;
    }
    const auto wanted = std::ranges::find_if(neededFruits, [](int fruit) { return fruit != inJug; });
    if (wanted == neededFruits.end()) return;

    const Vec2 home = fruitHomes[*wanted];
    hintHand->setPosition(home);
    hintHand->run(forever(sequence(fadeTo(0.2f, 255), jumpTo(1, {241, 344}, 100), fadeTo(0.2f, 0), place(home))));
}

void JuiceMaking::onTouchesBegan(const Touch& touch) {
    const Vec2 finger = touch.at;
    // The tests are independent, and the isLit() checks keep steps that are not due from
    // answering. The juice lights up at the end of mixing, and until then the jug cannot be
    // lifted.
    if (jugParts[0]->contains(finger) && isLit(*jugParts[juice])) pickUpJug();
    if (mixerParts[switchOff]->contains(finger) && isLit(*mixerParts[switchOff])) switchOn();
    if (spoon->contains(finger) && isLit(*spoon)) {
        PlayVocal("add some ice cube.mp3");
        Tap_Sound();
        hintHand->setPosition(offScreen);
        // Dimming the spoon stops a second tap from starting the scoop again.
        spoon->setOpacity(opacity::used);
        spoonAction();
    }
    for (int i = 0; i < fruitCount; ++i)
        if (fruits[i]->contains(finger) && !fruits[i]->isBusy() && !draggedFruit) pickUpFruit(i, finger);
    // pour() dims the button, so the popup cannot be folded by hand while it is on its way to
    // closing itself.
    if (isLit(*closeButton) && pressCloseButton(finger)) Touch_Disable(folding);
}

void JuiceMaking::onTouchesMoved(const Touch& touch) {
    if (jugDragging) {
        jugParts[0]->setPosition(touch.at);
        // pour() clears jugDragging, so further moves of the same finger neither drag the jug nor
        // pour again.
        if (jugParts[0]->contains(overGlass)) pour();
    }
    if (draggedFruit) {
        fruits[*draggedFruit]->setPosition(touch.at + Vec2{0, 40});
        if (fruits[*draggedFruit]->overlaps(jugParts[0])) dropFruit();
    }
}

void JuiceMaking::onTouchesEnded(const Touch& touch) {
    if (std::exchange(jugDragging, false)) jugParts[0]->run(moveTo(0.5f, jugHome));
    // A fruit already dropped into the jug has left draggedFruit empty, so lifting the finger does
    // not send it home a second time.
    if (const auto fruit = std::exchange(draggedFruit, std::nullopt)) sendHome(*fruit, 0.49f, wait(0.f));
    trace("jp[{}] {}", touchLogCount++, tracedPoint(touch.at, Digits::whole));
}

void JuiceMaking::pickUpFruit(int fruit, Vec2 finger) {
    Tap_Sound();
    draggedFruit = fruit;
    fruits[fruit]->setZ(20);
    fruits[fruit]->setPosition(finger);
    fruitShadows[fruit]->setOpacity(0);
}

// A fruit that the panel does not ask for, or asks for no longer, is shaken and sent back.
void JuiceMaking::dropFruit() {
    // The hand is emptied first, whether the fruit is right or wrong, so one drag gives one drop.
    const int fruit = *std::exchange(draggedFruit, std::nullopt);
    const auto wanted = std::ranges::find(neededFruits, fruit);
    if (wanted == neededFruits.end()) {
        playEffect("wrong tap.mp3");
        // Four steps of 0.1 s and a flight of 0.5 s make 0.9 s, and the shadow returns at 0.89 s,
        // just as the fruit lands. The release above has no shaking, hence its 0.49 s.
        return sendHome(fruit, 0.89f,
                        sequence(scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1)));
    }
    *wanted = inJug;
    // Icons and needed fruits share their order. If 1, 2 and 5 are wanted, dropping 5 dims the
    // third icon. Its entry now reads inJug, so the same fruit dropped again counts as wrong.
    icons[wanted - neededFruits.begin()]->setOpacity(opacity::dimmed);
    FruitAction(fruit);
}

void JuiceMaking::sendHome(int fruit, float after, Action first) {
    // The last step takes back the raised depth that pickUpFruit gave the fruit.
    fruits[fruit]->run(sequence(std::move(first), moveTo(0.5f, fruitHomes[fruit]), sound("Tap Button (2nd panel).mp3"),
                                ZorderLocal(10)));
    fruitShadows[fruit]->run(sequence(wait(after), fadeTo(0, 255)));
}

// It is squeezed over the jug, and cannot be picked up again for a while.
void JuiceMaking::FruitAction(int n) {
    trace("FruitNo : {}", n);
    hintHand->stopAllActions();
    hintHand->setOpacity(255);
    hintHand->setPosition(offScreen);

    const Action squeeze = sequence(scaleTo(0.1f, Vec2{1.1f, 1}), scaleTo(0.1f, Vec2{1, 1.1f}), scaleTo(0.1f, 1));
    // The movement is over after 1.1 s: 0.3 s to the jug, 0.3 s of squeezing and 0.5 s home. The
    // wait beside it stretches the whole to 4 s, and for that long the fruit is busy and cannot be
    // picked up.
    fruits[n]->run(together(wait(4), moveTo(0.3f, jugMouth),
                            sequence(wait(0.3f), squeeze, moveTo(0.5f, fruitHomes[n]), ZorderLocal(10))));
    fruitShadows[n]->run(sequence(wait(1.7f), fadeTo(0, 255)));
    // A second fruit dropped within that time splashes no more: whichever comes last still finds all three in the jug.
    after(0.3f, "fs", [this, n] { FruitParticle(n); });
}

void JuiceMaking::FruitParticle(int n) {
    playEffect("Fruit Put in Bown.mp3");
    Particles* pieces =
        AddParticle(this, getFormatedString("FruitCut%d.plist", n + 1), jugMouth, 1, {.removeOnFinish = true});
    pieces->emission.duration = 1;
    pieces->emission.life = 1;
    // The limit keeps the fruit layers from running on into layer 4, which is the ice.
    if (nextFruitLayer < 4) jugParts[nextFruitLayer++]->run(fadeTo(1, 255));
    // Once all three are in, every further fruit is turned away in dropFruit and no new splash is
    // ordered. The ice is therefore brought in once, as slideIn needs.
    if (std::ranges::all_of(neededFruits, [](int fruit) { return fruit == inJug; })) bringInIce();
}

void JuiceMaking::bringInIce() {
    for (Sprite* part : bowlParts) slideIn(part);
    playSlideSound();
    // The hand must copy the spoon's place before the spoon itself slides in, because slideIn
    // first throws its sprite 500 to the right.
    hintHand->setPosition(spoon->position());
    slideIn(hintHand);
    hintHand->run(forever(sequence(scaleTo(0.3f, 0.9f), scaleTo(0.3f, 1))));
    slideIn(spoon);
    slideIn(iceCube);
}

// It scoops the cube from the bowl and tips it into the jug.
void JuiceMaking::spoonAction() {
    // The move takes 0.5 s, with the tilt out and back in its two halves, so the spoon arrives
    // level.
    const auto swing = [](Vec2 to, float tilt) {
        return together(moveTo(0.5f, to), sequence(rotateTo(0.25f, tilt), rotateTo(0.25f, 0)));
    };
    const Action iceAdd = [this] {
        // From here the cube rides on the spoon, and its position is counted in the spoon's space.
        iceCube->reparent(*spoon);
        iceCube->setPosition({24, 21});
    };
    // The cube is taken at 0.5 s and let go at 1.2 s, and bowlMove follows at 2 s. By then the
    // spoon is home, which matters because it leaves by a relative move.
    spoon->run(sequence(
        swing({597, 283}, -45), iceAdd, wait(0.1f), swing({240, 432}, 20), wait(0.1f), [this] { iceRemove(); },
        rotateTo(0.2f, -45), wait(0.1f), together(moveTo(0.5f, spoonHome), rotateTo(0.5f, 0)), [this] { bowlMove(); }));
}

void JuiceMaking::iceRemove() {
    Sprite* jug = jugParts[0];
    // The cube changes parent again, so that it falls within the jug.
    iceCube->reparent(*jug, -8);
    iceCube->setPosition({67, 215});
    iceCube->run(together(moveBy(0.5f, {0, -100}), fadeOut(0.5f)));
    after(0.25f, [jug] { AddParticle(jug, "iceCubeParticle.plist", {66, 120}, 0, {.removeOnFinish = true}); });
    playEffect(format("Ice Drop {}.mp3", randomInt(1, 3)));
    PlayVocal("switch on the mixer.mp3");
    // The switch becomes tappable after a second, when its opacity reaches full. This is what
    // allows switchOn.
    mixerParts[switchOff]->run(sequence(wait(1), fadeTo(0, 255)));
    hintHand->setPosition(mixerParts[switchOff]->position());
}

// The bowl and the spoon leave, and the glass comes.
void JuiceMaking::bowlMove() {
    playSlideSound();
    for (Sprite* part : {bowlParts[0], bowlParts[1], bowlParts[2], spoon})
        part->run(sequence(moveBy(0.3f, fromRight), fadeTo(0, 0)));
    after(0.4f, "fas", [this] { playSlideSound(); });
    // The same entry as slideIn, written out because the glass waits 0.4 s for the bowl to be
    // gone. The second sound above is timed to it.
    glass->setPosition(glass->position() + fromRight);
    glass->setOpacity(255);
    glass->run(sequence(wait(0.4f), moveBy(0.3f, -fromRight)));
}

// Six seconds of whirring, in which the fruit and ice turn to juice.
void JuiceMaking::switchOn() {
    Tap_Sound();
    hintHand->setPosition(offScreen);
    // An unlit switch takes no more taps, and at the end it comes back merely dimmed, so the mixer
    // runs once.
    mixerParts[switchOff]->setOpacity(0);
    mixerParts[switchShowingOn]->setOpacity(255);
    playEffect("Mixer on off.mp3");

    lid->setPicture("P7_Cap_0.png");
    // The lid lands at 0.5 s, trembles for 30 times 0.2 s, opens at 6.6 s and is back at 7.1 s,
    // when the hint for pouring starts.
    lid->run(together(jumpTo(0.5f, lidOnJug, 150),
                      sequence(wait(0.5f), sound("Mixer lid close.mp3"),
                               repeat(30, sequence(scaleTo(0.1f, 1), scaleTo(0.1f, Vec2{1, 1.1f}))), scaleTo(0.1f, 1),
                               sound("Mixer lid open.mp3"), jumpTo(0.5f, lidHome, 150), ImageChange("P7_Cap_1.png"),
                               [this] { showHint(); })));

    mixerParts[base]->run(sequence(wait(0.5f), sound("Mixer Run sound.mp3"), shake()));
    mixerParts[switchOff]->run(sequence(wait(0.5f), shake(), sound("Mixer on off.mp3"), fadeTo(0, opacity::used)));
    mixerParts[switchShowingOn]->run(sequence(wait(0.5f), shake(), fadeTo(0, 0)));
    for (Sprite* part : jugParts) part->run(sequence(wait(0.5f), shake()));
    for (int layer : {2, 3, 4}) jugParts[layer]->run(sequence(wait(0.5f), fadeTo(5, 0)));
    // Runs beside the shaking. The juice has nearly its full colour at 5.5 s, rests until the
    // mixer stops at 6.5 s, and is lit at 7 s. Only then can the jug be lifted, shortly before the
    // hint asks for it.
    jugParts[juice]->run(sequence(wait(0.5f), fadeTo(5, opacity::used), wait(1), fadeTo(0.5f, 255)));
}

void JuiceMaking::pickUpJug() {
    Tap_Sound();
    jugParts[0]->setZ(30);
    hintHand->stopAllActions();
    hintHand->setPosition(offScreen);
    jugDragging = true;
}

// Over the glass the jug tips, and the glass fills.
void JuiceMaking::pour() {
    // The result is set at once and does not wait for the animation.
    isJuiceDone = true;
    closeButton->setOpacity(opacity::used);
    // The jug now belongs to the actions below. Were it still being dragged, lifting the finger
    // would send it home in the middle of pouring.
    jugDragging = false;
    // No longer lit, the juice keeps the jug from being picked up again.
    jugParts[juice]->setOpacity(opacity::used);

    Sprite* jug = jugParts[0];
    jug->setPosition(overGlass - Vec2{20, 0});
    // The jug stays tipped for a second, is home at 1.6 s, and the popup closes at 3.6 s. The
    // glass fills between 0.3 s and 1.3 s, well inside that time.
    jug->run(sequence(rotateBy(0.1f, -90), moveBy(1, {0, 50}), together(rotateTo(0.5f, 0), moveTo(0.5f, jugHome)),
                      wait(2), [this] { ViewZoomInAtPoint(); }));

    // The drops are a child of the jug and are created when the sequence gets there, so the
    // pointer is captured by value.
    const Action stream = [jug] {
        Particles* drops = AddParticle(jug, "BottalParticle.plist", {15, 171}, 30, {.removeOnFinish = true});
        drops->setRotation(-90);
        drops->setColors(juiceColour, juiceColour);
        drops->emission.duration = 0.8f;
        drops->emission.angle = Range::about(drops->emission.angle.middle(), 10);
    };
    jugParts[juice]->run(sequence(
        wait(0.1f), [this] { PlaySfxStop("Mixture pour.mp3"); }, stream,
        frames(0.3f, numbered("P7_jug_part_5_%d.png", 0, 2)), fadeTo(0, 0),
        [this] { PlaySfxStop("Mixture pour12.mp3"); }));
    juiceFill->run(sequence(wait(0.3f), fillFromTo(1, 0, 100)));
    bursts->toolBurst(glass->position(), 1, 0.4f);
}

void JuiceMaking::playSlideSound() const { playEffect(format("Tool Entry & Exit {}.mp3", randomInt(1, 4))); }
