#include "salon/leg_Menicure.h"

#include "shell/HintAnimation.h"

#include <algorithm>

constexpr Vec2 soapBurstAt{353, 567};
constexpr int bubbles = 30, edges = 3, marks = 4, patchesToRemove = 3, drops = 4;

// How much each stroke adds or takes away, and where a bubble, a mark or a drop is taken as finished.
constexpr int latherStroke = 15, fullAbove = 230;
constexpr int rinseStroke = 15, rinsedAt = 10;  // a move rinses down to it; the timer, below it
constexpr int dirtUnderFoam = 15;               // the dirt shows this much less than the foam over it
constexpr int removerStroke = 5, towelStroke = 10, wipedBelow = 20;

constexpr std::array<const char*, 16> prompts{
    "",
    "use the soap.mp3",
    "wash the legs with the help shower.mp3",
    "great.mp3",
    "feeling good.mp3",
    "feels much better .mp3",
    "legs look better now.mp3",
    "so good.mp3",
    "so refreshing.mp3",
    "use the nail cutter to shape up the nails.mp3",
    "use the nailpaint remover to remove the nail paint.mp3",
    "Lets remove the dead skin around the nail.mp3",
    "tap the bowl for the fish spa.mp3",
    "tap the bowl for the feet bath.mp3",
    "use the towel to wipe the legs.mp3",
    "My legs are all fine now thank you for the help.mp3",
};

struct Cut {
    Vec2 from, to;
    float angle;
};
constexpr std::array<Cut, 4> cuts{
    {{}, {{611, 312}, {658, 334}, 10}, {{548, 258}, {592, 275}, 5}, {{632, 349}, {668, 362}, 5}}};

// The steps in their order, by the tool that does each.
const std::array<leg_Menicure::Step, 9> leg_Menicure::steps{{
    {.tool = soap,
     .prompt = 1,
     .pointed = &leg_Menicure::pointAtFoam,
     .worked = &leg_Menicure::lather,
     .count = &leg_Menicure::soapCount,
     .goal = bubbles,
     .home = Home::glides,
     .burst = Burst{soapBurstAt, 0.1f},
     .ended = &leg_Menicure::restSoap,
     .next = shower,
     .said = 3},
    {.tool = shower,
     .held = {90, -1000},
     .prompt = 2,
     .pickedUp = &leg_Menicure::turnOnShower,
     .worked = &leg_Menicure::rinse,
     .count = &leg_Menicure::rinseCount,
     .goal = bubbles,
     .burst = Burst{soapBurstAt, 0.1f},
     .ended = &leg_Menicure::turnOffShower,
     .next = cutter,
     .said = 7},
    {.tool = cutter,
     .prompt = 9,
     .pointed = &leg_Menicure::pointAtEdges,
     .worked = &leg_Menicure::cut,
     .count = &leg_Menicure::cutCount,
     .goal = edges,
     .ends = Ends::afterTheSnip,
     .ended = &leg_Menicure::lightRemoverCopy,
     .next = remover},
    {.tool = remover,
     .prompt = 10,
     .firstPickedUp = &leg_Menicure::stillRemoverCopy,
     .pointed = &leg_Menicure::pointAtMarks,
     .worked = &leg_Menicure::removePaint,
     .count = &leg_Menicure::removerCount,
     .goal = marks,
     .letGo = &leg_Menicure::stillRemover,
     .home = Home::jumps,
     .ended = &leg_Menicure::turnToThePaint},
    {.tool = nailPaintTool,
     .carried = Carried::nothing,
     .stillsCopy = false,
     .pickedUp = &leg_Menicure::bringPanel,
     .ends = Ends::atPanelsDone,
     .next = deadSkinTool,
     .nextPulses = false},
    {.tool = deadSkinTool,
     .held = {-30, 50},
     .prompt = 11,
     .pointed = &leg_Menicure::pointAtPatches,
     .worked = &leg_Menicure::removeDeadSkin,
     .count = &leg_Menicure::deadSkinCount,
     .goal = patchesToRemove,
     .burst = Burst{{415, 488}},
     .ended = &leg_Menicure::clearTray,
     .next = fishSpa,
     .nextPulses = false,  // it has pulsed since the start
     .said = 5},
    {.tool = fishSpa,
     .carried = Carried::icon,
     .stillsCopy = false,
     .prompt = 12,
     .firstPickedUp = &leg_Menicure::hideTubHint,
     .worked = &leg_Menicure::dragTub,
     .ends = Ends::atTheDrop,
     .home = Home::withItsTub,
     .ended = &leg_Menicure::readyTheBath},
    {.tool = flowerBath,
     .carried = Carried::icon,
     .stillsCopy = false,
     .prompt = 13,
     .firstPickedUp = &leg_Menicure::hideTubHint,
     .worked = &leg_Menicure::dragTub,
     .ends = Ends::atTheDrop,
     .home = Home::withItsTub},
    {.tool = towel,
     .stillsCopy = false,
     .prompt = 14,
     .worked = &leg_Menicure::wipe,
     .count = &leg_Menicure::towelCount,
     .goal = drops,
     .burst = Burst{{401, 505}, 0, true},
     .ended = &leg_Menicure::hangUpTowel,
     .said = 15},
}};

// Any tool but those of the table asks for a step that does nothing.
const leg_Menicure::Step& leg_Menicure::stepOf(Tool tool) {
    static const Step nothing{.tool = none, .carried = Carried::nothing};
    const Step* step = rowFor(steps, tool, "pedicure step");
    return step ? *step : nothing;
}

// The tubs, by the tool that drags each.
const std::array<leg_Menicure::Tub, 2> leg_Menicure::tubs{{
    {fishSpa, {231, 300}, &leg_Menicure::fishTub, &leg_Menicure::fishLeg, 4},
    {flowerBath, {231, 300}, &leg_Menicure::flowerTub, &leg_Menicure::flowerLeg, 8, &leg_Menicure::dripFromTheBath},
}};

const leg_Menicure::Tub* leg_Menicure::tubOf(Tool tool) { return rowFor(tubs, tool, "pedicure tub"); }

// A tub is in its place under the feet only at exactly 0.
static bool isInPlace(const Node& tub) { return tub.x() == 0; }

void leg_Menicure::onTouchesBegan(const Touch& touch) {
    touchPoint = touch.at;
    paintPanel->touch(touch.onScreen);
    for (int k = soap; k <= nailPaintTool; ++k) {
        const Sprite* icon = trayTool[k];
        if (icon->contains(touchPoint) && isLit(*icon) && icon->isVisible() && icon->scale().x > scale::hidden)
            pick(Tool(k));
    }
    pressControls();
}

void leg_Menicure::onTouchesMoved(const Touch& touch) {
    touchPoint = touch.at;
    if (activeTool == none) return;
    const Step& step = stepOf(activeTool);
    if (step.carried == Carried::nothing) return;

    hintImage->setVisible(true);
    HideUI();
    if (step.carried == Carried::copy) {
        Sprite* copy = dragTool[activeTool];
        copy->setVisible(true);
        copy->setZ(150);
        copy->setPosition(touchPoint + step.held);
    }
    workWith(step);
}

void leg_Menicure::onTouchesEnded(const Touch& touch) {
    touchPoint = touch.at;
    trace("\n{:f}*POSX,{:f}*POSY", touchPoint.x, touchPoint.y);
    release();
}

// A move with the tool of a step: its work, and its end when the count says so.
void leg_Menicure::workWith(const Step& step) {
    (this->*step.worked)();
    if (step.ends != Ends::onTheMove || !isOver(step)) return;
    ShowUI();
    activeTool = none;
    close(step);
}

void leg_Menicure::endAt(Ends moment) {
    for (const Step& step : steps)
        if (step.ends == moment && (!step.count || isOver(step))) close(step);
}

// What every end does: a burst, the tool dimmed in the tray, the next one lit, and a word.
void leg_Menicure::close(const Step& step) {
    if (step.burst) particles->ResetParticle(step.burst->wholeScreen, step.burst->at, step.burst->after, 1, true);
    dim(step.tool);
    if (step.ended) (this->*step.ended)();
    if (step.next) light(step.next, step.nextPulses);
    if (step.said) sayNow(step.said);
}

// Picking and putting back.

void leg_Menicure::pick(Tool k) {
    TapSound();
    activeTool = k;
    const Step& step = stepOf(k);
    if (step.carried == Carried::nothing) {
        if (step.pickedUp) (this->*step.pickedUp)();
        return;
    }

    ShowHint();
    hintImage->setPicture(getFormatedString("MediHint%d.png", k));
    if (step.stillsCopy) {
        dragTool[k]->stopAllActions();
        dragTool[k]->setScale(DesignScale());
    }
    if (step.pickedUp) (this->*step.pickedUp)();
    if (!busyBg2->isBusy() && !promptPlayed[k]) {
        promptPlayed[k] = true;
        busyBg2->run(wait(2));
        if (step.firstPickedUp) (this->*step.firstPickedUp)();
        sayNow(step.prompt);
    }
}

void leg_Menicure::release() {
    stopEffect(rubSoundId);
    stopEffect(showerSoundId);
    ShowUI();
    hintImage->setVisible(false);
    if (activeTool == none) return;
    const Step& step = stepOf(activeTool);
    if (step.carried == Carried::nothing) return;

    const Tool k = activeTool;
    if (step.letGo) (this->*step.letGo)();
    showAfter(trayTool[k], 0.2f);
    if (!isDimmed(*trayTool[k]) && dragTool[k]) ScaleInOutEffect(dragTool[k]);
    switch (step.home) {
        case Home::glides: dragTool[k]->run(moveTo(0.2f, dragHome[k])); break;
        case Home::jumps: dragTool[k]->setPosition(dragHome[k]); break;
        case Home::withItsTub:
            if (const Tub* tub = tubOf(k)) (this->*tub->layer)->setX(1300);
            trayTool[k]->setPosition(trayHome[k]);
            break;
        case Home::hides:
            dragTool[k]->setZ(50);
            dragTool[k]->setPosition(dragHome[k]);
            dragTool[k]->setVisible(false);
            break;
    }
    showerParticle->setPosition(offScreen);
    activeTool = none;
    for (int i = 1; i <= 10; ++i) hints[i]->HideHint();
}

// On the screen itself, so that a page turn, which stops the icons' own actions, cannot lose it.
void leg_Menicure::showAfter(Sprite* icon, float seconds) {
    run(sequence(wait(seconds), [icon] { icon->setVisible(true); }));
}

void leg_Menicure::light(Tool tool, bool pulsing) {
    trayTool[tool]->setOpacity(opacity::lit);
    if (pulsing) ScaleInOutEffect(trayTool[tool]);
}

void leg_Menicure::dim(Tool tool) {
    trayTool[tool]->stopAllActions();
    trayTool[tool]->setOpacity(opacity::dimmed);
}

// Step 1: every bubble under the soap gains lather.
void leg_Menicure::lather() {
    for (Sprite* foam : bubble) {
        if (isLit(*foam) || !foam->overlaps(dragTool[soap])) continue;
        if (!busyBg3->isBusy()) {
            rubSoundId = playEffect("Pedicure_soap rub.mp3");
            busyBg3->run(wait(1.43f));
        }
        for (int i = 1; i <= 4; ++i) hints[i]->HideHint();
        foam->setOpacity(foam->opacity() + latherStroke);
        if (foam->opacity() > fullAbove) {
            foam->setOpacity(opacity::lit);
            if (++soapCount == bubbles) return;
        }
    }
}

// The soap goes home to rest, dimmed with its icon.
void leg_Menicure::restSoap() {
    trayTool[soap]->setScale(DesignScale());
    trace("tool done");
    dragTool[soap]->run(moveTo(0.2f, dragHome[soap]));
    dragTool[soap]->setOpacity(opacity::dimmed);
}

// Every pick of the shower turns the water on and asks for it again.
void leg_Menicure::turnOnShower() {
    showerParticle->restart();
    trayTool[shower]->setVisible(false);
    dragTool[shower]->setVisible(true);
    dragTool[shower]->setPosition(touchPoint + Vec2{90, -1000});
    showerParticle->setPosition(dragTool[shower]->position() + Vec2{-150, 1200});
    stopEffect(showerSoundId);
    showerSoundId = loopEffect("Manicure_Shower.mp3");
    sayNow(2);
}

// Step 2: the water rinses one bubble a move, and the dirt goes with the foam.
void leg_Menicure::rinse() {
    trayTool[shower]->setVisible(false);
    showerParticle->setPosition(dragTool[shower]->position() + Vec2{-150, 1200});
    if (soapCount < bubbles) return;

    if (dragTool[shower]->x() > 220 && dragTool[shower]->y() > 255) {
        every(0, &leg_Menicure::SoapBubbleHide);
    } else {
        cancel(&leg_Menicure::SoapBubbleHide);
        stopEffect(rubSoundId);
    }
    pimpleDummy->setPosition(touchPoint + Vec2{-10, 180.f + 2 * I5_Width});
    for (Sprite* foam : bubble) {
        if (isGone(*foam) || !foam->overlaps(pimpleDummy)) continue;
        rinseOne(foam, rinseStroke, rinsedAt);
        return;
    }
}

void leg_Menicure::rinseOne(Sprite* foam, int fade, int countsAt) {
    foam->setOpacity(foam->opacity() - fade);
    if (!isGone(*dirt)) dirt->setOpacity(std::max(0, foam->opacity() - dirtUnderFoam));
    if (foam->opacity() <= countsAt) {
        foam->setOpacity(opacity::gone);
        dirt->setOpacity(opacity::gone);
        ++rinseCount;
    }
}

// Once it runs, the foam fades every frame until the last bubble has gone, whether the finger is down or not.
void leg_Menicure::SoapBubbleHide() {
    for (Sprite* foam : bubble) {
        if (isGone(*foam)) continue;
        trace("bubble hide");
        foam->setOpacity(foam->opacity() - rinseStroke);
        if (!isGone(*dirt)) dirt->setOpacity(std::max(0, foam->opacity() - dirtUnderFoam));
        if (foam->opacity() < rinsedAt) {
            foam->setOpacity(opacity::gone);
            if (++rinseCount == bubbles) {
                dirt->setOpacity(opacity::gone);
                // The home button stays as it is, hidden while the finger still holds the shower.
                activeTool = none;
                return close(stepOf(shower));
            }
        }
    }
}

// The water stops and drips off the feet, and the shower goes home.
void leg_Menicure::turnOffShower() {
    cancel(&leg_Menicure::SoapBubbleHide);
    stopEffect(showerSoundId);
    dragTool[shower]->stopAllActions();
    dragTool[shower]->run(sequence(moveTo(0.2f, dragHome[shower]), hide()));
    trayTool[shower]->setVisible(true);
    showerParticle->setPosition(offScreen);
    for (int i = 0; i < 4; ++i)
        waterDrop[i]->run(repeat(
            2, sequence(together(fadeIn(1), moveBy(1, {0, -50})), fadeTo(0, opacity::gone), place(dropHome[i]))));
}

// Step 3: each of three long nail edges is snipped twice.
void leg_Menicure::cut() {
    trayTool[cutter]->setVisible(false);
    touchProbe->setScale(0.7f * DesignScaleMean());
    touchProbe->setPosition(touchPoint + Vec2{0, 170});
    for (int edge = 1; edge <= edges; ++edge)
        if (isLit(*nailOuter[edge]) && touchProbe->contains(nailOuter[edge]->position())) snip(edge);
}

void leg_Menicure::snip(int edge) {
    ++cutCount;
    for (int i = 1; i <= 3; ++i) hints[i]->HideHint();
    nailOuter[edge]->setOpacity(opacity::gone);

    DisableTouch(snipHold);
    activeTool = none;
    showAfter(trayTool[cutter], 2);
    burst(nailOuter[edge]->position(), 1.8f);
    ShowUI();
    if (cutCount == edges) sayNow(6);

    const Cut& c = cuts[edge];
    dragTool[cutter]->run(sequence(
        moveTo(0.1f, c.from), &leg_Menicure::NailCutterAnimation, wait(0.6f), rotateTo(0.2f, -c.angle),
        moveTo(0.2f, c.to), &leg_Menicure::NailCutterAnimation, wait(0.6f), rotateTo(0.1f, 20),
        [this] { EnableTouch(snipHold); }, moveTo(0.2f, dragHome[cutter]), &leg_Menicure::ScaleEffectTool4, hide()));
}

void leg_Menicure::NailCutterAnimation() {
    dragTool[cutter]->run(frames(0.2f, numbered("Medi_CutterAnim%d.png", 1, 3)));
    playEffect("Pedicure_Nail cutter.mp3");
}

// At the end of every snip; only the last edge's hands the light on to the remover. Two snips may end after the last
// edge, and each does so.
void leg_Menicure::ScaleEffectTool4() { endAt(Ends::afterTheSnip); }

// The remover's copy waits on the tray beside its icon, and lights with it.
void leg_Menicure::lightRemoverCopy() {
    dragTool[remover]->setOpacity(opacity::lit);
    ScaleInOutEffect(dragTool[remover]);
}

void leg_Menicure::stillRemoverCopy() {
    dragTool[remover]->stopAllActions();
    dragTool[remover]->setScale(1);
}

// Step 4: the old paint of four toenails is rubbed away.
void leg_Menicure::removePaint() {
    touchProbe->setScale(DesignScaleMean());
    touchProbe->setPosition(touchPoint + Vec2{0, 170});
    for (int i = 0; i < marks; ++i) {
        Sprite* mark = injury[i];
        if (isGone(*mark) || !mark->overlaps(touchProbe)) continue;
        if (!busyBg3->isBusy()) {
            rubSoundId = playEffect("Pedicure_nail paint remover.mp3");
            busyBg3->run(wait(1.64f));
        }
        hints[i + 1]->HideHint();
        mark->setOpacity(mark->opacity() - removerStroke);
        if (mark->opacity() < wipedBelow) {
            mark->setOpacity(opacity::gone);
            burst(mark->position(), 0);
            if (++removerCount == marks) return;
        }
    }
}

// The page turns first, and only then is the paint lit, so that nothing the turn does can put it out.
void leg_Menicure::turnToThePaint() {
    dragTool[remover]->run(moveTo(0.2f, dragHome[remover]));
    run(sequence(wait(0.5f), [this] {
        trayPage = 1;
        NextPreviousManage();
        Sprite* paint = trayTool[nailPaintTool];
        paint->setOpacity(opacity::lit);
        paint->run(sequence(wait(0.5f), [paint] { ScaleInOutEffect(paint); }));  // once it has grown back
    }));
}

// Step 5: the nail paint is a tap that brings its panel, once.
void leg_Menicure::bringPanel() {
    trayTool[nailPaintTool]->setOpacity(opacity::used);
    paintPanel->PanelMove(1);
}

void leg_Menicure::nailPaintDone() { endAt(Ends::atPanelsDone); }

// Step 6: three patches of dry skin hop off, and the step ends at the third.
void leg_Menicure::removeDeadSkin() {
    trayTool[deadSkinTool]->setVisible(false);
    touchProbe->setScale(0.5f);
    touchProbe->setPosition(touchPoint + Vec2{-130, 140});
    for (int j = 3; j <= 6; ++j) {
        Sprite* patch = whiteDirt[j];
        if (!isLit(*patch) || !patch->overlaps(touchProbe)) continue;
        hints[j]->HideHint();
        patch->setOpacity(opacity::used);
        playEffect("Pedicure_dead skin remove.mp3");
        patch->run(sequence(jumpTo(0.5f, patch->position(), 30, 1), fadeTo(0.2f, opacity::gone)));
        if (++deadSkinCount == patchesToRemove) return;
    }
}

// The tray no longer pages: its last tools go, and a hand shows the fish spa's tub the way to the feet.
void leg_Menicure::clearTray() {
    dragTool[deadSkinTool]->run(sequence(moveTo(0.2f, dragHome[deadSkinTool]), hide()));
    trayNext->setOpacity(opacity::gone);
    trayPrev->setOpacity(opacity::gone);
    trayTool[deadSkinTool]->setVisible(false);
    trayTool[nailPaintTool]->setVisible(false);
    hints[1]->OneWayHintAnimation(1, {674, 782}, {408, 502}, 1);
}

// The hand that shows a tub the way goes at the tub's first pick-up.
void leg_Menicure::hideTubHint() { hints[1]->HideHint(); }

// Steps 7 and 8: the tub follows its icon, and drops under the feet when the icon reaches them.
void leg_Menicure::dragTub() {
    const Tub* dragged = tubOf(activeTool);
    if (!dragged) return;
    Layer* tub = this->*dragged->layer;
    trayTool[activeTool]->setPosition(touchPoint);
    tub->setPosition(touchPoint - Vec2{300, 400});
    if (trayTool[activeTool]->contains(dragged->dropAt) && !isInPlace(*tub)) dropTub(*dragged);
}

void leg_Menicure::dropTub(const Tub& dropped) {
    const Tool tool = dropped.tool;
    Layer* tub = this->*dropped.layer;
    Sprite* feet = this->*dropped.feet;
    Sprite* icon = trayTool[tool];

    ShowUI();
    hintImage->setVisible(false);  // the drag is over, though the touch lock will swallow the lift
    pillow->run(together(rotateBy(1, 360), moveTo(0.5f, {-389, 484})));
    leg->run(moveTo(0.5f, legAway));
    icon->setVisible(false);
    tub->run(sequence(wait(0.3f), moveTo(0.5f, {0, 0})));
    feet->run(sequence(wait(0.6f), moveTo(0.5f, legHome)));
    icon->setPosition(offScreen);
    activeTool = none;
    after(1.3f, &leg_Menicure::ClockCome);
    after(5, &leg_Menicure::FishGone);
    Touch_Method(5.5f, fishSpaHold);
    if (const Step& step = stepOf(tool); step.ended) (this->*step.ended)();
}

// After the fish spa: the flower bath comes after the soak, a hand shows it the way, and the fish take two patches.
void leg_Menicure::readyTheBath() {
    trayTool[flowerBath]->run(sequence(wait(5), fadeIn(1)));
    hints[1]->OneWayHintAnimation(6, {674, 782}, {408, 502}, 1);
    for (int j : {1, 2}) whiteDirt[j]->run(sequence(wait(0.3f), hide()));
}

// The end of a soak: the feet come out of the tub and the tub leaves.
void leg_Menicure::FishGone() {
    leg->run(sequence(wait(0.5f), moveTo(0.5f, legHome)));
    const auto soaking = std::ranges::find_if(tubs, [this](const Tub& tub) { return isInPlace(*(this->*tub.layer)); });
    if (soaking != tubs.end()) {
        (this->*soaking->layer)->run(sequence(wait(0.5f), moveTo(1, offScreen)));
        (this->*soaking->feet)->run(moveTo(0.5f, legAway));
        vocalNo = soaking->saidAsItLeaves;
        after(0, &leg_Menicure::PlayVocal);
        if (soaking->left) (this->*soaking->left)();
    }
    pillow->run(sequence(wait(0.5f), moveTo(0.2f, {389, 484})));
}

// After the flower bath: the feet drip, and the towel comes.
void leg_Menicure::dripFromTheBath() {
    for (int i = 0; i < 4; ++i) {
        waterDrop[i]->setOpacity(opacity::lit);
        waterDrop[i]->run(
            repeat(endless, sequence(show(), moveTo(2, dropHome[i] - Vec2{0, 50}), place(dropHome[i]), hide())));
    }
    growBack(trayTool[towel]);
    after(1, &leg_Menicure::ScaleEffectTowel);
}

// Step 9: the towel dries the four drops, and the map follows.
void leg_Menicure::wipe() {
    trayTool[towel]->setVisible(false);
    for (Sprite* drop : waterDrop) {
        if (isGone(*drop) || !drop->overlaps(dragTool[towel])) continue;
        if (!busyBg3->isBusy()) {
            rubSoundId = playEffect("Pedicure_towel.mp3");
            busyBg3->run(wait(1.56f));
        }
        drop->setOpacity(drop->opacity() - towelStroke);
        if (drop->opacity() < wipedBelow) {
            drop->setOpacity(opacity::gone);
            ++towelCount;
        }
        return;
    }
}

void leg_Menicure::hangUpTowel() {
    trayTool[towel]->setScale(1);
    showAfter(trayTool[towel], 0.2f);
    dragTool[towel]->run(sequence(moveTo(0.2f, dragHome[towel]), hide()));
    after(4.82f, &leg_Menicure::NavigateLevel);
}

// The tray and the home button.

bool leg_Menicure::pressControls() {
    for (Sprite* arrow : {trayNext, trayPrev}) {
        if (!arrow->contains(touchPoint) || arrow->isBusy() || !isLit(*arrow)) continue;
        TapSound();
        ScaleInOutEffectOnce(arrow);
        trayPage = std::clamp(trayPage + (arrow == trayNext ? 1 : -1), 0, 1);
        NextPreviousManage();
        return true;
    }
    if (!homeButton->contains(touchPoint) || homeButton->isBusy()) return false;
    TapSound();
    ScaleInOutEffectOnce(homeButton);
    DisableTouch(leaving);
    run(sequence(wait(0.42f), [] { goTo("LoadingScene", Fade::round, 1); }));
    return true;
}

void leg_Menicure::growBack(Node* node) const { node->run(elasticOut(scaleTo(0.5f, DesignScale()), 0.5f)); }

void leg_Menicure::NextPreviousManage() {
    trace("nextpre {}", trayPage);
    for (Sprite* node : {dragTool[soap], dragTool[remover], trayTool[1], trayTool[2], trayTool[3], trayTool[4],
                         trayTool[5], trayTool[nailPaintTool]}) {
        node->stopAllActions();
        node->setScale(scale::hidden);
    }
    trayPrev->setOpacity(trayPage == 0 ? opacity::dimmed : opacity::lit);
    trayNext->setOpacity(trayPage == 1 ? opacity::dimmed : opacity::lit);
    if (trayPage == 0) {
        trayFirst = 1;
        trayLast = 4;
        growBack(dragTool[soap]);
        growBack(dragTool[remover]);
        for (int k = trayFirst; k <= trayLast; ++k) growBack(trayTool[k]);
    } else if (trayPage == 1) {
        trayFirst = trayLast = 5;
        growBack(trayTool[deadSkinTool]);
        growBack(trayTool[nailPaintTool]);
    }
}

// Voices.

void leg_Menicure::PlayVocal() {
    stopEffect(vocalSoundId);
    if (vocalNo >= 1 && vocalNo <= 15) vocalSoundId = playEffect(prompts[vocalNo]);
}

void leg_Menicure::sayNow(int prompt) {
    vocalNo = prompt;
    after(0, &leg_Menicure::PlayVocal);
}

// The opening line, then whatever was last asked for again, on a timer of its own.
void leg_Menicure::Start_Vocal() {
    playEffect("oh no my legs are in bad condition lets do some predicure to make them look beautiful.mp3");
    after(6.75f, "repeatPrompt", [this] { PlayVocal(); });
}

void leg_Menicure::ShowHint() {
    for (int i = 1; i <= 5; ++i) hints[i]->setScale(DesignScale());
    if (const Step& step = stepOf(activeTool); step.pointed) (this->*step.pointed)();
}

static void pointDownAt(HintAnimation* hint, Vec2 at) { hint->ShowArrowHint(at, 0, 0, HintAnimation::down); }

// Only while the lather is not yet well on.
void leg_Menicure::pointAtFoam() {
    if (soapCount >= 19) return;
    pointDownAt(hints[1], {264, 750});
    pointDownAt(hints[2], {255, 500});
    pointDownAt(hints[3], {494, 780});
    pointDownAt(hints[4], {501, 550});
}

void leg_Menicure::pointAtEdges() {
    const std::array<Vec2, 4> offsets{{{}, {-5, 50}, {0, 50}, {0, 50}}};
    for (int k = 1; k <= edges; ++k)
        if (!isGone(*nailOuter[k])) pointDownAt(hints[k], nailOuter[k]->position() + offsets[k]);
}

void leg_Menicure::pointAtMarks() {
    for (int i = 1; i <= 4; ++i) hints[i]->setScale(0.6f * DesignScale());
    const std::array<Vec2, 4> offsets{{{0, -50}, {50, -50}, {-80, -50}, {120, 0}}};
    for (int i = 0; i < marks; ++i)
        if (!isGone(*injury[i])) pointDownAt(hints[i + 1], injury[i]->position() + offsets[i]);
}

// The last patch has no arrow.
void leg_Menicure::pointAtPatches() {
    for (int j = 3; j <= 5; ++j)
        if (!isGone(*whiteDirt[j])) pointDownAt(hints[j], whiteDirt[j]->position() + Vec2{0, 50});
}
