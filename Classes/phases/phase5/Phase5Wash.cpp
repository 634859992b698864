/*
 * Washes her face with soap and then a scrubber, and clears patches of her skin with a sponge.
 * Soap and scrubber share one tool slot and one counter: the soap rubs it down to 0, the tool is
 * swapped, and the scrubber rubs it up again. A rub is counted for each lather place under the
 * tool, and the bubbles and the dirt follow the counter. The sponge works on the opacity of the
 * patches instead. Both tasks are rewarded in the same way, and both tools can be used again
 * afterwards.
 */
#include "phases/phase5/Phase5.h"

#include <algorithm>

// Where lather grows. Each that the tool covers counts as a rub on every move, so a larger tool washes faster.
constexpr std::array<Vec2, 45> bubblePlaces{{
    {328, 502}, {330, 475}, {344, 439}, {361, 402}, {382, 372}, {413, 344}, {441, 335}, {466, 329}, {498, 338},
    {533, 357}, {555, 392}, {570, 429}, {587, 461}, {599, 496}, {367, 478}, {407, 482}, {441, 488}, {465, 488},
    {500, 490}, {535, 490}, {568, 483}, {551, 445}, {511, 457}, {474, 455}, {432, 452}, {380, 456}, {371, 437},
    {399, 424}, {453, 434}, {503, 430}, {527, 423}, {460, 540}, {470, 584}, {510, 601}, {553, 613}, {604, 604},
    {578, 646}, {535, 644}, {489, 647}, {452, 661}, {412, 690}, {403, 654}, {381, 620}, {419, 606}, {447, 636},
}};

constexpr std::array<Vec2, 4> patchPlaces{{{470, 623}, {462, 511}, {363, 497}, {565, 497}}};
// Each lather fades the dust a little, never quite away; each move of the sponge fades a patch, gone below the least.
constexpr int dustStroke = 1, dustLeast = 5;
// A patch at 255 still shows at 30 after 45 strokes; the 46th would leave 25, which is below the
// limit, so it vanishes.
constexpr int spongeStroke = 5, spongedBelow = 30;

void Phase5::createDirt() {
    faceDust = addMark("P5_faceDust.png", {472, 505});
    for (Vec2 place : bubblePlaces)
        soapBubbles.push_back(AddParticle(background, "BubbleParticle.plist", place, 6, {.stopped = true}));
    for (size_t i = 0; i < skinPatch.size(); ++i)
        skinPatch[i] = addMark(format("P5_skin_{}.png", i + 1), patchPlaces[i]);
}

void Phase5::pickUpSoap() {
    carrier.icon(soap)->setOpacity(0);
    // After the wash is done the tool can still be used, but without hint or voice.
    if (toolDone[soap]) return;

    constexpr Vec2 chin{462, 397};
    pointAt(0, chin,
            forever(sequence(moveTo(0.5f, {379, 616}), moveTo(0.5f, {460, 701}), moveTo(0.5f, {578, 612}),
                             moveTo(0.5f, chin))));
    if (!hasScrubber) playSound("apply some soap.mp3");
}

int Phase5::bubblesUnderSoap() const {
    // The scrubber sits in the soap's slot, so this counts for it too.
    const Rect tool = carrier.twin(soap)->box();
    return int(std::ranges::count_if(bubblePlaces, [&](Vec2 at) {
        return tool.intersects(Rect::centredOn(at, {20, 20}));
    }));
}

void Phase5::soapFace() {
    // The swap comes with the first move after the counter has reached 0, not with the rub that
    // brought it there.
    if (rubCounter == 0) return swapSoapForScrubber();

    for (int rubs = bubblesUnderSoap(); rubs > 0 && rubCounter > 0; --rubs) lather();
}

void Phase5::lather() {
    hints.clear();
    playRubSFX("Soap rub.mp3");
    setOtherToolsOpacity(opacity::dimmed);  // a wash that has begun must be finished first
    faceDust->setOpacity(std::max(dustLeast, faceDust->opacity() - dustStroke));

    // The counter falls by ones and so cannot miss 349. The jump to 340 and the cut below 30
    // shorten the way: 651 rubs to the bubbles and 311 more to 0, 962 in all.
    if (--rubCounter == 349) {
        for (Particles* bubble : soapBubbles) bubble->restart();
        rubCounter = 340;
    }
    // The empty timer keeps the dirt to one burst in 1.5 seconds.
    if (rubCounter < 335 && !isPending("dirt")) {
        after(1.5f, "dirt", [] {});
        AddParticle(background, "P2_TowelDirt.plist", {465.87f, 562.92f}, 2, {.removeOnFinish = true})->emission.life =
            0.5f;
    }
    if (rubCounter < 30) rubCounter = 0;
}

void Phase5::setOtherToolsOpacity(int opacity) {
    for (Tool other : {sponge, tweezers, wax, magnifyingGlass}) carrier.icon(other)->setOpacity(opacity);
    carrier.twin(wax)->setOpacity(opacity);  // the jar on the panel
}

void Phase5::swapSoapForScrubber() {
    faceDust->setOpacity(0);
    bursts->toolBurst(faceDust->position(), 0, 0.7f);
    putToolDown();
    HoldTouchOff(1.5f, scrubberHold);

    // It stays set, so from now on this slot scrubs, and soapFace() is not called again.
    hasScrubber = true;
    carrier.icon(soap)->setPicture("P5_PanelTool_1_2.png");
    carrier.icon(soap)->run(forever(sequence(rotateBy(0.3f, 5), rotateBy(0.3f, -5))));
    carrier.twin(soap)->run(ImageChange("P5_UseTool_1_2.png", 1));
}

void Phase5::scrubFace() {
    if (rubCounter == rubsToWash) return finishWash();

    for (int rubs = bubblesUnderSoap(); rubs > 0 && rubCounter < rubsToWash; --rubs) {
        hints.clear();
        if (!toolDone[soap]) playRubSFX("Scrubber.mp3");
        // The same way up: 921 rubs stop the bubbles, the counter jumps to 930, and 61 more carry
        // it past 990, 982 in all.
        if (++rubCounter == 921) {
            for (Particles* bubble : soapBubbles) bubble->stop();
            rubCounter = 930;
        }
        if (rubCounter > 990) rubCounter = rubsToWash;
    }
}

void Phase5::finishWash() {
    // Starting again from 0 lets her be scrubbed once more.
    rubCounter = 0;
    // This must come before the task is completed below, because it has to see whether this is the
    // first wash. On later ones the other tools were not dimmed.
    if (!toolDone[soap]) setOtherToolsOpacity(opacity::lit);
    rewardClean(soap);

    // The icon has been rocking since the swap and may be stopped at a slant, so it is set
    // straight.
    carrier.icon(soap)->stopAllActions();
    carrier.icon(soap)->setRotation(0);
    carrier.icon(soap)->setScale(1);
    putToolDown();
}

void Phase5::pickUpSponge() {
    // The four steps add up to nothing, so the hand does not drift however long it dabs.
    const Action dab = forever(
        sequence(moveBy(0.4f, {-5, 30}), moveBy(0.4f, {5, 10}), moveBy(0.4f, {5, -10}), moveBy(0.4f, {-5, -30})));
    for (size_t i = 0; i < skinPatch.size(); ++i)
        if (!isGone(*skinPatch[i])) pointAt(int(i), skinPatch[i]->position() - Vec2{0, 20}, dab);
    playSound("this will make my face younger.mp3");
}

void Phase5::spongeFace() {
    for (Sprite* patch : skinPatch) {
        // One move can rub several patches, each by its own box.
        if (isGone(*patch) || !patch->box().intersects(carrier.twin(sponge)->box())) continue;

        hints.clear();
        playRubSFX("sponge rub.mp3");
        const int left = patch->opacity() - spongeStroke;
        patch->setOpacity(left < spongedBelow ? opacity::gone : left);
    }
    if (!allGone(skinPatch)) return;

    rewardClean(sponge);
    // Unseen, they can be sponged again.
    for (Sprite* patch : skinPatch) {
        patch->setVisible(false);
        // With full opacity they no longer count as gone, which is what lets spongeFace() work on
        // them again.
        patch->setOpacity(255);
    }
    putToolDown();
}

void Phase5::rewardClean(Tool task) {
    // For a task that was already done there is no second reward.
    if (!completeTask(task)) return;

    ToolDone();
    bursts->toolBurst(faceDust->position(), 0, 0.7f);
}
