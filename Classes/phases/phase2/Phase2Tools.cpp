#include "phases/phase2/Phase2.h"

#include "story/PagedPanel.h"

#include <algorithm>

namespace {

struct ToolManner {
    const char* voice;
    bool zooms;
    // The working end, from the finger, in the bench's own points, and its size as a share of a panel's icon.
    Vec2 probeOffset;
    float probeScale;
};

constexpr ToolManner manners[] = {
    {"need to clean it.mp3", true, {0, 60}, 1},
    {"use it carefully.mp3", true, {-20, 80}, 0.3f},
    {"don't let it effect your eyes.mp3", true, {40, 100}, 0.3f},
    {"lets leave a unique impression.mp3", false, {0, 0}, 1},
    {"lets add some shine to the ring.mp3", false, {40, 210}, 0.5f},
};

constexpr Vec2 zoomPoint{476.85f, 467.07f}, sprayTarget{472.85f, 604.85f};

Action wiggle() {
    return forever(
        sequence(moveBy(0.3f, {-5, 15}), moveBy(0.3f, {5, 5}), moveBy(0.3f, {5, -5}), moveBy(0.3f, {-5, -15})));
}

}  // namespace

void Phase2::createInjuries() {
    injuries = {
        {towel, {331.09f, 457.09f}, {261, 446}},
        {towel, {348.06f, 543.95f}, {292, 590}},
        {towel, {466.86f, 604.85f}, {461, 671}},
        {towel, {601.64f, 555.93f}, {664, 604}},
        {hammer, {424.93f, 604.85f}, {399, 671}, {429.92f, 557.92f}},
        {hammer, {340.07f, 512}, {273, 532}, {306.13f, 416.15f}},
        {hammer, {613.62f, 519.99f}, {684, 543}, {707.47f, 435.12f}},
        {torch, {367.03f, 573.9f}, {321, 626}, {229.25f, 475.06f}, {266.19f, 483.05f}},
        {torch, {626.6f, 468.07f}, {703, 467}, {630.59f, 337.29f}, {648.57f, 297.35f}},
        {torch, {542.74f, 599.86f}, {573, 666}, {496.81f, 500.02f}, {520.77f, 529.97f}},
        {torch, {331.09f, 491.03f}, {261, 507}, {177.34f, 348.27f}, {210.28f, 361.25f}},
    };
    for (int number = 1; Injury & injury : injuries)
        injury.sprite =
            createSprite(background, format("p2_injury_{}.png", number++), injury.place + waitingAt(Side::right));
}

// Input is held by the scene's own lock. A tool stands on the finger, and so comes home onto the foot of its icon.
void Phase2::gripTools() {
    const Vec2 icon = pictureSize("p2_Panel_4.png");
    ToolCarrier::Manner manner{.hold = ToolCarrier::Hold::phaseLock, .landsAsHeld = true};
    for (int i = 0; i < toolCount; ++i)
        manner.grips[i] = {.anchor = {0.5f, 0}, .tip = manners[i].probeOffset, .tipSize = icon * manners[i].probeScale};
    manner.grips[ringToolSlot].anchor = {0.5f, 0};
    carrier.setManner(manner);
}

// A tool that has done its work can still be picked up.
void Phase2::toolPicked(int picked) {
    if (picked == ringToolSlot) return pickRingTool();

    const Tool tool = Tool(picked);
    Tap_Sound();
    if (manners[tool].zooms) ZoomIn(zoomPoint, 1.5f);
    setIndication(tool);
    if (tool != torch || randomBelow(2) == 0) playSound(manners[tool].voice);
}

void Phase2::setIndication(Tool tool) {
    hints.clear();
    if (tool == stone) hints.pointAt(0, {473, 281}, arrowLean, arrowBob());
    if (tool == spray) hints.pointAt(0, {478, 602}, arrowLean, arrowBob());

    for (int arrow = 0; const Injury& injury : injuries) {
        if (injury.tool != tool || injury.mended) continue;
        // They come when the zoom has settled.
        hints.pointAt(arrow++, offScreen, arrowLean, tool == towel ? wiggle() : arrowBob())
            ->run(sequence(wait(0.2f), place(injury.arrow)));
    }
}

// The stone and the spray each have one place on the ring; the other tools mend its injuries.
void Phase2::toolMoved(int tool, const Touch&) {
    static constexpr std::array<ToolTarget<Phase2>, 2> targets{
        {{stone, stonePlace, &Phase2::setStone}, {spray, sprayTarget, &Phase2::polish}}};
    if (tool == ringToolSlot) return dragRingTool();

    Injury* injury = injuryUnderTool();
    if (injury && tool == towel) rubDirt();
    else if (injury && tool == hammer) strike(*injury);
    else if (injury && tool == torch) weld(*injury);
    else carrier.useTargetUnderTip(*this, tool, targets);
}

void Phase2::toolDropped(int tool) {
    if (tool == ringToolSlot) return returnRingTool();

    hints.clear();
    ZoomOut();
    carrier.sendHome(tool);
    ViewComplete();
}

bool Phase2::isUnderTool(const Injury& injury) const {
    return injury.tool == carrier.held() && !injury.mended && carrier.isTipOver(*injury.sprite);
}

Phase2::Injury* Phase2::injuryUnderTool() {
    const auto found = std::ranges::find_if(injuries, [&](const Injury& injury) { return isUnderTool(injury); });
    return found == injuries.end() ? nullptr : &*found;
}

bool Phase2::isMended(Tool tool) const {
    return std::ranges::all_of(injuries, [&](const Injury& injury) { return injury.tool != tool || injury.mended; });
}

// The tool leaves the finger and works by itself. Whatever ends the work puts it down, which replaces this hold with a
// short one.
void Phase2::startWork() {
    hints.clear();
    carrier.letWork();
    carrier.holdForWork(10);
}

void Phase2::tickTask() {
    const int tool = *carrier.out();
    trace("ToolDone {}", tool + 1);
    completeTask(tool);
    showHomeButton(true);
}

void Phase2::finishTask(float rewardAfter) {
    tickTask();
    after(rewardAfter, &Phase2::ToolDone);
    bursts->toolBurst(ringSprite->position(), rewardAfter, 0.6f);
}

// The towel

void Phase2::rubDirt() {
    hints.clear();
    playRubSFX("towel RUB.mp3");
    for (Injury& dirt : injuries)
        if (isUnderTool(dirt)) rub(dirt);
    if (!isMended(towel)) return;

    ToolDone();
    tickTask();
    putToolDown();
    // On a layer of its own: if this was the last task, the scene's is about to play the big burst.
    add(create<ParticleSetup>(), values.z.bursts)->toolBurst(ringSprite->position(), 0.1f, 0.6f);
}

// Each rub fades a spot by a stroke. Twice on the way, at the crumbs' two marks, crumbs fly off and it fades a stroke
// more; below the last mark it is clean.
constexpr int rubStroke = 5, firstCrumbs = 175, secondCrumbs = 75, rubbedBelow = 30;

void Phase2::rub(Injury& dirt) {
    int left = dirt.sprite->opacity() - rubStroke;
    if (left == firstCrumbs || left == secondCrumbs) {
        AddParticle(background, "P2_TowelDirt.plist", dirt.place, 100, {.removeOnFinish = true});
        left -= rubStroke;
    }
    dirt.mended = left < rubbedBelow;
    dirt.sprite->setOpacity(dirt.mended ? opacity::gone : left);
}

// The hammer

void Phase2::strike(Injury& dent) {
    startWork();
    dent.mended = true;
    const Action blow = sequence(rotateBy(0.4f, 15), sound("Hammer.mp3"), rotateBy(0.1f, -15));
    carrier.twin(hammer)->run(sequence(jumpTo(0.3f, dent.from, 50), blow, blow, wait(0.1f), &Phase2::putToolDown));

    const Action sparks = [this, place = dent.place] { HammerParticle(place); };
    dent.sprite->run(sequence(wait(0.75f), sparks, scaleTo(0.1f, 0.5f), wait(0.45f), sparks, scaleTo(0.1f, 0)));
    if (!isMended(hammer)) return;

    finishTask(1.3f);
    after(1.4f, [this] { playSound("well done.mp3"); });
}

void Phase2::HammerParticle(Vec2 place) {
    AddParticle(background, "P2_Hammer.plist", place, 100, {.removeOnFinish = true});
}

// The torch

void Phase2::weld(Injury& crack) {
    startWork();
    crack.mended = true;
    const Action pass = sequence(moveTo(0.5f, crack.to), moveTo(0.5f, crack.from));
    carrier.twin(torch)->run(
        sequence(jumpTo(0.3f, crack.from, 50), &Phase2::weldingParticle, pass, pass, wait(0.1f), &Phase2::putToolDown));
    crack.sprite->run(sequence(wait(1.9f), hide()));
    if (isMended(torch)) finishTask(2.3f);
}

void Phase2::weldingParticle() {
    AddParticle(carrier.twin(torch), "P2_Welding_2.plist", torchTip, 100, {.removeOnFinish = true});
    playEffect("Welding.mp3");
}

// The stone

void Phase2::setStone() {
    startWork();
    tickTask();
    carrier.settle();
    carrier.endWork();  // the panels' slides hold touches now
    after(0, &Phase2::ToolDone);

    carrier.twin(stone)->run(sequence(jumpTo(0.5f, stonePlace, 50), place(offScreen)));
    carrier.icon(stone)->run(sequence(wait(1), fadeIn(0.1f)));
    ringStone->run(sequence(wait(0.49f), fadeIn(0.1f)));
    toolsExit(0);
    EntrySpriteTool(stonePanel, Side::left, 0.7f);
}

// The spray

void Phase2::polish() {
    startWork();
    sprayParticle();
    carrier.twin(spray)->run(sequence(moveTo(0.3f, {435.91f, 406.17f}), moveTo(0.5f, {247.22f, 391.2f}),
                                      moveTo(1, {457.88f, 263.41f}), moveTo(0.5f, {170.35f, 260.41f}),
                                      &Phase2::putToolDown));
    carrier.twin(spray)->run(repeat(6, sequence(wait(0.3f), sound("spray.mp3"))));

    // The first sweep lights the top of the ring, and the second its sides.
    for (int i = 0; i < std::ssize(ringStars); ++i)
        ringStars[i]->run(sequence(wait((i <= 4 ? 0.4f : 1.4f) + 0.1f * i), fadeIn(0.1f)));
    finishTask(2.1f);
}

void Phase2::sprayParticle() {
    carrier.twin(spray)->run(repeat(12, frames(0.1f, numbered("p2_Use_5_%d.png", 0, 1))));
    AddParticle(carrier.twin(spray), "p2_Spray.plist", {72, 210}, 100, {.removeOnFinish = true});
}
