#include "phases/phase7/JuiceMaking.h"
#include "phases/phase7/Phase7.h"
#include "phases/phase7/SandwichPopup.h"
#include "shell/SkeletonSprite.h"

#include <algorithm>

namespace {

constexpr Vec2 mouth{452, 472}, glassFoot{399, 316}, lips{450, 466};
constexpr Vec2 sweatFocus{443, 630};
constexpr float sweatCloseUp = 1.4f;

// Where the held tool works, from the finger in the scene, and how large a spot it covers, as a share of a panel's
// icon.
constexpr struct {
    Vec2 offset;
    float scale;
} tips[] = {{{107, 0}, 0.5f}, {{0, 0}, 1}, {{0, 100}, 1}, {{0, 100}, 1}, {{0, 50}, 1}};

constexpr std::array breathFrames{"P7_Panel_Tool_1_Use_1.png", "P7_Panel_Tool_1_Use_2.png", "P7_Panel_Tool_1_Use_3.png",
                                  "P7_Panel_Tool_1_Use_2.png", "P7_Panel_Tool_1_Use_1.png"};

constexpr int wiped = 10, groupCleared = 1, sprayedAway = 40, smellGone = 1;

bool isWet(int left) { return left > wiped; }

}  // namespace

// The mask is held by its middle and the rest stand on the finger. Input is held by the scene's own lock.
void Phase7::gripTools() {
    const Vec2 icon = pictureSize("p2_Panel_4.png");
    ToolCarrier::Manner manner{.hold = ToolCarrier::Hold::phaseLock, .icon = ToolCarrier::Icon::hides};
    for (int i = 0; i < toolCount; ++i)
        manner.grips[i] = {
            .anchor = i == breath ? Vec2{0.5f} : Vec2{0.5f, 0}, .tip = tips[i].offset, .tipSize = icon * tips[i].scale};
    carrier.setManner(manner);
}

void Phase7::onTouchesBegan(const Touch& touch) {
    lastFinger = touch.onScreen;
    if (!background->isBusy()) {
        hisGaze.eye_Rotation_Begin(touch.onScreen);
        herGaze.eye_Rotation_Begin(touch.onScreen, 0);  // she only looks once the finger moves
    }
    if (isCovered() || isTouch()) return;

    if (checkSpriteInterection(checkPanel, touch.at)) openChecklist(values.checkPanelHome);
    for (const Tool tool : {breath, drink, towel, deodorant, sandwich})
        if (checkSpriteInterection(carrier.icon(tool), touch.at)) touchTool(tool);
}

void Phase7::onTouchesMoved(const Touch& touch) {
    if (isCovered()) return;

    followFinger(touch.onScreen);
    carrier.move(touch);
}

void Phase7::onTouchesEnded(const Touch& touch) {
    if (!background->isBusy()) {
        eyesMoving = false;
        for (Gaze* gaze : {&hisGaze, &herGaze}) gaze->eye_Rotation_End();
    }
    showHomeButton(true);
    if (isCovered()) return;

    setIndication(HintStep::none);
    releaseFinger();
    trace("[{}] {}", releaseCount++, tracedPoint(touch.at, Digits::hundredths));
}

// A drink, a fragrance or a sandwich that is not ready yet is made first, in a popup.
void Phase7::touchTool(Tool tool) {
    switch (tool) {
        case drink:
            if (!ready[drink]) return openFromTool(drink, create<JuiceMaking>(), "help me make a healthy drink.mp3");
            break;
        case deodorant:
            if (!ready[deodorant]) {
                HoldTouchOff(2, deodorantHold);
                playSound("aw aweful smell.mp3");
                return after(1, &Phase7::deoPopupOpen);
            }
            break;
        case sandwich:
            // Its voice is a silence, which cuts off whatever was being said.
            if (!ready[sandwich]) return openFromTool(sandwich, create<SandwichPopup>(), "aw aweful smellgdsgf.mp3");
            break;
        case breath:
        case towel: break;
    }
    carrier.take(tool, fromScreen(lastFinger));
}

void Phase7::toolPicked(int picked) {
    switch (Tool(picked)) {
        case breath: playSound("help me breath.mp3"); return setIndication(HintStep::mouth);
        case drink:
        case sandwich: return setIndication(HintStep::mouth);
        case towel:
            playSound("can you wipe of my sweat.mp3");
            ZoomIn(sweatFocus, sweatCloseUp);
            towelSteps = 1;
            carrier.twin(towel)->setPicture("P7_Panel_Tool_3_Use.png");
            if (toolDone[towel]) return;
            // Each arrow points at a group that is still there.
            setIndication(HintStep::sweat);
            if (!sweatDrops[3]->isVisible() && !sweatDrops[4]->isVisible()) hints.arrows[0]->setPosition(offScreen);
            if (std::ranges::none_of(std::span(sweatDrops).first(3), &Node::isVisible))
                hints.arrows[1]->setPosition(offScreen);
            return;
        case deodorant: playSound("apply the dio all over.mp3"); return setIndication(HintStep::smell);
    }
}

// The towel and the spray work wherever they pass over him; the others have a place to reach.
void Phase7::toolMoved(int tool, const Touch&) {
    static constexpr std::array<ToolTarget<Phase7>, 3> targets{
        {{breath, mouth, &Phase7::breathe}, {drink, glassFoot, &Phase7::giveDrink}, {sandwich, lips, &Phase7::feed}}};
    if (tool == towel) return wipe();
    if (tool == deodorant) return spray();
    carrier.useTargetUnderTip(*this, tool, targets);
}

// He breathes through it three times, and the flush leaves his face.
void Phase7::breathe() {
    setIndication(HintStep::none);
    carrier.letWork();
    carrier.holdForWork(5);
    carrier.twin(breath)->setPosition({346, 443});

    const auto blow = [this] {
        playBoyAnimation("Blow");
        playSFXStop("Man 1 to 10_Blow.mp3");
    };
    blow();
    after(1.9f, "sp", blow);
    after(3, "sp2", [this] { playSFXStop("Man 1 to 10_Blow11.mp3"); });
    after(3, &Phase7::boyHappy);
    carrier.twin(breath)->run(repeat(3, frames(0.2f, breathFrames)));
    every(0.1f, &Phase7::redDirtRemove, 30);

    if (completeTask(breath)) after(3, &Phase7::ToolDone);
    showHomeButton(true);
    bursts->toolBurst({449, 453}, 3, 0.4f);
    after(3, &Phase7::putToolDown);
}

// Seen only while it fades, and only the first time.
void Phase7::redDirtRemove() {
    if (redLayerAlpha <= 0) return;

    redLayerAlpha -= 0.03f;
    if (redLayerAlpha < 0.1f) redLayerAlpha = 0;
    boySkeleton->setSlotAlpha("layer", redLayerAlpha);
}

// The glass goes back empty, and is full again by the time it is next seen.
void Phase7::giveDrink() {
    setIndication(HintStep::none);
    carrier.letWork();
    if (completeTask(drink)) after(2, &Phase7::ToolDone);
    showHomeButton(true);
    carrier.holdForWork(5);
    ready[drink] = false;
    panelJuice->setOpacity(0);

    carrier.twin(drink)->setPosition(glassFoot);
    playBoyAnimation("Drink");
    after(2, &Phase7::boyHappy);
    playSFX("Man 1 to 10_Drink.mp3");
    juiceLevel->run(sequence(
        fillTo(2, 0), [this] { putToolDown(); }, wait(2), fillTo(0, 65)));
    bursts->toolBurst({399, 516}, 2.1f, 0.4f);
}

// Each drop takes nineteen strokes. A group goes, with a burst, once all of its drops are dry.
void Phase7::wipe() {
    for (int i = 0; i < std::ssize(sweatDrops); ++i) {
        if (!isWet(sweatLeft[i]) || !carrier.isTipOn(inScene(sweatDrops[i]))) continue;

        playRubSFX("towel RUB.mp3");
        setIndication(HintStep::none);
        sweatLeft[i] -= 10;
        // It gets wetter as it goes.
        if (++towelSteps == 16 || towelSteps == 26)
            carrier.twin(towel)->setPicture(towelSteps++ == 16 ? "P7_Panel_Tool_3_Use_1.png"
                                                               : "P7_Panel_Tool_3_Use_2.png");
    }

    const auto isOpen = [this](int first, int last) {
        return std::any_of(sweatLeft.begin() + first, sweatLeft.begin() + last + 1,
                           [](int left) { return left > wiped; });
    };
    const auto clear = [this](int first, int last, int burstAt) {
        sweatLeft[first] = groupCleared;
        for (int i = first; i <= last; ++i) sweatDrops[i]->setVisible(false);
        bursts->toolBurst(seen(sweatDrops[burstAt]), 0, 0.2f);
    };
    const bool openA = isOpen(0, 2), openB = isOpen(3, 4);
    if (!openB && sweatLeft[3] > groupCleared) clear(3, 4, 4);
    if (!openA && sweatLeft[0] > groupCleared) clear(0, 2, 0);
    if (openA || openB) return;

    boyHappy();
    carrier.letWork();
    sweatLeft.fill(200);
    if (completeTask(towel)) ToolDone();
    showHomeButton(true);
    after(0, &Phase7::putToolDown);
}

// Each cloud takes thirty-three sprays.
void Phase7::spray() {
    for (int i = 0; i < std::ssize(smellClouds); ++i) {
        Sprite* cloud = smellClouds[i];
        if (smellLeft[i] <= smellGone || !carrier.isTipOn(inScene(cloud))) continue;

        playRubSFX("Deo rub.mp3");
        setIndication(HintStep::none);
        smellLeft[i] -= 5;
        if (smellLeft[i] >= sprayedAway) continue;

        smellLeft[i] = smellGone;
        cloud->run(sequence(fadeOut(1), hide()));
        bursts->toolBurst(seen(cloud), 0, 0.2f);
    }
    if (std::ranges::any_of(smellLeft, [](int left) { return left > smellGone; })) return;

    boyHappy();
    playSound("wow that smell so good.mp3");
    ready[deodorant] = false;
    carrier.icon(deodorant)->setPicture("P7_Panel_Tool_4_1.png");
    smellLeft.fill(200);
    carrier.letWork();
    if (completeTask(deodorant)) ToolDone();
    showHomeButton(true);
    putToolDown();
}

void Phase7::feed() {
    setIndication(HintStep::none);
    carrier.letWork();
    if (completeTask(sandwich)) after(2, &Phase7::ToolDone);
    showHomeButton(true);
    carrier.holdForWork(5);
    ready[sandwich] = false;
    carrier.icon(sandwich)->setPicture("P7_Panel_Tool_5_1.png");

    constexpr Vec2 bite{450, 389};
    Sprite* food = carrier.twin(sandwich);
    food->setPosition(bite);
    food->run(sequence(
        together(frames(0.65f, numbered("P7_Panel_Tool_5_Use_%d.png", 1, 3)), scaleTo(2, 0.5f), moveTo(2, bite)),
        [this] {
            if (!allTasksDone()) playSound("thank you.mp3");  // the ending has its own words
        },
        [this] { putToolDown(); }));
    playBoyAnimation("Eating");
    playSFX("Man 1 to 10_Eating.mp3");
    eartingParticle();
    every(0.5f, &Phase7::eartingParticle, 2);
    after(2, &Phase7::boyHappy);
    bursts->toolBurst(bite, 2.1f, 0.4f);
}

void Phase7::eartingParticle() {
    AddParticle(this, "EatingParticle.plist", lips, 9, {.removeOnFinish = true})->setScale(1.5f);
}

void Phase7::toolDropped(int tool) {
    ZoomOut();
    carrier.sendHome(tool);
    ViewComplete();
}

Vec2 Phase7::inScene(const Node* onFace) const { return background->fromScreen(plush->toScreen(onFace->position())); }
Vec2 Phase7::seen(const Node* onFace) const { return fromScreen(plush->toScreen(onFace->position())); }

void Phase7::playSFX(std::string_view file) {
    if (!childByTag(PopupTag)) playEffect(file);
}
