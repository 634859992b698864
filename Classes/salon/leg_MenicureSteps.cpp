#include "salon/leg_Menicure.h"

#include "shell/HintAnimation.h"

constexpr Vec2 soapBurstAt{353, 567};
constexpr int bubbles = 30, edges = 3, marks = 4, patchesToRemove = 3, drops = 4;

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
// The first pick of tool k says prompt firstPrompt[k].
constexpr std::array firstPrompt{0, 1, 2, 9, 10, 11, 12, 13, 14};

struct Cut {
    Vec2 from, to;
    float angle;
};
constexpr std::array<Cut, 4> cuts{
    {{}, {{611, 312}, {658, 334}, 10}, {{548, 258}, {592, 275}, 5}, {{632, 349}, {668, 362}, 5}}};

void leg_Menicure::onTouchesBegan(const Touch& touch) {
    touchPoint = touch.at;
    paintPanel->touch(touch.onScreen);
    for (int k = soap; k <= nailPaintTool; ++k) {
        const Sprite* icon = trayTool[k];
        if (icon->contains(touchPoint) && icon->opacity() == 255 && icon->isVisible() && icon->scale().x > 0)
            pick(Tool(k));
    }
    pressControls();
}

void leg_Menicure::onTouchesMoved(const Touch& touch) {
    touchPoint = touch.at;
    if (activeTool == none || activeTool == nailPaintTool) return;

    const Vec2 p = touchPoint;
    hintImage->setVisible(true);
    HideUI();
    if (activeTool != fishSpa && activeTool != flowerBath) {
        dragTool[activeTool]->setVisible(true);
        dragTool[activeTool]->setZ(150);
    }
    switch (activeTool) {
        case shower: dragTool[shower]->setPosition(p + Vec2{90, -1000}); break;
        case deadSkinTool: dragTool[deadSkinTool]->setPosition(p + Vec2{-30, 50}); break;
        case fishSpa:
        case flowerBath: break;
        default: dragTool[activeTool]->setPosition(p + Vec2{0, 100});
    }

    switch (activeTool) {
        case soap: lather(); break;
        case shower: rinse(); break;
        case cutter: cut(); break;
        case remover: removePaint(); break;
        case deadSkinTool: removeDeadSkin(); break;
        case fishSpa: dragTub(fishTub); break;
        case flowerBath: dragTub(flowerTub); break;
        case towel: wipe(); break;
        default: break;
    }
}

void leg_Menicure::onTouchesEnded(const Touch& touch) {
    touchPoint = touch.at;
    trace("\n{:f}*POSX,{:f}*POSY", touchPoint.x, touchPoint.y);
    release();
}

// Picking and putting back.

void leg_Menicure::pick(Tool k) {
    TapSound();
    activeTool = k;
    if (k == nailPaintTool) {
        trayTool[nailPaintTool]->setOpacity(254);
        paintPanel->PanelMove(1);
        return;
    }

    ShowHint();
    hintImage->setPicture(getFormatedString("MediHint%d.png", k));
    if (k <= deadSkinTool) {
        dragTool[k]->stopAllActions();
        dragTool[k]->setScale(DesignScale());
    }
    if (k == shower) {
        showerParticle->restart();
        trayTool[shower]->setVisible(false);
        dragTool[shower]->setVisible(true);
        dragTool[shower]->setPosition(touchPoint + Vec2{90, -1000});
        showerParticle->setPosition(dragTool[shower]->position() + Vec2{-150, 1200});
        stopEffect(showerSoundId);
        showerSoundId = loopEffect("Manicure_Shower.mp3");
        sayNow(2);
    }
    if (!busyBg2->isBusy() && !promptPlayed[k]) {
        promptPlayed[k] = true;
        busyBg2->run(wait(2));
        if (k == remover) {
            dragTool[remover]->stopAllActions();
            dragTool[remover]->setScale(1);
        }
        if (k == fishSpa || k == flowerBath) hints[1]->HideHint();
        sayNow(firstPrompt[k]);
    }
}

void leg_Menicure::release() {
    stopEffect(rubSoundId);
    stopEffect(showerSoundId);
    ShowUI();
    hintImage->setVisible(false);
    if (activeTool == none || activeTool == nailPaintTool) return;

    const Tool k = activeTool;
    if (k == remover) trayTool[remover]->stopAllActions();
    showAfter(trayTool[k], 0.2f);
    if (trayTool[k]->opacity() != 150 && dragTool[k]) ScaleInOutEffect(dragTool[k]);
    if (k == soap) {
        dragTool[soap]->run(moveTo(0.2f, dragHome[soap]));
    } else if (k == remover) {
        dragTool[remover]->setPosition(dragHome[remover]);
    } else if (k == fishSpa || k == flowerBath) {
        Layer* tub = k == fishSpa ? fishTub : flowerTub;
        tub->setX(1300);
        trayTool[k]->setPosition(trayHome[k]);
    } else {
        dragTool[k]->setZ(50);
        dragTool[k]->setPosition(dragHome[k]);
        dragTool[k]->setVisible(false);
    }
    showerParticle->setPosition(offScreen);
    activeTool = none;
    for (int i = 1; i <= 10; ++i) hints[i]->HideHint();
}

// On the screen itself, so that a page turn, which stops the icons' own actions, cannot lose it.
void leg_Menicure::showAfter(Sprite* icon, float seconds) {
    run(sequence(wait(seconds), [icon] { icon->setVisible(true); }));
}

// Step 1: every bubble under the soap gains lather.
void leg_Menicure::lather() {
    for (Sprite* foam : bubble) {
        if (foam->opacity() == 255 || !foam->overlaps(dragTool[soap])) continue;
        if (!busyBg3->isBusy()) {
            rubSoundId = playEffect("Pedicure_soap rub.mp3");
            busyBg3->run(wait(1.43f));
        }
        for (int i = 1; i <= 4; ++i) hints[i]->HideHint();
        foam->setOpacity(foam->opacity() + 15);
        if (foam->opacity() > 230) {
            foam->setOpacity(255);
            if (++soapCount == bubbles) return soapDone();
        }
    }
}

void leg_Menicure::soapDone() {
    ShowUI();
    activeTool = none;
    burst(soapBurstAt, 0.1f);
    trayTool[soap]->stopAllActions();
    trayTool[soap]->setScale(DesignScale());
    trace("tool done");
    dragTool[soap]->run(moveTo(0.2f, dragHome[soap]));
    trayTool[soap]->setOpacity(150);
    dragTool[soap]->setOpacity(150);
    trayTool[shower]->setOpacity(255);
    ScaleInOutEffect(trayTool[shower]);
    sayNow(3);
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
        if (foam->opacity() == 0 || !foam->overlaps(pimpleDummy)) continue;
        rinseOne(foam, 15, 10);
        if (rinseCount == bubbles) showerDone();
        return;
    }
}

void leg_Menicure::rinseOne(Sprite* foam, int fade, int countsAt) {
    foam->setOpacity(foam->opacity() - fade);
    if (dirt->opacity() != 0) dirt->setOpacity(std::max(0, foam->opacity() - 15));
    if (foam->opacity() <= countsAt) {
        foam->setOpacity(0);
        dirt->setOpacity(0);
        ++rinseCount;
    }
}

void leg_Menicure::SoapBubbleHide() {
    for (Sprite* foam : bubble) {
        if (foam->opacity() == 0) continue;
        trace("bubble hide");
        foam->setOpacity(foam->opacity() - 15);
        if (dirt->opacity() != 0) dirt->setOpacity(std::max(0, foam->opacity() - 15));
        if (foam->opacity() < 10) {
            foam->setOpacity(0);
            if (++rinseCount == bubbles) {
                dirt->setOpacity(0);
                return showerDone(true);
            }
        }
    }
}

void leg_Menicure::showerDone(bool byTimer) {
    if (!byTimer) ShowUI();
    activeTool = none;
    cancel(&leg_Menicure::SoapBubbleHide);
    stopEffect(showerSoundId);
    burst(soapBurstAt, 0.1f);
    dragTool[shower]->stopAllActions();
    dragTool[shower]->run(sequence(moveTo(0.2f, dragHome[shower]), hide()));
    trayTool[shower]->setVisible(true);
    showerParticle->setPosition(offScreen);
    for (int i = 0; i < 4; ++i)
        waterDrop[i]->run(
            repeat(2, sequence(together(fadeIn(1), moveBy(1, {0, -50})), fadeTo(0, 0), place(dropHome[i]))));
    trayTool[shower]->stopAllActions();
    trayTool[shower]->setOpacity(150);
    trayTool[cutter]->setOpacity(255);
    ScaleInOutEffect(trayTool[cutter]);
    sayNow(7);
}

// Step 3: each of three long nail edges is snipped twice.
void leg_Menicure::cut() {
    trayTool[cutter]->setVisible(false);
    touchProbe->setScale(0.7f * DesignScaleMean());
    touchProbe->setPosition(touchPoint + Vec2{0, 170});
    for (int edge = 1; edge <= edges; ++edge)
        if (nailOuter[edge]->opacity() == 255 && touchProbe->contains(nailOuter[edge]->position())) snip(edge);
}

void leg_Menicure::snip(int edge) {
    ++toolStep;
    for (int i = 1; i <= 3; ++i) hints[i]->HideHint();
    nailOuter[edge]->setOpacity(0);

    DisableTouch();
    activeTool = none;
    showAfter(trayTool[cutter], 2);
    burst(nailOuter[edge]->position(), 1.8f);
    ShowUI();
    if (toolStep == edges) sayNow(6);

    const Cut& c = cuts[edge];
    dragTool[cutter]->run(sequence(moveTo(0.1f, c.from), &leg_Menicure::NailCutterAnimation, wait(0.6f),
                                   rotateTo(0.2f, -c.angle), moveTo(0.2f, c.to), &leg_Menicure::NailCutterAnimation,
                                   wait(0.6f), rotateTo(0.1f, 20), &leg_Menicure::EnableTouch,
                                   moveTo(0.2f, dragHome[cutter]), &leg_Menicure::ScaleEffectTool4, hide()));
}

void leg_Menicure::NailCutterAnimation() {
    dragTool[cutter]->run(frames(0.2f, numbered("Medi_CutterAnim%d.png", 1, 3)));
    playEffect("Pedicure_Nail cutter.mp3");
}

void leg_Menicure::ScaleEffectTool4() {
    if (toolStep != edges) return;
    trayTool[cutter]->stopAllActions();
    trayTool[cutter]->setOpacity(150);
    for (Sprite* remover : {trayTool[leg_Menicure::remover], dragTool[leg_Menicure::remover]}) {
        remover->setOpacity(255);
        ScaleInOutEffect(remover);
    }
}

// Step 4: the old paint of four toenails is rubbed away.
void leg_Menicure::removePaint() {
    touchProbe->setScale(DesignScaleMean());
    touchProbe->setPosition(touchPoint + Vec2{0, 170});
    for (int i = 0; i < marks; ++i) {
        Sprite* mark = injury[i];
        if (mark->opacity() == 0 || !mark->overlaps(touchProbe)) continue;
        if (!busyBg3->isBusy()) {
            rubSoundId = playEffect("Pedicure_nail paint remover.mp3");
            busyBg3->run(wait(1.64f));
        }
        hints[i + 1]->HideHint();
        mark->setOpacity(mark->opacity() - 5);
        if (mark->opacity() < 20) {
            mark->setOpacity(0);
            burst(mark->position(), 0);
            if (++removerCount == marks) return removerDone();
        }
    }
}

// The page turns first, and only then is the paint lit, so that nothing the turn does can put it out.
void leg_Menicure::removerDone() {
    ShowUI();
    activeTool = none;
    dragTool[remover]->run(moveTo(0.2f, dragHome[remover]));
    trayTool[remover]->stopAllActions();
    trayTool[remover]->setOpacity(150);
    run(sequence(wait(0.5f), [this] {
        trayPage = 1;
        NextPreviousManage();
        Sprite* paint = trayTool[nailPaintTool];
        paint->setOpacity(255);
        paint->run(sequence(wait(0.5f), [paint] { ScaleInOutEffect(paint); }));  // once it has grown back
    }));
}

// Step 5 ends at the panel's done button.
void leg_Menicure::nailPaintDone() {
    trayTool[nailPaintTool]->stopAllActions();
    trayTool[nailPaintTool]->setOpacity(150);
    trayTool[deadSkinTool]->setOpacity(255);
}

// Step 6: three patches of dry skin hop off, and the step ends at the third.
void leg_Menicure::removeDeadSkin() {
    trayTool[deadSkinTool]->setVisible(false);
    touchProbe->setScale(0.5f);
    touchProbe->setPosition(touchPoint + Vec2{-130, 140});
    for (int j = 3; j <= 6; ++j) {
        Sprite* patch = whiteDirt[j];
        if (patch->opacity() != 255 || !patch->overlaps(touchProbe)) continue;
        hints[j]->HideHint();
        patch->setOpacity(254);
        playEffect("Pedicure_dead skin remove.mp3");
        patch->run(sequence(jumpTo(0.5f, patch->position(), 30, 1), fadeTo(0.2f, 0)));
        if (++deadSkinCount == patchesToRemove) return deadSkinDone();
    }
}

void leg_Menicure::deadSkinDone() {
    ShowUI();
    activeTool = none;
    burst({415, 488}, 0);
    dragTool[deadSkinTool]->run(sequence(moveTo(0.2f, dragHome[deadSkinTool]), hide()));
    trayNext->setOpacity(0);
    trayPrev->setOpacity(0);
    trayTool[deadSkinTool]->stopAllActions();
    trayTool[deadSkinTool]->setOpacity(150);
    trayTool[deadSkinTool]->setVisible(false);
    trayTool[nailPaintTool]->setVisible(false);
    trayTool[fishSpa]->setOpacity(255);
    hints[1]->OneWayHintAnimation(1, {674, 782}, {408, 502}, 1);
    sayNow(5);
}

// Steps 7 and 8: the tub follows its icon, and drops under the feet when the icon reaches them.
void leg_Menicure::dragTub(Node* tub) {
    trayTool[activeTool]->setPosition(touchPoint);
    tub->setPosition(touchPoint - Vec2{300, 400});
    if (trayTool[activeTool]->contains({231, 300}) && tub->x() != 0) dropTub(activeTool);
}

void leg_Menicure::dropTub(Tool tool) {
    Layer* tub = tool == fishSpa ? fishTub : flowerTub;
    Sprite* feet = tool == fishSpa ? fishLeg : flowerLeg;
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
    Touch_Method(5.5f);
    if (tool != fishSpa) return;

    trayTool[flowerBath]->run(sequence(wait(5), fadeIn(1)));
    hints[1]->OneWayHintAnimation(6, {674, 782}, {408, 502}, 1);
    for (int j : {1, 2}) whiteDirt[j]->run(sequence(wait(0.3f), hide()));
}

// The end of a soak: the feet come out of the tub and the tub leaves.
void leg_Menicure::FishGone() {
    leg->run(sequence(wait(0.5f), moveTo(0.5f, legHome)));
    const auto leave = [this](Layer* tub, Sprite* feet, int prompt) {
        tub->run(sequence(wait(0.5f), moveTo(1, offScreen)));
        feet->run(moveTo(0.5f, legAway));
        vocalNo = prompt;
        after(0, &leg_Menicure::PlayVocal);
    };
    if (fishTub->x() == 0) {
        leave(fishTub, fishLeg, 4);
    } else if (flowerTub->x() == 0) {
        leave(flowerTub, flowerLeg, 8);
        for (int i = 0; i < 4; ++i) {
            waterDrop[i]->setOpacity(255);
            waterDrop[i]->run(repeat(
                4294967295u, sequence(show(), moveTo(2, dropHome[i] - Vec2{0, 50}), place(dropHome[i]), hide())));
        }
        growBack(trayTool[towel]);
        after(1, &leg_Menicure::ScaleEffectTowel);
    }
    pillow->run(sequence(wait(0.5f), moveTo(0.2f, {389, 484})));
}

// Step 9: the towel dries the four drops, and the map follows.
void leg_Menicure::wipe() {
    trayTool[towel]->setVisible(false);
    for (Sprite* drop : waterDrop) {
        if (drop->opacity() == 0 || !drop->overlaps(dragTool[towel])) continue;
        if (!busyBg3->isBusy()) {
            rubSoundId = playEffect("Pedicure_towel.mp3");
            busyBg3->run(wait(1.56f));
        }
        drop->setOpacity(drop->opacity() - 10);
        if (drop->opacity() < 20) {
            drop->setOpacity(0);
            if (++towelCount == drops) towelDone();
        }
        return;
    }
}

void leg_Menicure::towelDone() {
    ShowUI();
    activeTool = none;
    particles->ResetParticle(true, {401, 505}, 0, 1, true);
    trayTool[towel]->stopAllActions();
    trayTool[towel]->setScale(1);
    trayTool[towel]->setOpacity(150);
    showAfter(trayTool[towel], 0.2f);
    dragTool[towel]->run(sequence(moveTo(0.2f, dragHome[towel]), hide()));
    after(4.82f, &leg_Menicure::NavigateLevel);
    sayNow(15);
}

// The tray and the home button.

bool leg_Menicure::pressControls() {
    for (Sprite* arrow : {trayNext, trayPrev}) {
        if (!arrow->contains(touchPoint) || arrow->isBusy() || arrow->opacity() != 255) continue;
        TapSound();
        ScaleInOutEffectOnce(arrow);
        trayPage = std::clamp(trayPage + (arrow == trayNext ? 1 : -1), 0, 1);
        NextPreviousManage();
        return true;
    }
    if (!homeButton->contains(touchPoint) || homeButton->isBusy()) return false;
    TapSound();
    ScaleInOutEffectOnce(homeButton);
    DisableTouch();
    run(sequence(wait(0.42f), [] { goTo("LoadingScene", Fade::round, 1); }));
    return true;
}

void leg_Menicure::growBack(Node* node) const { node->run(elasticOut(scaleTo(0.5f, DesignScale()), 0.5f)); }

void leg_Menicure::NextPreviousManage() {
    trace("nextpre {}", trayPage);
    for (Sprite* node : {dragTool[soap], dragTool[remover], trayTool[1], trayTool[2], trayTool[3], trayTool[4],
                         trayTool[5], trayTool[nailPaintTool]}) {
        node->stopAllActions();
        node->setScale(0);
    }
    trayPrev->setOpacity(trayPage == 0 ? 150 : 255);
    trayNext->setOpacity(trayPage == 1 ? 150 : 255);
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
    const auto arrow = [this](int i, Vec2 at) { hints[i]->ShowArrowHint(at, 0, 0, HintAnimation::down); };
    switch (activeTool) {
        case soap:
            if (soapCount >= 19) break;
            arrow(1, {264, 750});
            arrow(2, {255, 500});
            arrow(3, {494, 780});
            arrow(4, {501, 550});
            break;
        case cutter: {
            const std::array<Vec2, 4> offsets{{{}, {-5, 50}, {0, 50}, {0, 50}}};
            for (int k = 1; k <= edges; ++k)
                if (nailOuter[k]->opacity() != 0) arrow(k, nailOuter[k]->position() + offsets[k]);
            break;
        }
        case remover: {
            for (int i = 1; i <= 4; ++i) hints[i]->setScale(0.6f * DesignScale());
            const std::array<Vec2, 4> offsets{{{0, -50}, {50, -50}, {-80, -50}, {120, 0}}};
            for (int i = 0; i < marks; ++i)
                if (injury[i]->opacity() != 0) arrow(i + 1, injury[i]->position() + offsets[i]);
            break;
        }
        case deadSkinTool:
            for (int j = 3; j <= 5; ++j)
                if (whiteDirt[j]->opacity() != 0) arrow(j, whiteDirt[j]->position() + Vec2{0, 50});
            break;
        default: break;
    }
}
