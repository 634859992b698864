#include "salon/NailView.h"

#include "shell/HintAnimation.h"

constexpr Vec2 toolBurstAt{330, 543}, bowlWaits{900, 1162}, bowlPlace{357, 514};

// Where each nail cut starts and ends, and how the cutter turns between.
struct Snip {
    Vec2 from, to;
    float angle;
};
constexpr std::array<Snip, 4> snips{{{{121, 362}, {161, 377}, 10},
                                     {{277, 257}, {340, 298}, 30},
                                     {{533, 259}, {610, 301}, 30},
                                     {{660, 282}, {712, 312}, 20}}};

// The three handlers only find out what was touched.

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

    trayTool[currentTool]->setOpacity(0);
    switch (currentTool) {
        case soap: lather(); break;
        case shower: rinse(); break;
        case towel: wipe(); break;
        case cutter: cut(); break;
        case remover: removePaint(); break;
        case deadSkinTool: removeDeadSkin(); break;
        case cream: placeCream(); break;
        default: break;
    }
}

void NailView::onTouchesEnded(const Touch& touch) {
    touchPoint = touch.at;
    trace("{}", tracedPoint(touchPoint, Digits::whole));
    if (!tapLock) release();
}

// A step is over: its tool leaves the hand, and its icon in the tray is dimmed.
void NailView::putDown(Tool tool) {
    currentTool = none;
    dragImage(tool)->setPosition(offScreen);
    dim(tool);
}

Sprite* NailView::dragImage(Tool tool) const {
    switch (tool) {
        case soap: return dragTool[1];
        case shower: return dragTool[2];
        case towel: return dragTool[3];
        case cutter: return dragTool[4];
        case remover: return dragTool[5];
        case deadSkinTool: return dragTool[7];
        case cream: return dragTool[8];
        default: return nullptr;
    }
}

// Picking a tool up.

// What picking each tool up shows and says, by the tray's numbers. The nail art brings its panel instead.
struct Pickup {
    std::string_view hintPicture, prompt;  // no picture keeps the last one
    float promptLength = 0;
};
constexpr std::array<Pickup, 11> pickups{{
    {},
    {},
    {"", "use the soap .mp3", 1.17f},
    {"NailViewHint2.png", "shower it well.mp3", 2.22f},
    {"NailViewHint4.png", "wipe the hands with the help of towel.mp3", 2.42f},
    {"NailViewHint5.png"},
    {},
    {"NailViewHint6.png", "use the nailpaint remover to remove the nail paint.mp3", 3.34f},
    {},
    {"NailViewHint8.png", "Lets remove the dead skin around the nail.mp3", 3.08f},
    {"NailViewHint9.png", "apply the cream 2.mp3", 1.49f},
}};

bool NailView::pickUp() {
    int taken = none;
    for (int k = soap; k <= cream && !taken; ++k) {
        const Sprite* tool = trayTool[k];
        if (tool->contains(touchPoint) && tool->opacity() == 255 && tool->isVisible()) taken = k;
    }
    if (!taken) return false;

    UIHide();
    TapSound();
    currentTool = Tool(taken == remover6 ? remover : taken);
    if (currentTool == nailArt) {
        bringNailArt();
        return true;
    }

    const Pickup& pickup = pickups[currentTool];
    showHintPicture(pickup.hintPicture);
    if (!pickup.prompt.empty()) prompt(currentTool, pickup.prompt, pickup.promptLength);
    if (currentTool == shower) turnOnShower();
    if (currentTool == cream) hints[0]->HideHint();
    pointAtWork();
    return true;
}

void NailView::turnOnShower() {
    trayTool[shower]->setOpacity(0);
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
    hintPanel->setScale(0);
    paintPanel->PanelMove(1);
    trayTool[nailArt]->stopAllActions();
    prompt(nailArt, "pick your favourite nail art.mp3", 2.25f);
}

// Arrows over what the tool in hand still has to do.
void NailView::pointAtWork() {
    const auto pointAt = [this](std::span<Sprite* const> work, std::span<const Vec2> arrows, auto isDue) {
        for (size_t i = 0; i < arrows.size(); ++i)
            if (isDue(work[i]->opacity())) hints[i]->ShowArrowHint(arrows[i], 0, 0, HintAnimation::down);
    };
    const auto untouched = [](int opacity) { return opacity == 255; };
    switch (currentTool) {
        case soap:
            if (soapSpot[1]->opacity() == 255) break;
            hints[0]->ShowArrowHint({218, 667}, 42.46f, 0, HintAnimation::downLeft);
            hints[1]->ShowArrowHint({581, 667}, 42.46f, 0, HintAnimation::downLeft);
            break;
        case cutter: {
            constexpr std::array<Vec2, 4> arrows{{{97, 500}, {268, 403}, {523, 408}, {641, 422}}};
            pointAt(nailTip, arrows, untouched);
            break;
        }
        case remover: {
            constexpr std::array<Vec2, 5> arrows{{{524, 405}, {643, 423}, {267, 398}, {197, 402}, {101, 496}}};
            pointAt(oldPaint, arrows, [](int opacity) { return opacity != 0; });
            break;
        }
        case deadSkinTool: {
            const float lift = I5_Width / 2.f;
            const std::array<Vec2, 4> arrows{
                {{142, 442 + lift}, {205, 403 + lift}, {569, 404 + lift}, {673, 499 + lift}}};
            pointAt(deadSkin, arrows, untouched);
            break;
        }
        default: break;
    }
}

// Step 1: every spot under the soap gains lather, and the step ends when all 34 are full.
void NailView::lather() {
    dragTool[1]->setPosition(touchPoint + Vec2{0, 50.f + 2 * I5_Width});
    for (Sprite* spot : soapSpot) {
        if (spot->opacity() == 255 || !spot->overlaps(dragTool[1])) continue;
        hideArrows(2);
        if (isRubFree(1.43f)) soapRubSoundId = playEffect("Manicure_soap rub.mp3");
        if (spot->opacity() < 200) {
            spot->setOpacity(spot->opacity() + 15);
        } else {
            spot->setOpacity(255);
            trace("bobblecomplete==={}", ++bubbleCount);
        }
    }
    if (bubbleCount == int(soapSpot.size())) soapDone();
}

void NailView::soapDone() {
    for (Sprite* spot : soapSpot) spot->setOpacity(255);
    UIShow();
    bubbleCount = 35;
    stopEffect(soapRubSoundId);
    voice("great.mp3", 0.94f);
    particles->toolBurst(toolBurstAt, 0.5f, 1);
    for (Sprite* dust : handDust) dust->setVisible(false);
    dim(dish);
    putDown(soap);
    live(shower);
}

// Step 2: one spot a move, and the move after the last spot ends the step.
void NailView::rinse() {
    const Vec2 lift{0, 2.f * I5_Width};
    dragTool[2]->setPosition(touchPoint + Vec2{-130, 200} + lift);
    pimpleDummy->setPosition(touchPoint + Vec2{-10, 100} + lift);
    showerParticle->setPosition(touchPoint + Vec2{-20, 60} + lift);
    for (Sprite* spot : soapSpot) {
        if (spot->opacity() != 0 && spot->overlaps(pimpleDummy)) {
            if (spot->opacity() >= 60) {
                spot->setOpacity(spot->opacity() - 25);
            } else {
                spot->setOpacity(0);
                ++rinseCount;
            }
            trace("right {}", rinseCount);
            return;
        }
        if (rinseCount == int(soapSpot.size())) return showerDone();
    }
}

void NailView::showerDone() {
    UIShow();
    stopAllEffects();
    showerParticle->stop();
    putDown(shower);
    for (Sprite* drop : waterDrop) {
        drop->setOpacity(255);
        drop->run(sequence(wait(0.5f), fadeTo(0.2f, 0)));
    }
    voice("hm clean.mp3", 1.82f);
    particles->toolBurst(toolBurstAt, 0.5f, 1);
    bowl->run(moveTo(0.2f, bowlWaits));
    bowl->run(forever(sequence(scaleTo(0.5f, 0.7f), scaleTo(0.5f, 0.8f))));
    run(sequence(wait(1.85f), SoundAction("tap on the  bowl for further treatment.mp3", 2.35f)));
}

// Step 3: the bowl answers one tap, and is dragged under the hands.
void NailView::tapBowl() {
    if (!bowl->contains(touchPoint) || bowl->opacity() != 255) return;
    bowl->setOpacity(254);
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
    Touch_Method(5);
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
    bowl->run(sequence(wait(4), together(moveTo(1, {1500, 512}), scaleTo(1, 0))));
    milkSurface->run(sequence(wait(4.2f), scaleTo(0.1f, 0)));
    for (Sprite* drop : milkDrop) drop->run(sequence(wait(5), fadeTo(0.5f, 255)));
    trayTool[towel]->run(sequence(wait(5), fadeTo(0.1f, 255)));
    after(5, &NailView::scaleOutMethod);
    run(sequence(wait(5), SoundAction("looks clean now.mp3", 2.27f)));
}

// Step 4: both drops of milk are wiped away, fifteen strokes each.
void NailView::wipe() {
    dragTool[3]->setPosition(touchPoint + Vec2{0, 2.f * I5_Width});
    for (Sprite* drop : milkDrop) {
        if (drop->opacity() == 0 || !drop->overlaps(dragTool[3])) continue;
        if (drop == milkDrop[0] && isRubFree(1.56f)) playEffect("Manicure_towel.mp3");
        drop->setOpacity(drop->opacity() - 15);
        if (drop->opacity() < 45 && drop->opacity() != 0) {
            drop->setOpacity(0);
            ++wipeCount;
        }
    }
    if (wipeCount == 2) towelDone();
}

void NailView::towelDone() {
    UIShow();
    putDown(towel);
    wipeCount = 3;
    particles->toolBurst(toolBurstAt, 0.5f, 1);
    live(cutter);
    voice("use the nail cutter to shape up the nails.mp3", 2.79f);
}

// Step 5: each long tip is snipped twice and falls away two seconds later.
void NailView::cut() {
    dragTool[4]->setPosition(touchPoint);
    for (int tip = 0; tip < 4; ++tip)
        if (nailTip[tip]->opacity() == 255 && nailTip[tip]->overlaps(dragTool[4])) snip(tip);
}

// The tip is taken at once, though it stays in sight until its cut is over, so that a finger still down when touches
// come back cannot cut it again.
void NailView::snip(int tip) {
    hideArrows(4);
    ++cutCount;
    DisableTouch();
    nailTip[tip]->setOpacity(254);

    const Snip& s = snips[tip];
    dragTool[4]->run(sequence(moveTo(0.1f, s.from), &NailView::NailCutterAnimation, wait(0.6f),
                              rotateTo(0.2f, -s.angle), moveTo(0.2f, s.to), &NailView::NailCutterAnimation, wait(0.6f),
                              rotateTo(0.1f, 20), &NailView::EnableTouch, moveTo(0.2f, {641, 153}),
                              moveTo(0.1f, offScreen)));
    run(sequence(wait(0.1f), SoundAction("Manicure_Nail cutter.mp3", 0.18f), wait(1),
                 SoundAction("Manicure_Nail cutter.mp3", 0.18f)));
    trayTool[cutter]->run(sequence(wait(2), fadeTo(0, 255), &NailView::checkCuts));
    nailTip[tip]->run(sequence(wait(2), fadeTo(0.1f, 0)));
}

void NailView::NailCutterAnimation() {
    dragTool[4]->run(frames(0.2f, numbered("Medi_CutterAnim%d.png", 1, 3)));
    playEffect("Manicure_Nail cutter.mp3");
}

void NailView::checkCuts() {
    UIShow();
    if (cutCount != 4) return;
    cutterDone();
}

void NailView::cutterDone() {
    putDown(cutter);
    cutCount = 5;
    particles->toolBurst(toolBurstAt, 2, 1);
    live(remover6);
    live(remover);
    voice("looks good.mp3", 2.27f);
}

// Step 6: the old paint fades under the remover's pad.
void NailView::removePaint() {
    dragTool[5]->setPosition(touchPoint);
    pimpleDummy->setPosition(touchPoint + Vec2{-5, 50});
    for (Sprite* paint : oldPaint) {
        if (paint->opacity() == 0 || !paint->overlaps(pimpleDummy)) continue;
        hideArrows(5);
        paint->setOpacity(paint->opacity() - 15);
        if (paint->opacity() < 45 && paint->opacity() != 0) {
            paint->setOpacity(0);
            ++removerCount;
            playEffect("Manicure_nail paint remover.mp3");
        }
    }
    if (removerCount == 5) removerDone();
}

void NailView::removerDone() {
    UIShow();
    dim(remover6);
    putDown(remover);
    removerCount = 6;
    particles->toolBurst(toolBurstAt, 0.5f, 1);
    live(nailArt);
    voice("amazing.mp3", 0.86f);
}

// Step 7 ends at the panel's done button.
void NailView::nailArtDone() {
    currentTool = none;
    dim(nailArt);
    live(deadSkinTool);
}

// Step 8: each spot of dead skin hops off the finger and fades.
void NailView::removeDeadSkin() {
    dragTool[7]->setPosition(touchPoint);
    pimpleDummy->setScale(0.5f);
    pimpleDummy->setPosition(touchPoint + Vec2{-80, 70});
    for (Sprite* spot : deadSkin) {
        if (spot->opacity() != 255 || !spot->overlaps(pimpleDummy)) continue;
        playEffect("Manicure_dead skin remove.mp3");
        hideArrows(5);
        spot->setOpacity(254);
        spot->run(sequence(jumpTo(0.5f, spot->position(), 30, 1), fadeTo(0.2f, 0)));
        if (++deadSkinCount == 4) return deadSkinDone();
    }
}

void NailView::deadSkinDone() {
    UIShow();
    putDown(deadSkinTool);
    deadSkinCount = 5;
    particles->toolBurst(toolBurstAt, 0.5f, 1);
    live(cream, false);
    hints[0]->OneWayHintAnimation(0.5f, {606, 161}, {197, 666}, 1);
    voice("great.mp3", 1.69f);
}

// Step 9: a dab of cream on each hand, rubbed in until it has spread away.
void NailView::placeCream() {
    dragTool[8]->setPosition(touchPoint);
    if (dragTool[8]->contains({206, 650}) && creamTube[0]->scale().x == 0 && creamState == 0) {
        UIShow();
        Touch_Method(0.2f);
        dragTool[8]->setPosition({343, 729});
        creamTube[0]->run(scaleTo(0.2f, 1));
        voice("Manicure_cream apply.mp3", 0.68f);
        hints[0]->OneWayHintAnimation(0.2f, {164, 638}, {297, 683}, 1);
    } else if (dragTool[8]->contains({575, 654}) && creamTube[1]->scale().x == 0 && creamState == 1) {
        UIShow();
        voice("Manicure_cream apply.mp3", 0.68f);
        Touch_Method(0.2f);
        creamTube[1]->run(scaleTo(0.2f, 1));
        hints[0]->OneWayHintAnimation(0.2f, {559, 637}, {681, 637}, 1);
        creamState = 2;
        dim(cream);
        dragTool[8]->setPosition(offScreen);
        currentTool = none;
    }
}

bool NailView::rubCream() {
    Sprite* tube = nullptr;
    for (Sprite* each : creamTube)
        if (!tube && each->opacity() == 255 && each->contains(touchPoint)) tube = each;
    if (!tube) return false;

    hints[0]->HideHint();
    if (isRubFree(3.39f)) run(SoundAction("Manicure_cream rub.mp3", 3.39f));
    tube->setPicture("nailview_sprad_tube.png");
    tube->setScale(tube->scale().x + 0.1f);
    trace("tube scale {}", tube->scale().x);
    if (tube->scale().x <= 2.5f) return true;

    tube->setOpacity(0);
    if (tube == creamTube[0]) {
        creamState = 1;
        hints[0]->OneWayHintAnimation(0.5f, {614, 196}, {554, 708}, 1);
    } else {
        particles->ResetParticle(true, toolBurstAt, 0.5f, 1, true);
        creamState = 2;
        after(5, &NailView::Redirection);
        voice("Medicure is done thank you so much for your help.mp3", 4.48f);
    }
    return true;
}

// Letting go puts the tool back on its tray, lit again unless its step is over.
void NailView::release() {
    UIShow();
    hintPanel->run(scaleTo(0.5f, 0));
    if (currentTool == none) return;

    stopEffect(soapRubSoundId);
    playEffect("Tool Entry & Exit 1.mp3");
    if (Sprite* image = dragImage(currentTool)) image->setPosition(offScreen);
    if (currentTool == soap || currentTool == shower) stopAllEffects();
    if (currentTool == shower) showerParticle->stop();
    if (currentTool == remover) {
        trayTool[remover6]->stopAllActions();
        trayTool[remover]->stopAllActions();
    }
    if (currentTool != nailArt) {
        if (done[currentTool]) dim(currentTool);
        else trayTool[currentTool]->setOpacity(255);
        if (currentTool == remover && done[remover]) dim(remover6);
    }
    currentTool = none;
}
