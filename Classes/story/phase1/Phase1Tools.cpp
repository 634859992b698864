/*
 * Decides what a touch does with the five tools, from picking one up to putting it away. The
 * fragrance and the breakfast have to be prepared in a popup first: isDeoDone and isFoodDone tell
 * touchTool whether that has happened, and are cleared once the tool has been used on him. The
 * other tools go straight to the carrier. While a tool moves, its tip is tested against the clouds
 * or against targets(), which names the method that starts its task.
 */
#include "shell/HintAnimation.h"
#include "story/phase1/MakeBreakfast_Popup.h"
#include "story/phase1/Phase1.h"
#include "story/popups/Deo_Popup.h"

#include <algorithm>

namespace {

struct ToolUse {
    const char* voice;
    Vec2 anchor;  // of its twin
    Vec2 zoomPoint;
    float zoom;
    Vec2 fromFinger;  // where it is carried, on a small screen
    // The square that must cover the target, measured from the finger in the room's space. It is wide enough to
    // hit both with the finger, as the hints show, and with the tool, which is carried a little way off.
    Vec2 probeOffset = {};
    float probeSide = 110;
};

constexpr Vec2 middle{0.5f, 0.5f};
// The rows stand in the order of Phase1::Tool, which indexes them here and in touchTool. An empty
// voice means that nothing is said when the tool is touched.
constexpr std::array<ToolUse, StoryPhase::toolCount> toolUses{{
    {"help me with the fragrance.mp3", middle, {257, 602}, 1.2f, {0, 40}, {0, 50}},
    {"help me groom my hair.mp3", middle, {257, 909}, 1.3f, {0, 80}},
    {"its time to dress up.mp3", middle, {251, 576}, 1.2f, {0, 40}},
    {"", middle, {258, 0}, 1.3f, {0, 40}},  // about any lower point, the floor would lift off the screen's edge
    {"", {1, 1}, {261, 807}, 1.5f, {-40, 20}, {-50, 0}, 120},
}};

constexpr Vec2 spoonRest{722, 255};
constexpr Vec2 aboveFinger{0, 40};
constexpr int RubSoundTag = 1, opacityPerRub = 10;

}  // namespace

void Phase1::gripTools() {
    ToolCarrier::Manner manner;
    for (int tool = 0; tool < toolCount; ++tool) {
        const ToolUse& use = toolUses[tool];
        // The row's own distance from the finger counts on small screens; elsewhere each tool
        // rides 40 above it. The spoon is the one that leaves its icon on the panel.
        manner.grips[tool] = {.anchor = use.anchor,
                              .twin = isSmallScreen() ? use.fromFinger : aboveFinger,
                              .tip = use.probeOffset,
                              .tipSize = Vec2{use.probeSide},
                              .staysOnPanel = tool == breakfast};
    }
    carrier.setManner(manner);
}

// The fragrance has none: its targets are the clouds.
std::array<Phase1::Target, 4> Phase1::targets() {
    return {{
        {comb, {257, 909 - 2 * I5_Height}, &Phase1::combHair},
        {outfit, {251, 576}, &Phase1::openWardrobe},
        {shoes, {258, 165}, &Phase1::offerShoes},
        {breakfast, {260, 804 - 1.5f * I5_Height}, &Phase1::feed},
    }};
}

std::optional<Phase1::Target> Phase1::targetOf(Tool tool) {
    // targets() builds a new array on each call, so it is kept in a local while found points into
    // it, and the match is returned as a copy.
    const auto all = targets();
    const auto found = std::ranges::find(all, tool, &Target::tool);
    if (found == all.end()) return {};
    return *found;
}

// Between the hairstyle popup and the comb's return there is a short wait, scheduled by Change.
// The hold called combing starts only when HairProcessStep1 runs, so the wait itself has to count
// as occupied or another tool could be taken in it.
bool Phase1::isOccupied() const { return ToolPhase::isOccupied() || isPending(&Phase1::HairProcessStep1); }

void Phase1::onTouchesBegan(const Touch& touch) {
    // This stands before the isOccupied check, so his eyes turn to the touch even when the tools
    // do not respond.
    if (!isDressing) gaze.eye_Rotation_Begin(touch.onScreen, 2);
    if (isOccupied() || pressCheckPanel(touch.at)) return;

    if (isDressing) touchWardrobe(touch.at);
    else touchToolPanel(touch.at);
}

void Phase1::onTouchesEnded(const Touch& touch) {
    trace("{}", tracedPoint(touch.at, Digits::whole));
    ToolPhase::onTouchesEnded(touch);
}

void Phase1::touchTool(int tool, Vec2 finger) {
    // toolDropped may have scheduled a hint for a second later; it must not appear over a tool
    // that is in hand again.
    cancel(&Phase1::PlayHint);
    hint->HideHint();
    actor->SpecificAnimation("Idle_Right");

    const bool needsBreakfast = tool == breakfast && !isFoodDone;
    const char* voice = needsBreakfast ? "a healthy breakfast makes your day.mp3" : toolUses[tool].voice;
    if (*voice) interruptWith(voice);
    Tap_Sound();

    if (needsBreakfast) prepareInPopup(tool, {makePopup<MakeBreakfast_Popup>, carrier.home(tool)});
    else if (tool == fragrance && !isDeoDone) prepareInPopup(tool, {makePopup<Deo_Popup>, carrier.home(tool)});
    else carrier.take(tool, finger);
}

void Phase1::toolPicked(int tool) {
    ZoomIn(toolUses[tool].zoomPoint, toolUses[tool].zoom);

    // The fragrance has no entry in hintArrows, so its pointer is null and must not be used here.
    if (tool == fragrance) DeoPutHint();
    else hintArrows[tool]->setOpacity(255);

    // Of the breakfast only the spoon is taken; the bowl stays.
    if (tool == breakfast) spoonMilk->setOpacity(255);
}

void Phase1::toolMoved(int tool, const Touch&) {
    if (tool == fragrance) return rubClouds(carrier.tip());
    if (carrier.useTargetUnderTip(*this, tool, targets())) gaze.eye_Rotation_End();
}

// Now and then he minds.
void Phase1::toolReleased(int) {
    // Of seven equally likely numbers one makes him sad and one nervous; the other five leave him
    // as he is.
    const int luck = randomBelow(7);
    if (luck == 0) SadAnimation();
    if (luck == 1) NervousAnimation();
    for (const Cloud& cloud : smellClouds) cloud.arrow->setOpacity(0);
}

void Phase1::toolDropped(int tool) {
    stopActions(RubSoundTag);
    ZoomOut();
    // These two can be dropped unused and still be ready. PlayHint looks at their flags when it
    // runs, so it shows nothing for a tool that has been used by then.
    if (tool == fragrance || tool == breakfast) after(1, &Phase1::PlayHint);

    Sprite* twin = carrier.twin(tool);
    twin->setScale(1);
    // A spoon that has not fed him yet goes to its resting place, to be taken again. Once feed has
    // cleared isFoodDone it goes home like the other tools.
    if (tool != breakfast || !isFoodDone) return carrier.sendHome(tool);

    twin->run(sequence(moveTo(0.5f, carrier.home(breakfast)), place(spoonRest)));
    // The wait matches the spoon's move, so the milk vanishes just as the spoon arrives.
    spoonMilk->run(sequence(wait(0.5f), fadeOut(0)));
}

void Phase1::finishTask(Tool task) {
    completeTask(task);
    ViewDone();
}

void Phase1::PlayHint() {
    if (isDeoDone) hint->OneWayHintAnimation(1, carrier.home(fragrance), {247, 660}, 2);
    if (isFoodDone) hint->OneWayHintAnimation(1, carrier.home(breakfast), {257, 795 - 2 * I5_Height}, 2);
}

// The fragrance

void Phase1::openFragrance() {
    carrier.icon(fragrance)->setPicture("P1_DeoOpen.png");
    if (!toolDone[fragrance]) return;

    // He smells fine by now, so for another go the clouds are there to be rubbed but not to be seen.
    for (Cloud& cloud : smellClouds) {
        cloud.isClean = false;
        // Opacity is what rub counts down, so it has to be full again for another go; the zero
        // scale is what keeps the cloud unseen.
        cloud.sprite->setOpacity(255);
        cloud.sprite->setScale(0);
    }
}

void Phase1::DeoPutHint() {
    // The four moves add up to nothing, so the arrow closes its circle in 1.6 seconds and the
    // second lap starts at the same point.
    const Action circle =
        sequence(moveBy(0.4f, {-20, 50}), moveBy(0.4f, {20, 20}), moveBy(0.4f, {20, -20}), moveBy(0.4f, {-20, -50}));
    for (const Cloud& cloud : smellClouds) {
        if (cloud.isClean) continue;

        // An earlier circle may still be running, and its moves would add to the new ones.
        cloud.arrow->stopAllActions();
        cloud.arrow->setOpacity(255);
        cloud.arrow->setPosition(cloud.target + Vec2{20, 0});
        cloud.arrow->run(sequence(repeat(2, circle), fadeTo(0.2f, 0)));
    }
}

void Phase1::rubClouds(const Rect& toolProbe) {
    for (Cloud& cloud : smellClouds)
        if (!cloud.isClean && toolProbe.contains(cloud.target)) rub(cloud);
    if (!std::ranges::all_of(smellClouds, &Cloud::isClean)) return;

    // With the flag cleared, the next touch on the fragrance opens its popup again.
    isDeoDone = false;
    carrier.icon(fragrance)->setPicture("P1_PTool1.png");
    gaze.eye_Rotation_End();
    HappyAnimation();
    putToolDown();
    finishTask(fragrance);
}

// Every move over a cloud thins it, however short.
void Phase1::rub(Cloud& cloud) {
    // Rubs come with every move, so the tag keeps the sound from starting again while it plays.
    // toolDropped stops it by the same tag.
    if (!runsAction(RubSoundTag)) run(SoundAction("Deo rub.mp3", 0.7f), RubSoundTag);
    actor->SpecificAnimation("Idle_Down");
    cloud.arrow->stopAllActions();
    cloud.arrow->setOpacity(0);

    // The test comes before the subtraction: from 255, 25 rubs leave 5, and the 26th finds no more
    // than 10 left and marks the cloud clean.
    cloud.isClean = cloud.sprite->opacity() <= opacityPerRub;
    cloud.sprite->setOpacity(cloud.sprite->opacity() - opacityPerRub);
    if (cloud.isClean) bursts->toolBurst(cloud.burst, 0.2f, 0.3f);
}

// The breakfast

void Phase1::laySpoon() {
    carrier.twin(breakfast)->setPosition(spoonRest + Vec2{1, 10});
    carrier.twin(breakfast)->setScale(0.8f);
    spoonMilk->setOpacity(0);
    run(sequence(wait(1.5f), SoundAction("can i have my breakfast now.mp3", 5)));
}

void Phase1::feed() {
    // Clearing this makes toolDropped send the spoon home and touchTool ask for a new breakfast.
    isFoodDone = false;
    carrier.holdInput(3);
    setToWork(2.3f);

    carrier.twin(breakfast)->setRotation(-20);
    carrier.twin(breakfast)->run(moveTo(0.2f, {321, 849 - 1.6f * I5_Height}));
    spoonMilk->run(fadeTo(1.5f, 0));
    bursts->toolBurst({253, 671 - 2 * I5_Height}, 2, 0.5f);

    actor->SpecificChange();
    actor->SpecificAnimation("Eating");
    playEffect("Man 1 to 10_Eating.mp3");
    finishTask(breakfast);
}
