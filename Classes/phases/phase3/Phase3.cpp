/*
 * Runs a level in which tools are dragged from a side panel onto a cake. A press goes to the first
 * taker among the complete button, an active topping, the checklist, and then the decoration panel
 * or the tools, as decorMode decides. While a tool is carried, toolMoved looks for a target under
 * its tip, and drop remembers that target in lastTarget and starts the task that belongs to it.
 * Each task reports back through finishTask, some of them much later from a popup, and the
 * complete button is lit once all are done.
 */
#include "phases/phase3/Phase3.h"

constexpr PhaseValues cakeValues{
    .number = 3,
    .startLock = 4,
    .backKeyLock = 2,
    .backdrop = "PopUp_Bg.png",
    .z = {.bursts = 100000, .backdrop = 100000, .popup = 100000, .checklist = 100000},
    .ending = {.voice = "wow the cake is ready i am sure this cake will make the night memorable.mp3",
               .burst = 0.2f,
               .overlay = 6,
               .map = 7},
};

// These run from the top tier down, and the index is the one that targets carry as their tier. The
// top tier's fruit place is left empty because createCake makes no fruit sprite for it.
constexpr struct {
    Vec2 sponge, cream, fruit;
} tierPlaces[tierCount]{
    {{311, 728}, {307, 705}, {}},
    {{312, 629}, {307, 605}, {305, 664}},
    {{316, 510}, {307, 480}, {304, 545}},
    {{322, 367}, {307, 361}, {303, 416}},
};

Phase3::Phase3() : StoryPhase(cakeValues) {}

void Phase3::createContent() {
    createRoom();
    createCake();
    createColouring();
    createTop();
    createArrows();
    Create_Side_Panel();
    fruitPopups = createTopping(ToppingPopups::fruit, fruitTask);
    creamPopups = createTopping(ToppingPopups::cream, creamTask);

    completeButton = createSprite(this, "Common_Complete.png", {150, 200}, 10000);
    // onTouchesBegan asks isLit before it lets this button take a press, so it stays out of the
    // way until View_Complete raises its opacity.
    completeButton->setOpacity(0);
    completeButton->run(forever(pulse(0.5f, 1.05f)));
}

void Phase3::createRoom() {
    background = createBackground(this, "view6_bg-window-out-side.png");
    AddParticle(background, "SkyParticle.plist", {screenCentre.x, designSize.y + 800});

    // The background shows the whole room, so these stay out of sight.
    createSprite(this, "view6_bg-ipad.png", screenCentre + Vec2{2500, 0});
    createSprite(this, "view6_curtain-left.png", {1318, 634 + 6 * I5_Height});
    createSprite(this, "view6_curtain-right.png", {1847, 634 + 6 * I5_Height});

    createSprite(this, "view6_table.png", {381, 166});
    createSprite(this, "view6_cake-stand.png", {327, 301});
}

void Phase3::createCake() {
    for (int tier = 0; tier < tierCount; ++tier) {
        const auto& place = tierPlaces[tier];
        // Higher tiers are drawn over lower ones: with four tiers the z runs 3, 2, 1, 0 from the
        // top down. Cream at 6 and fruit at 8 stay above them all, and also above the canvas at 5
        // that the colouring wipes away.
        cakeTiers[tier] = createSprite(this, format("view6_cake0{}.png", tier + 1), place.sponge, tierCount - 1 - tier);
        creamLayers[tier] = createSprite(this, "", place.cream, 6);
        creamLayers[tier]->setOpacity(0);
        // fruitLayers[0] stays null, so no fruit target may name tier 0.
        if (tier == 0) continue;

        fruitLayers[tier] = createSprite(this, "", place.fruit, 8);
        fruitLayers[tier]->setOpacity(0);
    }
}

// Arrow i belongs to cakeTargets[i], the same index that targetDone uses.
void Phase3::createArrows() {
    for (size_t i = 0; i < cakeTargets.size(); ++i) {
        hintArrows[i] = createSprite(this, "Common_Arrow.png", cakeTargets[i].arrow, 40);
        hintArrows[i]->setRotation(50);
        hintArrows[i]->run(bob(0.5f, {30, 0}));
    }
    showArrows();
}

// Each tool has an icon on the panel and a twin on this layer, which can travel over the cake. The
// tool's index doubles as its CakeTask, since toolMoved compares the two, so cakeTools has to keep
// that order.
void Phase3::Create_Side_Panel() {
    sidePanel = add(create<Layer>(), 1);
    sidePanel->setX(panelAway);
    createSprite(sidePanel, "Common_Panel1.png", {70, 512});
    for (int i = 0; i < toolCount; ++i) {
        createSprite(sidePanel, "view3_prgbutton.png", cakeTools[i].slot);
        carrier.setIcon(i, createSprite(sidePanel, format("view6_toolitem{}.png", i + 1), cakeTools[i].slot),
                        cakeTools[i].slot);
        carrier.setTwin(i, createSprite(this, cakeTools[i].twin, offScreen, 100));
    }
    gripTools();
}

// A tool rides above the finger, and its reach is measured from the finger, on this layer. A tool that comes home waits
// off the panel until it is back in its slot, and nothing holds input while it does.
void Phase3::gripTools() {
    ToolCarrier::Manner manner{.tipSpace = this, .hold = ToolCarrier::Hold::none, .icon = ToolCarrier::Icon::leaves};
    for (int i = 0; i < toolCount; ++i) {
        const Rect& reach = cakeTools[i].reach;
        manner.grips[i] = {.twin = aboveFinger, .tip = reach.centre(), .tipSize = reach.size()};
    }
    carrier.setManner(manner);
}

void Phase3::ViewEntry() {
    checkPanel->run(sequence(wait(1.5f), moveTo(0.4f, values.checkPanelHome)));
    sidePanel->run(together(SoundAction("Panel Entry.mp3", 0.42f), moveTo(1, {panelX, 0})));
}

void Phase3::onTouchesBegan(const Touch& touch) {
    // A tool picked up just before the mixing popup opens would never hear its release.
    if (isCovered() || isPending(&Phase3::openColorPopup)) return;

    if (isLit(*completeButton) && completeButton->contains(touch.at)) return pressComplete();
    // An active topping takes every press that gets this far, so neither the checklist nor the
    // tools answer until it has gone.
    if (ToppingPopups* topping = activeTopping()) return topping->press(touch.onScreen);

    if (checkPanel->contains(touch.at)) {
        Tap_Sound();
        openChecklist(values.checkPanelHome, false);
    } else if (decorMode) {
        pressDecorPanel(touch.at);
    } else {
        pressTool(touch.at);
    }
}

void Phase3::onTouchesMoved(const Touch& touch) {
    if (isCovered()) return;

    if (ToppingPopups* topping = activeTopping()) {
        showHomeButton(false);
        topping->drag(touch.at);
    } else {
        carrier.move(touch);
    }
}

void Phase3::onTouchesEnded(const Touch& touch) {
    if (isCovered()) return;
    trace("{}", tracedPoint(touch.at, Digits::padded));
    if (ToppingPopups* topping = activeTopping()) return topping->release();

    showHomeButton(true);
    carrier.release();
}

// One call closes one thing: an active topping is closed here, and the base class is asked only
// when there is none.
bool Phase3::dismissPopup() {
    showHomeButton(true);
    if (ToppingPopups* topping = activeTopping()) {
        topping->close(0.5f);  // whichever kind it is
        return true;
    }
    isSparyDone = false;  // a mix may be finished, but it goes with its popup
    return StoryPhase::dismissPopup();
}

// Icons are placed on the panel, so the point is first made relative to it: with the panel at
// {620, 0}, a touch at {690, 512} becomes {70, 512}. An icon that is still busy can't be taken.
void Phase3::pressTool(Vec2 point) {
    const auto tool = carrier.iconAt(point - sidePanel->position());
    if (tool && !carrier.icon(*tool)->isBusy()) carrier.take(*tool, point + aboveFinger);
}

void Phase3::toolPicked(int tool) {
    Tap_Sound();
    if (*cakeTools[tool].voice) playSound(cakeTools[tool].voice);
    showArrows();

    Sprite* twin = carrier.twin(tool);
    twin->stopAllActions();  // it may not have finished its last turn
    // hopAndVanish and pourOver both leave the twin at scale 0, and pourOver leaves it tilted as
    // well, so both are undone before it is carried again.
    twin->setScale(1);
    twin->setRotation(0);
}

// The tool lands as soon as its tip touches a target of its own task, without waiting for the
// finger to lift. A target covers its corner plus the tool's reach: a reach of 100 by 80 at corner
// {300, 600} would span x 300 to 400 and y 600 to 680. The return ends the search, so that one
// tool can't land twice.
void Phase3::toolMoved(int tool, const Touch&) {
    const Vec2 reach = cakeTools[tool].reach.size();
    for (const CakeTarget& target : cakeTargets)
        if (target.task == tool && carrier.tip().intersects({target.corner.x, target.corner.y, reach.x, reach.y}))
            return drop(target);
}

void Phase3::drop(const CakeTarget& target) {
    // Kept for the popups, whose answers arrive later and don't say which target they were for.
    lastTarget = &target;
    putToolDown();
    carrier.returnIcon(target.task, target.task == topperTask ? 0 : 0.2f);

    switch (target.task) {
        case colourTask: return dropColour(target);
        case fruitTask:
        case creamTask: return dropTopping(target);
        case decorTask: return dropDecor(target);
        case topperTask: return dropTopper(target);
    }
}

void Phase3::toolReleased(int tool) {
    playEffect("Tap Button (2nd panel).mp3");
    carrier.twin(tool)->setPosition(offScreen);
    carrier.returnIcon(tool, 0);
}

void Phase3::toolDropped(int) { showArrows(); }

// A target that is done loses its arrow, but still takes its tool.
void Phase3::showArrows() {
    for (size_t i = 0; i < cakeTargets.size(); ++i)
        hintArrows[i]->setVisible(cakeTargets[i].task == carrier.held() && !targetDone[i]);
}

// The index comes from the target's address, so the reference must point into cakeTargets itself.
// A copy would give a meaningless index.
void Phase3::markDone(const CakeTarget& target) { targetDone[&target - cakeTargets.data()] = true; }

static Action landing(const CakeTarget& target, Action meanwhile) {
    return together(SoundAction("Tap Button (2nd panel).mp3", 0.26f), jumpTo(0.5f, target.corner, target.jumpHeight),
                    std::move(meanwhile));
}

static Action vanishing() { return sequence(scaleTo(0.1f, 0), place(offScreen)); }

void Phase3::hopAndVanish(const CakeTarget& target) {
    carrier.twin(target.task)->run(sequence(landing(target, scaleTo(0.5f, 0.3f)), vanishing()));
}

// The tool tips over and sways along the tier.
void Phase3::pourOver(const CakeTarget& target, Action sound) {
    // The sway takes 1.5 s and goes 50 left, then 100 right, so the tool vanishes 50 to the right
    // of where it landed.
    const Action sway = sequence(moveBy(0.5f, {-50, 0}), moveBy(1, {100, 0}));
    carrier.twin(target.task)
        ->run(sequence(landing(target, rotateBy(0.5f, -40)), together(std::move(sound), sway), vanishing()));
}

void Phase3::appreciation_Sound() { maybePraise(5, {"hm nice job.mp3", "well done.mp3"}); }

void Phase3::finishTask(CakeTask task) {
    if (completeTask(task)) ToolDone();
    after(0.2f, &Phase3::View_Complete);
}

void Phase3::View_Complete() {
    // This is asked after every finished task, so the order in which they are done doesn't matter.
    if (!allTasksDone()) return;

    checkPanel->setPosition(offScreen);
    completeButton->setOpacity(255);
    bursts->toolBurst(screenCentre, 0, 1);
}

void Phase3::pressComplete() {
    completeButton->setOpacity(opacity::used);
    startEnding();
}

void Phase3::Tap_Effect(Node* node) {
    // A whole sequence counts as one action, so a second tap during the bounce is ignored. In
    // other cases the node is stopped and put back to scale 1, or the bounce would start from a
    // half-changed size.
    if (node->runningActions() == 1) return;

    Tap_Sound();
    node->stopAllActions();
    node->setScale(1);
    node->run(sequence(scaleTo(0.15f, 1.2f), pulse(0.1f, 0.9f)));
}
