/*
 * Bottles are dragged to a bowl, and the resulting mix is ladled into a jar. The first three pours
 * fill the formula slots; the third also brings in the ladle, and moving that to the bowl starts a
 * timed sequence that fills the jar, closes its lid and ends the popup. `heldBottle` and
 * `ladleState` say what the finger holds, and `pourCount` says whether a pour still counts. Most
 * steps are actions running side by side, so their durations have to agree with one another. The
 * phase picks a recipe, which supplies the pictures, the jar's place and the praise.
 */
#include "story/popups/Spray_Popup.h"

#include "shell/HintAnimation.h"
#include "story/StoryPhase.h"

// What is being mixed. The pictures take the bottle's number; the jar's take 1 for its body, 2 its lid, 3 its fill.
struct Spray_Popup::Recipe {
    struct {
        const char *standing, *tipping, *pouring, *inFormula;
    } bottle;
    const char* jar;
    Vec2 jarPlace, lidOnJar;
    // The cake's recipe replaces this; the scent and the hair spray keep it.
    const char* praise = "awesome.mp3";
};

namespace {

// `ChangeWaterColor` recognises the cake by this object's address, so a copy of the recipe would
// not be treated as the cake.
constexpr Spray_Popup::Recipe cakeFlavour{
    .bottle = {"P3_bottel%d.png", "P3_Bottle%d_2.png", "P3_Bottle%d_3.png", "P3_PanelBottal_Hint_%d.png"},
    .jar = "P3_jar%d.png",
    .jarPlace = {564, 325},
    .lidOnJar = {563, 393},
    .praise = "that color look amazing.mp3",
};
constexpr Spray_Popup::Recipe scent{
    .bottle = {"P4_PanelBottal_%d.png", "Bottle%d_2.png", "Bottle%d_3.png", "P4_PanelBottal_Hint_%d.png"},
    .jar = "P4_BottlePaer%d.png",
    .jarPlace = {574, 295},
    .lidOnJar = {575.65f, 378.22f},
};
constexpr Spray_Popup::Recipe hairSpray{
    .bottle = scent.bottle,
    .jar = "P5_BottlePaer%d.png",
    .jarPlace = {594, 295},
    .lidOnJar = {575.65f, 398.22f},
};

struct Bottle {
    Color color;
    // `home` is the middle of the bottle's foot, since `createBottles` anchors the bottles there.
    // `capAside` is where the cap waits while its bottle is in use.
    Vec2 home, capHome, capAside;
    int capZ = 3;
};

// Bottle numbers are one more than the index here: the first row is bottle 1.
constexpr std::array<Bottle, Spray_Popup::bottleCount> shelf{{
    {{189, 61, 247}, {179, 617}, {170, 742}, {136, 652}},
    {{255, 239, 6}, {305, 625}, {300, 752}, {244, 656}},
    {{61, 215, 52}, {423, 621}, {417, 747}, {364, 659}},
    {{247, 19, 115}, {559, 626}, {552, 747}, {493, 660}, 10},
    {{165, 40, 39}, {201, 426}, {196, 551}, {145, 456}},
    {{45, 30, 247}, {326, 426}, {321, 551}, {265, 468}, 10},
    {{239, 77, 25}, {451, 426}, {445, 551}, {394, 468}},
    {{0, 246, 197}, {562, 426}, {556, 551}, {507, 468}},
}};

// One place for each of `formulaSlots`, so the two arrays must stay the same length.
constexpr std::array<Vec2, 3> formulaPlaces{{{208, 840}, {384, 841}, {579, 836}}};
constexpr Vec2 ladleHome{184, 352};

const Spray_Popup::Recipe& recipeOfLevel() {
    switch (currentPhase()) {
        case 3: return cakeFlavour;
        case 5:
        case 8: return hairSpray;
        // Phase 4 comes here too, along with the phases where the bowl only plays.
        default: return scent;
    }
}

// The cake, his scent and her hair spray. Anywhere else the bowl only plays, and nothing is handed over.
bool isMixingForItsPhase() {
    const int phase = currentPhase();
    return phase == 3 || phase == 4 || phase == 5 || phase == 8;
}

// The channels wrap round, so that every mix is a surprise and none ends in white.
Color stirredTogether(Color a, Color b) { return {uint8_t(a.r + b.r), uint8_t(a.g + b.g), uint8_t(a.b + b.b)}; }

void hopTo(Sprite* cap, Vec2 place) {
    // A cap called back in the middle of a hop would otherwise follow two jumps at once.
    cap->stopAllActions();
    cap->run(jumpTo(0.5f, place, 50));
}

}  // namespace

Color bottleColor(int bottleNo) {
    return bottleNo >= 1 && bottleNo <= Spray_Popup::bottleCount ? shelf[bottleNo - 1].color : Color::black;
}

void Spray_Popup::init() {
    isSparyDone = false;  // a mix that nobody collected would deafen this popup
    // The functions below that build the popup read their pictures and places through this
    // pointer, so it is set before them.
    recipe = &recipeOfLevel();

    createBackground(this, "Spary_Popup.png")->setScale({1.3f, 1.1f});
    addCloseButton(screenCentre + Vec2{310, 310});
    createBottles();
    createBowlAndJar();
    createLadle();
    PlayHint();

    if (currentPhase() == 3) Start_Vocal(pick({"choose your favourite color.mp3", "select a nice flavour.mp3"}));
    if (currentPhase() == 4) Start_Vocal("help me to make perfume.mp3");
}

void Spray_Popup::createBottles() {
    for (int i = 0; i < bottleCount; ++i) {
        bottles[i] = createSprite(this, getFormatedString(recipe->bottle.standing, i + 1), shelf[i].home, 2);
        bottles[i]->setAnchor({0.5f, 0});
        caps[i] = createSprite(this, "P4_PanelBottal_Cap_1.png", shelf[i].capHome, shelf[i].capZ);
    }
    for (size_t i = 0; i < formulaSlots.size(); ++i) {
        formulaSlots[i] = add(create<Sprite>());
        formulaSlots[i]->setPosition(formulaPlaces[i]);
        // A slot is there from the start but has no size until `pour` gives it a picture and grows
        // it.
        formulaSlots[i]->setScale(0);
    }
}

void Spray_Popup::createBowlAndJar() {
    createSprite(this, "P4_Bowl_1.png", {345, 288});
    // The ladle is on layer 5, between the liquid and this front on layer 10, so it looks dipped
    // into the bowl.
    bowlFront = createSprite(this, "P4_Bowl_2.png", {346, 287}, 10);
    bowlLiquid = createSprite(this, "P4_liquid-Fill_1.png", {344, 223});
    // Anchored at its foot, the liquid sinks to the bottom of the bowl when `HideLiquide` shrinks
    // it.
    bowlLiquid->setAnchor({0.5f, 0});
    bowlSurface = createSprite(this, "P4_liquid-Fill_2.png", {344, 298});

    Sprite* jarBody = createSprite(this, getFormatedString(recipe->jar, 1), recipe->jarPlace);
    jarLid = createSprite(this, getFormatedString(recipe->jar, 2), {507, 223});
    jarFill = jarBody->add(create<ProgressBar>(getFormatedString(recipe->jar, 3), Fill::fromBottom), -1);
    jarFill->setPosition(middleOf(jarBody));
}

void Spray_Popup::createLadle() {
    // It waits out of sight to the left, at the height of its home, so that it slides in level.
    ladle = createSprite(this, "P4ladle.png", {-624, ladleHome.y}, 5);
    ladle->setAnchor({0.76f, 0.8f});
    ladle->setOpacity(0);
    spoonLiquid = createSprite(ladle, "P4_Spoonliquide.png", {30, 25});
    spoonLiquid->setScale(0);

    constexpr Vec2 hintStart{188, 333};
    ladleHint = createSprite(this, "Common_Indication_Hand.png", hintStart, 50);
    ladleHint->setRotation(-40);
    // The hand's loop runs from the start, but its opacity keeps it unseen until `LadleEnter`; the
    // first move of the ladle hides it again.
    ladleHint->setOpacity(0);
    ladleHint->run(forever(sequence(place(hintStart), show(), jumpTo(1, {356, 359}, 100), hide(), wait(0.3f))));
}

void Spray_Popup::PlayHint() {
    hintLayer = add(create<HintAnimation>(), 50);
    hintLayer->OneWayHintAnimation(0.2f, {305, 699}, {340, 364}, 2);
}

void Spray_Popup::onTouchesBegan(const Touch& touch) {
    // Once the ladle has reached the bowl, new touches are ignored, the close button included.
    if (isSparyDone) return;
    // The close button is tried before `isTouch`, so that test cannot keep the player from
    // leaving.
    if (pressCloseButton(touch.at)) return Touch_Disable(folding);
    if (isTouch()) return;

    for (int i = 0; i < bottleCount; ++i)
        if (bottles[i]->contains(touch.at)) return pickUp(i, touch.at);

    if (ladleState == Ladle::ready && ladle->contains(touch.at)) {
        Tap_Sound();
        holdForFinger();
        ladleState = Ladle::held;
    }
}

void Spray_Popup::onTouchesMoved(const Touch& touch) {
    if (heldBottle) {
        hintLayer->HideHint();
        bottles[*heldBottle]->setPosition(touch.at);
        // The bottle is let go before it pours, so later moves don't drag it and lifting the
        // finger doesn't send it home a second time.
        if (bottles[*heldBottle]->overlaps(bowlFront)) pour(*std::exchange(heldBottle, {}));
    } else if (ladleState == Ladle::held) {
        ladleHint->setOpacity(0);
        ladle->setPosition(touch.at);
        if (ladle->overlaps(bowlFront)) BottleCompleteAction();
    }
}

void Spray_Popup::onTouchesEnded(const Touch& touch) {
    if (!isSparyDone) trace("{}", tracedPoint(touch.at, Digits::whole));
    if (heldBottle) {
        touchEndAction(*std::exchange(heldBottle, {}));
        // A little longer than the half second that the bottle takes to get home. The ladle's hold
        // below follows the same rule.
        HoldTouchOff(0.6f, bottleHold);
    } else if (ladleState == Ladle::held) {
        ladleState = Ladle::ready;
        ladle->run(moveTo(0.5f, ladleHome));
        HoldTouchOff(0.6f, ladleHold);
    }
}

void Spray_Popup::pickUp(int bottle, Vec2 point) {
    Tap_Sound();
    holdForFinger();
    heldBottle = bottle;
    bottles[bottle]->setPosition(point);
    // Layer 20 lifts it over the bowl's front; `touchEndAction` lowers it again once it is home.
    bottles[bottle]->setZ(20);
    hopTo(caps[bottle], shelf[bottle].capAside);
}

void Spray_Popup::pour(int bottle) {
    // The pour takes 2.1 seconds and the way home another 0.5, so the hold outlasts both. It also
    // keeps another pour from changing `BottleNo` before `ChangeWaterColor` has read it.
    HoldTouchOff(3, pourHold);
    BottleNo = bottle + 1;
    bottles[bottle]->stopAllActions();
    bottles[bottle]->run(sequence(
        moveTo(0.2f, {208, 330}), moveBy(0.3f, {0, 100}), rotateTo(0.7f, 90), [=, this] { LiquidePar(bottle); },
        wait(0.7f), rotateTo(0.2f, 0), [=, this] { touchEndAction(bottle); }));

    // Once the formula is full, pouring is only for fun.
    if (++pourCount > formulaSlots.size()) return;

    FinalBottleNo = BottleNo;
    Sprite* slot = formulaSlots[pourCount - 1];
    slot->setPicture(getFormatedString(recipe->bottle.inFormula, BottleNo));
    slot->run(scaleTo(0.3f, 0.8f));
    // The colour changes 1.85 seconds into the pour, 1.2 before `LiquidePar` and 0.65 within it,
    // so the ladle arrives after the last colour is in.
    if (pourCount == formulaSlots.size()) after(2, &Spray_Popup::LadleEnter);
}

void Spray_Popup::LiquidePar(int bottle) {
    // Repeating one picture at a tenth of a second each holds it: tipping for 0.3 seconds, pouring
    // for 0.5, tipping again for 0.2. The sound below waits the same 0.3.
    const auto stage = [&](const char* picture, int count) {
        return frames(0.1f, std::vector(count, getFormatedString(picture, bottle + 1)));
    };
    const auto& pictures = recipe->bottle;
    bottles[bottle]->run(sequence(stage(pictures.tipping, 3), stage(pictures.pouring, 5), stage(pictures.tipping, 2),
                                  stage(pictures.standing, 1)));

    run(sequence(wait(0.3f), SoundAction("Liquid Put In Bowl.mp3", 2)));
    addStream({330, 414}, 0.7f, shelf[bottle].color)->run(moveTo(0.5f, {370, 279}));
    after(0.65f, &Spray_Popup::ChangeWaterColor);
}

// Only the cake's flavours mix; of scents and sprays, each pour takes the place of the last.
void Spray_Popup::ChangeWaterColor() {
    if (pourCount > formulaSlots.size()) return;

    const Color poured = bottleColor(BottleNo);
    if (!isMixingForItsPhase()) {
        for (Sprite* liquid : {bowlLiquid, bowlSurface}) liquid->setColor(poured);
        return;
    }
    // `cakeColor` is written at each counted pour, so after the third it holds the full mix.
    if (recipe == &cakeFlavour) cakeColor = mixColor = stirredTogether(mixColor, poured);
    else mixColor = poured;
    // The spoon is still scaled to nothing, but colouring it now means that it is right when it
    // fills.
    for (Sprite* liquid : std::array<Sprite*, 4>{bowlLiquid, bowlSurface, spoonLiquid, jarFill})
        liquid->setColor(mixColor);
}

void Spray_Popup::touchEndAction(int bottle) {
    // The sound and the move are separate actions, so the tap comes 0.4 seconds into the
    // half-second glide, just before the bottle lands.
    bottles[bottle]->run(sequence(wait(0.4f), SoundAction("Tap Button.mp3", 0.5f)));
    bottles[bottle]->run(sequence(moveTo(0.5f, shelf[bottle].home), ZorderLocal(1)));
    hopTo(caps[bottle], shelf[bottle].capHome);
}

// The emitter falls, and the drops that it leaves behind are the stream.
Particles* Spray_Popup::addStream(Vec2 from, float seconds, Color color) {
    Particles* stream = AddParticle(this, "BottalParticle.plist", from, 9, {.removeOnFinish = true});
    stream->emission.duration = seconds;
    stream->emission.life = seconds;
    stream->emission.speed = {0, 12};
    stream->emission.grouped = false;
    // Start and end colours are the same, so a drop keeps its colour as it ages.
    stream->setColors(color, color);
    return stream;
}

void Spray_Popup::LadleEnter() {
    ladleState = Ladle::ready;
    ladle->setOpacity(255);
    ladle->run(moveTo(0.5f, ladleHome));
    // The hand appears when the ladle's half-second slide is over.
    ladleHint->run(sequence(wait(0.5f), fadeIn(0)));
    run(sequence(wait(0.2f), SoundAction("stir it nicely.mp3", 2)));
}

// The ladle dips, carries the mix to the jar and goes home, and the lid hops on.
void Spray_Popup::BottleCompleteAction() {
    // Set at the start of the sequence, not at its end, so that nothing can be picked up while it
    // plays.
    isSparyDone = true;
    ladleState = Ladle::away;

    constexpr Vec2 overBowl{404, 603};
    // The spoon fills at 0.7 seconds, tips over the jar at 2.3 and leaves it at 3.3. The jar is
    // full at 3.2, and the lid sets off at 3.3 and lands at 3.9. Changing one duration here means
    // changing the waits below.
    ladle->run(sequence(moveTo(0.2f, overBowl), moveTo(0.5f, {404, 408}), &Spray_Popup::HideLiquide, wait(0.5f),
                        moveTo(0.5f, overBowl), together(jumpTo(0.6f, {555, 638}, 150), rotateTo(0.6f, -30)),
                        &Spray_Popup::BottlePar, wait(1), together(jumpTo(0.6f, ladleHome, 150), rotateTo(0.6f, 0))));
    jarLid->run(sequence(wait(3.3f), jumpTo(0.6f, recipe->lidOnJar, 100), sound("Jar Lid Close 1.mp3")));
    after(2, [this] { playEffect(recipe->praise); });
    // `PopupDone` waits one more second before it zooms, so the popup leaves at 4.5, after the lid
    // has closed.
    after(3.5f, &Spray_Popup::PopupDone);
}

void Spray_Popup::HideLiquide() {
    // Filling the spoon takes the same half second as draining the bowl, which is the time the
    // ladle waits there.
    spoonLiquid->run(scaleTo(0.5f, 1));
    bowlLiquid->run(scaleTo(0.5f, 0));
    bowlSurface->setScale(0);
}

void Spray_Popup::BottlePar() {
    spoonLiquid->run(scaleTo(0.3f, 0));
    jarFill->run(fillFromTo(0.9f, 0, 100));
    addStream({568, 460}, 0.3f, mixColor)->run(moveTo(0.3f, {568, 372}));
    run(sequence(wait(0.3f), SoundAction("Liquid Mixture Put In Scent bottle.mp3", 3)));
}

void Spray_Popup::PopupDone() {
    add(create<ParticleSetup>(), 50)->toolBurst(screenCentre, 0, 1);
    holdInputFor(0.5f, settling);
    after(1, &Spray_Popup::ViewZoomInAtPoint);
}

// The colour that the jar shows, whatever was poured after the third bottle.
void Spray_Popup::reportTo(StoryPhase& owner) {
    // This passes the own colour of the last bottle counted into the formula; the cake's stirred
    // mix is kept apart in `cakeColor`.
    if (isMixingForItsPhase()) owner.sprayChange(bottleColor(FinalBottleNo));
}
