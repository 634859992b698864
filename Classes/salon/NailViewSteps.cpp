#include "salon/NailView.h"

#include "shell/HintAnimation.h"

#include <algorithm>

constexpr Vec2 toolBurstAt{330, 543}, bowlWaits{900, 1162}, bowlPlace{357, 514};

// How much each stroke adds or takes away, and how near its end a spot or a drop is taken as finished.
constexpr int latherStroke = 15, nearlyLathered = 200;
constexpr int rinseStroke = 25, nearlyRinsed = 60;
constexpr int wipeStroke = 15, nearlyWiped = 45;  // the towel's on milk, the remover's on old paint

// Where each nail cut starts and ends, and how the cutter turns between.
struct Snip {
    Vec2 from, to;
    float angle;
};
constexpr std::array<Snip, 4> snips{{{{121, 362}, {161, 377}, 10},
                                     {{277, 257}, {340, 298}, 30},
                                     {{533, 259}, {610, 301}, 30},
                                     {{660, 282}, {712, 312}, 20}}};

// The steps in their order, by the tool that does each. The soak has no tool and so no row: the shower's end brings
// the bowl, and the soak lights the towel.
const std::array<NailView::Step, 8> NailView::steps{{
    {.tool = soap,
     .carried = 1,
     .prompt = {"use the soap .mp3", 1.17f},
     .pickedUp = &NailView::pointAtLather,
     .worked = &NailView::lather,
     .count = &NailView::bubbleCount,
     .goal = 34,
     .putBack = &NailView::hushSoap,
     .twin = dish,
     .ended = &NailView::coverInLather,
     .next = {shower},
     .said = {"great.mp3", 0.94f}},
    {.tool = shower,
     .carried = 2,
     .picture = "NailViewHint2.png",
     .prompt = {"shower it well.mp3", 2.22f},
     .pickedUp = &NailView::turnOnShower,
     .worked = &NailView::rinse,
     .count = &NailView::rinseCount,
     .goal = 34,
     .ends = Ends::onTheNextMove,
     .putBack = &NailView::turnOffShower,
     .ended = &NailView::bringBowl,
     .said = {"hm clean.mp3", 1.82f}},
    {.tool = towel,
     .carried = 3,
     .picture = "NailViewHint4.png",
     .prompt = {"wipe the hands with the help of towel.mp3", 2.42f},
     .worked = &NailView::wipe,
     .count = &NailView::wipeCount,
     .goal = 2,
     .next = {cutter},
     .said = {"use the nail cutter to shape up the nails.mp3", 2.79f}},
    {.tool = cutter,
     .carried = 4,
     .picture = "NailViewHint5.png",
     .pickedUp = &NailView::pointAtTips,
     .worked = &NailView::cut,
     .count = &NailView::cutCount,
     .goal = 4,
     .ends = Ends::afterTheSnip,
     .burstAfter = 2,
     .next = {remover6, remover},
     .said = {"looks good.mp3", 2.27f}},
    {.tool = remover,
     .carried = 5,
     .picture = "NailViewHint6.png",
     .prompt = {"use the nailpaint remover to remove the nail paint.mp3", 3.34f},
     .pickedUp = &NailView::pointAtOldPaint,
     .worked = &NailView::removePaint,
     .count = &NailView::removerCount,
     .goal = 5,
     .putBack = &NailView::stillRemovers,
     .twin = remover6,
     .next = {nailArt},
     .said = {"amazing.mp3", 0.86f}},
    {.tool = nailArt,
     .carried = 0,
     .prompt = {"pick your favourite nail art.mp3", 2.25f},
     .pickedUp = &NailView::bringNailArt,
     .ends = Ends::atPanelsDone,
     .next = {deadSkinTool}},
    {.tool = deadSkinTool,
     .carried = 7,
     .picture = "NailViewHint8.png",
     .prompt = {"Lets remove the dead skin around the nail.mp3", 3.08f},
     .pickedUp = &NailView::pointAtDeadSkin,
     .worked = &NailView::removeDeadSkin,
     .count = &NailView::deadSkinCount,
     .goal = 4,
     .ended = &NailView::pointToCream,
     .next = {cream},
     .nextPulses = false,
     .said = {"great.mp3", 1.69f}},
    {.tool = cream,
     .carried = 8,
     .picture = "NailViewHint9.png",
     .prompt = {"apply the cream 2.mp3", 1.49f},
     .pickedUp = &NailView::hideCreamHint,
     .worked = &NailView::placeCream,
     .ends = Ends::atTheSecondDab},
}};

// Only the tools that can be taken have steps: the dish is never taken, and the remover's other bottle is taken as
// the remover. Any other asks for a step that does nothing.
const NailView::Step& NailView::stepOf(Tool tool) {
    static const Step nothing{.tool = none, .carried = 0};
    const Step* step = rowFor(steps, tool, "manicure step");
    return step ? *step : nothing;
}

// The three handlers only find out what was touched; the tool in hand's step does the rest.

void NailView::onTouchesBegan(const Touch& touch) {
    touchPoint = touch.at;
    if (tapLock) return;

    paintPanel->touch(touch.onScreen);
    if (homeButton->contains(touchPoint)) goHome();
    else turnPage();
    if (pickUp()) return;
    tapBowl();
}

void NailView::onTouchesMoved(const Touch& touch) {
    touchPoint = touch.at;
    if (currentTool == none) {
        if (!rubCream()) dragBowl();
        return;
    }

    trayTool[currentTool]->setOpacity(opacity::gone);
    const Step& step = stepOf(currentTool);
    if (step.worked) workWith(step);
}

void NailView::onTouchesEnded(const Touch& touch) {
    touchPoint = touch.at;
    trace("{}", tracedPoint(touchPoint, Digits::whole));
    if (!tapLock) release();
}

// A move with the tool of a step: its work, and its end when the count says so.
void NailView::workWith(const Step& step) {
    const bool wasOver = isOver(step);
    (this->*step.worked)();
    if (step.ends == Ends::onTheMove ? isOver(step) : step.ends == Ends::onTheNextMove && wasOver) finish(step);
}

bool NailView::isOver(const Step& step) const {
    return step.count && this->*step.count == step.goal && !done[step.tool];
}

// A step with a count ends once the count has reached its goal. The nail art and the cream have none, and their ends
// are quiet: the tool leaves the hand, and the next is lit, with no burst and no word.
void NailView::endAt(Ends moment) {
    for (const Step& step : steps) {
        if (step.ends != moment) continue;
        if (step.count && isOver(step)) {
            finish(step);
        } else if (!step.count) {
            putDown(step.tool);
            lightNext(step);
        }
    }
}

// What every end does: the tool leaves the hand, its tray image is dimmed, a burst, the next tools lit and a word.
void NailView::finish(const Step& step) {
    UIShow();
    putDown(step.tool);
    if (step.twin) dim(step.twin);
    if (step.ended) (this->*step.ended)();
    particles->toolBurst(toolBurstAt, step.burstAfter, 1);
    lightNext(step);
    voice(step.said);
}

// The tool leaves the hand, and its image in the tray is dimmed for good.
void NailView::putDown(Tool tool) {
    currentTool = none;
    if (Sprite* image = dragTool[stepOf(tool).carried]) image->setPosition(offScreen);
    dim(tool);
}

// Picking a tool up.

bool NailView::pickUp() {
    int taken = none;
    for (int k = soap; k <= cream && !taken; ++k) {
        const Sprite* tool = trayTool[k];
        if (tool->contains(touchPoint) && isLit(*tool) && tool->isVisible()) taken = k;
    }
    if (!taken) return false;

    UIHide();
    TapSound();
    currentTool = Tool(taken == remover6 ? remover : taken);
    const Step& step = stepOf(currentTool);
    if (step.carried) {
        showHintPicture(step.picture);
        prompt(step);
    }
    if (step.pickedUp) (this->*step.pickedUp)();
    return true;
}

void NailView::turnOnShower() {
    trayTool[shower]->setOpacity(opacity::gone);
    dragTool[2]->setPosition(touchPoint + Vec2{-130, 200});
    showerParticle->setPosition(touchPoint + Vec2{-20, 60});
    showerParticle->restart();
    loopEffect("Manicure_Shower.mp3");
    background->run(wait(2.55f));
}

void NailView::bringNailArt() {
    if (!paintPanel->isHidden()) return;
    // The home button steps down to where the last tool's picture may still be shrinking; the nail art has none.
    hintPanel->stopAllActions();
    hintPanel->setScale(scale::hidden);
    paintPanel->PanelMove(1);
    trayTool[nailArt]->stopAllActions();
    prompt(stepOf(nailArt));
}

// Arrows over what the tool in hand still has to do.
static void pointAt(std::span<HintAnimation* const> hints, std::span<Sprite* const> work, std::span<const Vec2> arrows,
                    bool (*isDue)(const Node&)) {
    for (size_t i = 0; i < arrows.size(); ++i)
        if (isDue(*work[i])) hints[i]->ShowArrowHint(arrows[i], 0, 0, HintAnimation::down);
}

static bool isStillThere(const Node& node) { return !isGone(node); }

// Only until the first spot that they point at is full.
void NailView::pointAtLather() {
    if (isLit(*soapSpot[1])) return;
    hints[0]->ShowArrowHint({218, 667}, 42.46f, 0, HintAnimation::downLeft);
    hints[1]->ShowArrowHint({581, 667}, 42.46f, 0, HintAnimation::downLeft);
}

void NailView::pointAtTips() {
    constexpr std::array<Vec2, 4> arrows{{{97, 500}, {268, 403}, {523, 408}, {641, 422}}};
    pointAt(hints, nailTip, arrows, isLit);
}

void NailView::pointAtOldPaint() {
    constexpr std::array<Vec2, 5> arrows{{{524, 405}, {643, 423}, {267, 398}, {197, 402}, {101, 496}}};
    pointAt(hints, oldPaint, arrows, isStillThere);
}

void NailView::pointAtDeadSkin() {
    const float lift = I5_Width / 2.f;
    const std::array<Vec2, 4> arrows{{{142, 442 + lift}, {205, 403 + lift}, {569, 404 + lift}, {673, 499 + lift}}};
    pointAt(hints, deadSkin, arrows, isLit);
}

void NailView::hideCreamHint() { hints[0]->HideHint(); }

// Step 1: every spot under the soap gains lather, until all 34 are full.
void NailView::lather() {
    dragTool[1]->setPosition(touchPoint + Vec2{0, 50.f + 2 * I5_Width});
    for (Sprite* spot : soapSpot) {
        if (isLit(*spot) || !spot->overlaps(dragTool[1])) continue;
        hideArrows(2);
        if (isRubFree(1.43f)) soapRubSoundId = playEffect("Manicure_soap rub.mp3");
        if (spot->opacity() < nearlyLathered) {
            spot->setOpacity(spot->opacity() + latherStroke);
        } else {
            spot->setOpacity(opacity::lit);
            trace("bobblecomplete==={}", ++bubbleCount);
        }
    }
}

// The hands stay covered in lather, and their dirt has gone with the soap.
void NailView::coverInLather() {
    for (Sprite* spot : soapSpot) spot->setOpacity(opacity::lit);
    stopEffect(soapRubSoundId);
    for (Sprite* dust : handDust) dust->setVisible(false);
}

void NailView::hushSoap() { stopAllEffects(); }

// Step 2: one spot a move; the step ends at the move after the last.
void NailView::rinse() {
    const Vec2 lift{0, 2.f * I5_Width};
    dragTool[2]->setPosition(touchPoint + Vec2{-130, 200} + lift);
    pimpleDummy->setPosition(touchPoint + Vec2{-10, 100} + lift);
    showerParticle->setPosition(touchPoint + Vec2{-20, 60} + lift);
    for (Sprite* spot : soapSpot) {
        if (isGone(*spot) || !spot->overlaps(pimpleDummy)) continue;
        if (spot->opacity() >= nearlyRinsed) {
            spot->setOpacity(spot->opacity() - rinseStroke);
        } else {
            spot->setOpacity(opacity::gone);
            ++rinseCount;
        }
        trace("right {}", rinseCount);
        return;
    }
}

void NailView::turnOffShower() {
    stopAllEffects();
    showerParticle->stop();
}

// The water drips off, and the bowl peeps in at the corner.
void NailView::bringBowl() {
    turnOffShower();
    for (Sprite* drop : waterDrop) {
        drop->setOpacity(opacity::lit);
        drop->run(sequence(wait(0.5f), fadeTo(0.2f, opacity::gone)));
    }
    bowl->run(moveTo(0.2f, bowlWaits));
    bowl->run(forever(sequence(scaleTo(0.5f, 0.7f), scaleTo(0.5f, 0.8f))));
    run(sequence(wait(1.85f), SoundAction("tap on the  bowl for further treatment.mp3", 2.35f)));
}

// Step 3: the bowl answers one tap, and is dragged under the hands.
void NailView::tapBowl() {
    if (!bowl->contains(touchPoint) || !isLit(*bowl)) return;
    bowl->setOpacity(opacity::used);
    TapSound();
    bowl->stopAllActions();
    bowl->setScale(1);
    showHintPicture("NailViewHint3.png");
}

void NailView::dragBowl() {
    if (!bowl->contains(touchPoint)) return;
    bowl->setPosition(touchPoint);
    milkSurface->setPosition(touchPoint);
    if (bowl->contains(bowlPlace)) soak();
}

// The hands go up, come down into the milk, soak while the clock turns, and come out clean.
void NailView::soak() {
    Touch_Method(5, soakHold);
    after(0.5f, &NailView::ClockCome);
    bowl->setPosition(bowlPlace);
    milkSurface->setPosition({358, 512});
    milkSurface->setScale(1);
    for (Sprite* under : shadow) under->setVisible(false);

    const Vec2 up{10, 1200}, home{10, 30};
    handsLayer->run(sequence(moveTo(0.5f, up), ZorderLocal(5), moveTo(0.5f, home)));
    bowl->run(sequence(wait(0.5f), ZorderLocal(1)));
    run(sequence(wait(0.9f), SoundAction("Manicure_hand in water splash.mp3", 1.51f)));
    handsLayer->run(sequence(wait(4), moveTo(0.5f, up), moveTo(0.5f, home), ZorderLocal(1), [this] {
        for (Sprite* under : shadow) under->setVisible(true);
    }));
    bowl->run(sequence(wait(4), together(moveTo(1, {1500, 512}), scaleTo(1, scale::hidden))));
    milkSurface->run(sequence(wait(4.2f), scaleTo(0.1f, scale::hidden)));
    for (Sprite* drop : milkDrop) drop->run(sequence(wait(5), fadeTo(0.5f, opacity::lit)));
    trayTool[towel]->run(sequence(wait(5), fadeTo(0.1f, opacity::lit)));
    after(5, &NailView::scaleOutMethod);
    run(sequence(wait(5), SoundAction("looks clean now.mp3", 2.27f)));
}

// Fifteen strokes take a drop of milk or a nail's old paint away.
static bool wipeAway(Sprite* mark) {
    mark->setOpacity(mark->opacity() - wipeStroke);
    if (mark->opacity() >= nearlyWiped || isGone(*mark)) return false;
    mark->setOpacity(opacity::gone);
    return true;
}

// Step 4: both drops of milk are wiped away.
void NailView::wipe() {
    dragTool[3]->setPosition(touchPoint + Vec2{0, 2.f * I5_Width});
    for (Sprite* drop : milkDrop) {
        if (isGone(*drop) || !drop->overlaps(dragTool[3])) continue;
        if (drop == milkDrop[0] && isRubFree(1.56f)) playEffect("Manicure_towel.mp3");
        if (wipeAway(drop)) ++wipeCount;
    }
}

// Step 5: each long tip is snipped twice and falls away two seconds later.
void NailView::cut() {
    dragTool[4]->setPosition(touchPoint);
    for (int tip = 0; tip < 4; ++tip)
        if (isLit(*nailTip[tip]) && nailTip[tip]->overlaps(dragTool[4])) snip(tip);
}

// The tip is taken at once, though it stays in sight until its cut is over, so that a finger still down when touches
// come back cannot cut it again.
void NailView::snip(int tip) {
    hideArrows(4);
    ++cutCount;
    DisableTouch(snipHold);
    nailTip[tip]->setOpacity(opacity::used);

    const Snip& s = snips[tip];
    dragTool[4]->run(sequence(
        moveTo(0.1f, s.from), &NailView::NailCutterAnimation, wait(0.6f), rotateTo(0.2f, -s.angle), moveTo(0.2f, s.to),
        &NailView::NailCutterAnimation, wait(0.6f), rotateTo(0.1f, 20), [this] { EnableTouch(snipHold); },
        moveTo(0.2f, {641, 153}), moveTo(0.1f, offScreen)));
    run(sequence(wait(0.1f), SoundAction("Manicure_Nail cutter.mp3", 0.18f), wait(1),
                 SoundAction("Manicure_Nail cutter.mp3", 0.18f)));
    trayTool[cutter]->run(sequence(wait(2), fadeTo(0, opacity::lit), &NailView::checkCuts));
    nailTip[tip]->run(sequence(wait(2), fadeTo(0.1f, opacity::gone)));
}

void NailView::NailCutterAnimation() {
    dragTool[4]->run(frames(0.2f, numbered("Medi_CutterAnim%d.png", 1, 3)));
    playEffect("Manicure_Nail cutter.mp3");
}

void NailView::checkCuts() {
    UIShow();
    endAt(Ends::afterTheSnip);
}

// Step 6: the old paint fades under the remover's pad.
void NailView::removePaint() {
    dragTool[5]->setPosition(touchPoint);
    pimpleDummy->setPosition(touchPoint + Vec2{-5, 50});
    for (Sprite* paint : oldPaint) {
        if (isGone(*paint) || !paint->overlaps(pimpleDummy)) continue;
        hideArrows(5);
        if (!wipeAway(paint)) continue;
        ++removerCount;
        playEffect("Manicure_nail paint remover.mp3");
    }
}

// Letting go of the remover stills both its bottles, though the step goes on.
void NailView::stillRemovers() {
    trayTool[remover6]->stopAllActions();
    trayTool[remover]->stopAllActions();
}

void NailView::nailArtDone() { endAt(Ends::atPanelsDone); }

// Step 8: each spot of dead skin hops off the finger and fades.
void NailView::removeDeadSkin() {
    dragTool[7]->setPosition(touchPoint);
    pimpleDummy->setScale(0.5f);
    pimpleDummy->setPosition(touchPoint + Vec2{-80, 70});
    for (Sprite* spot : deadSkin) {
        if (!isLit(*spot) || !spot->overlaps(pimpleDummy)) continue;
        playEffect("Manicure_dead skin remove.mp3");
        hideArrows(5);
        spot->setOpacity(opacity::used);
        spot->run(sequence(jumpTo(0.5f, spot->position(), 30, 1), fadeTo(0.2f, opacity::gone)));
        ++deadSkinCount;
    }
}

// A hand shows the way from the cream in the tray to the right hand.
void NailView::pointToCream() { hints[0]->OneWayHintAnimation(0.5f, {606, 161}, {197, 666}, 1); }

// Step 9: a dab of cream on each hand, rubbed in until it has spread away.
void NailView::placeCream() {
    dragTool[8]->setPosition(touchPoint);
    if (dragTool[8]->contains({206, 650}) && isShrunk(*creamTube[0]) && creamState == 0) {
        UIShow();
        Touch_Method(0.2f, creamHold);
        dragTool[8]->setPosition({343, 729});
        creamTube[0]->run(scaleTo(0.2f, 1));
        voice({"Manicure_cream apply.mp3", 0.68f});
        hints[0]->OneWayHintAnimation(0.2f, {164, 638}, {297, 683}, 1);
    } else if (dragTool[8]->contains({575, 654}) && isShrunk(*creamTube[1]) && creamState == 1) {
        UIShow();
        voice({"Manicure_cream apply.mp3", 0.68f});
        Touch_Method(0.2f, creamHold);
        creamTube[1]->run(scaleTo(0.2f, 1));
        hints[0]->OneWayHintAnimation(0.2f, {559, 637}, {681, 637}, 1);
        creamState = 2;
        endAt(Ends::atTheSecondDab);
    }
}

bool NailView::rubCream() {
    Sprite* tube = nullptr;
    for (Sprite* each : creamTube)
        if (!tube && isLit(*each) && each->contains(touchPoint)) tube = each;
    if (!tube) return false;

    hints[0]->HideHint();
    if (isRubFree(3.39f)) run(SoundAction("Manicure_cream rub.mp3", 3.39f));
    tube->setPicture("nailview_sprad_tube.png");
    tube->setScale(tube->scale().x + 0.1f);
    trace("tube scale {}", tube->scale().x);
    if (tube->scale().x <= 2.5f) return true;

    tube->setOpacity(opacity::gone);
    if (tube == creamTube[0]) {
        creamState = 1;
        hints[0]->OneWayHintAnimation(0.5f, {614, 196}, {554, 708}, 1);
    } else {
        particles->ResetParticle(true, toolBurstAt, 0.5f, 1, true);
        creamState = 2;
        after(5, &NailView::Redirection);
        voice({"Medicure is done thank you so much for your help.mp3", 4.48f});
    }
    return true;
}

// Letting go puts the tool back on its tray, lit again unless its step is over. The nail art is not carried, and its
// tray image stays as the drag left it.
void NailView::release() {
    UIShow();
    hintPanel->run(scaleTo(0.5f, scale::hidden));
    if (currentTool == none) return;

    const Step& step = stepOf(currentTool);
    stopEffect(soapRubSoundId);
    playEffect("Tool Entry & Exit 1.mp3");
    if (Sprite* image = dragTool[step.carried]) image->setPosition(offScreen);
    if (step.putBack) (this->*step.putBack)();
    if (step.carried) {
        if (!done[currentTool]) {
            trayTool[currentTool]->setOpacity(opacity::lit);
        } else {
            dim(currentTool);
            if (step.twin) dim(step.twin);
        }
    }
    currentTool = none;
}
