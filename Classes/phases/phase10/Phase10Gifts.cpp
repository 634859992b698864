/*
 * Carries the five gifts to her and plays what happens when each arrives. A gift is picked, moved
 * until its tip is on its target, then given, and sent home when dropped; the table in useOf
 * supplies the places and times for all these steps. The cake and the kiss finish their tasks here
 * by timers. The card, the flower and the ring open popups instead, and their tasks are finished
 * when Phase10::Change sees the flags that come back.
 */
#include "phases/phase10/GiftSelection.h"
#include "phases/phase10/Phase10.h"
#include "story/popups/MarryMePopup.h"

// She is shorter on a tall phone, and whatever is aimed at her comes down by so many steps.
static Vec2 lowered(Vec2 point, float steps) { return point - Vec2{0, steps * I5_Height}; }

// The rows stand in the order of the enum Gift, which is the index, so a new or moved gift must
// change both. The index is not checked and must be below toolCount. A row without a popup is a
// gift that finishes by its own timer in give.
Phase10::GiftUse Phase10::useOf(int gift) {
    // clang-format off
    const std::array<GiftUse, toolCount> uses{{
        {.zoomPoint = {260, 525}, .zoom = 1.1f, .arrow = {326, 568},
         .tip = {-30, 30}, .target = {292, 548},
         .lock = 1, .workTime = 0.8f, .popup = {makePopup<MarryMePopup>, {506, 548}},
         .burst = {506, 548}, .burstDelay = 0.5f, .endTestDelay = 0.6f, .isRewardedOnce = true},

        {.anchor = {1, 1}, .zoomPoint = {511, 815}, .zoom = 1.4f, .arrow = lowered({531, 898}, 3),
         .tip = {-60, -50}, .tipSide = 44, .target = lowered({510, 864}, 3.5f),
         .lock = 2, .workTime = 2,
         .burst = {275, 761}, .burstDelay = 0.5f, .endTestDelay = 0.6f, .isRewardedOnce = true},

        {.zoomPoint = {490, 548}, .zoom = 1.1f, .arrow = lowered({390, 628}, 2),
         .target = lowered({338, 561}, 2),
         .lock = 3, .workTime = 1, .popup = {makePopup<FlowerSelection>, {470, 528}},
         .burst = {457, 510}, .burstDelay = 0.2f, .endTestDelay = 0.3f},

        {.zoomPoint = {684, 789}, .zoom = 1.4f, .arrow = lowered({708, 881}, 2.5f),
         .target = lowered({663, 788}, 3),
         .lock = 3, .workTime = 1, .popup = {makePopup<RingSelection>, {138, 761}},
         .burst = {118, 753}, .burstDelay = 0.2f, .endTestDelay = 0.3f},

        {.zoomPoint = {530, 831}, .zoom = 1.4f, .arrow = lowered({506, 885}, 3),
         .target = lowered({534, 825}, 3.5f),
         .lock = 3, .workTime = 1.9f,
         .burst = {254, 770}, .burstDelay = 0.5f, .endTestDelay = 0.6f},
    }};
    // clang-format on
    return uses[gift];
}

// It rides a little above the finger, higher on a small screen.
void Phase10::gripGifts() {
    ToolCarrier::Manner manner;
    for (int gift = 0; gift < toolCount; ++gift) {
        const GiftUse use = useOf(gift);
        // The cake alone stays on the panel while it is carried, since toolPicked swaps its icon
        // for another picture instead.
        manner.grips[gift] = {.anchor = use.anchor,
                              .twin = {0, isSmallScreen() ? 40.f : 10.f},
                              .tip = use.tip,
                              .tipSize = Vec2{use.tipSide},
                              .staysOnPanel = gift == cake};
    }
    carrier.setManner(manner);
}

// Gifts may be given again only until the last task is done; from then on the level counts as
// occupied through its ending.
bool Phase10::isOccupied() const { return ToolPhase::isOccupied() || allTasksDone(); }

// The trace log tells what holds the move up, or which gift is carried.
void Phase10::onTouchesMoved(const Touch& touch) {
    // While one of these is open the move ends here, before the base class can act on it.
    for (int tag : {PopupTag, DecorPopupTag, ChecklistOpenTag})
        if (childByTag(tag)) return trace("LOG : {}", tag);
    // Gifts are logged from 1, so the flower, which is 2 in the enum, appears as 3, and 0 means
    // that none is out.
    trace("LOG : {}", carrier.out() ? *carrier.out() + 1 : 0);
    if (carrier.out() == card) trace("LOG : tool 1");
    ToolPhase::onTouchesMoved(touch);
}

void Phase10::touchTool(int gift, Vec2 finger) {
    actor->SpecificAnimation("Ring_Box_Idle_Right");
    if (gift == card) interruptWith("lets write a romentic message.mp3");
    Tap_Sound();
    carrier.take(gift, finger);
}

void Phase10::toolPicked(int gift) {
    ZoomIn(useOf(gift).zoomPoint, useOf(gift).zoom);
    targetArrows[gift]->setOpacity(255);

    // The cake's plate stays behind.
    if (gift == cake) carrier.icon(cake)->setPicture("P10_PTool2_0.png");
}

void Phase10::toolMoved(int gift, const Touch&) {
    const GiftUse use = useOf(gift);
    // This is asked at each move, so a gift is given as soon as its tip arrives, without waiting
    // for the finger to lift.
    if (!carrier.isTipOn(use.target)) return;

    // For the ring, input is back after 3 and the gift flies home after 1, while the popup opens
    // at 0.7, just as the hop in give ends (0.2 + 0.5).
    carrier.holdInput(use.lock);
    setToWork(use.workTime);
    if (use.popup.popup) openAfter(0.7f, use.popup);
    give(Gift(gift));
}

// Now and then she minds.
void Phase10::toolReleased(int) {
    // About one release in seven. The voice's id is kept so that toolDropped can cut it short.
    if (randomBelow(7) == 0) SadAnimation();
}

void Phase10::toolDropped(int gift) {
    stopEffect(sadVoiceId);
    ZoomOut();
    carrier.sendHome(gift);
    // The duration is 0: this puts back at once the full size that give took away, such as the
    // flower's 0.4. The wait lets the gift get on its way home first.
    carrier.twin(gift)->run(sequence(wait(0.5f), scaleTo(0, 1)));
    if (gift != cake) return;

    carrier.icon(cake)->run(sequence(wait(0.5f), ImageChange("P10_PTool2.png")));
    // The piece was faded out by feed and must be visible again for the next helping.
    cakePiece->run(sequence(wait(0.5f), fadeIn(0)));
}

void Phase10::give(Gift gift) {
    Sprite* twin = carrier.twin(gift);
    const Vec2 target = useOf(gift).target;
    // The gift goes to the target first, then shrinks as it hops to a point a little above it.
    const auto hopIntoHerHand = [&](float scale, float rise) {
        twin->run(
            sequence(moveTo(0.2f, target), together(scaleTo(0.5f, scale), jumpTo(0.5f, target + Vec2{0, rise}, 20))));
    };
    switch (gift) {
        case card: return twin->run(sequence(moveTo(0.2f, {292, 492}), jumpTo(0.4f, target, 50)));
        case cake: return feed();
        case flower: return hopIntoHerHand(0.4f, 20);
        case ring: return hopIntoHerHand(0.6f, 30);
        case kiss:
            twin->run(together(scaleTo(0.3f, 0.4f), moveTo(0.3f, lowered({484, 834}, 3.5f))));
            return after(0.3f, &Phase10::LipAction);
    }
}

// The cake moves for 1.7 in all (0.2 + 1.5) and its piece is gone by 1.5. The task is finished at
// 1.9, just before the workTime of 2 is over.
void Phase10::feed() {
    playEffect("Girl_Eating.mp3");
    actor->SpecificChange();
    actor->SpecificAnimation("Eating");

    carrier.twin(cake)->run(sequence(moveTo(0.2f, lowered({590, 914}, 3.5f)),
                                     together(rotateTo(1.5f, -10), moveTo(1.5f, lowered({590, 947}, 3.5f)))));
    cakePiece->run(sequence(wait(0.2f), fadeOut(1.3f)));
    after(1.9f, &Phase10::FoodDone);
}

void Phase10::FoodDone() {
    playEffect("delicious cake.mp3");
    finishTask(cake);
}

void Phase10::LipAction() {
    interruptWith("kisses for the beautiful lady.mp3");
    run(sequence(wait(0.3f), SoundAction("Kiss.mp3", 1.41f)));
    kissParticle->restart();
    // Two rounds of 0.4 + 0.4 last 1.6, the delay of LipsDone. With the 0.3 of the approach in
    // give that makes 1.9, the kiss's workTime, so these numbers must change together.
    carrier.twin(kiss)->run(repeat(2, sequence(scaleTo(0.4f, {0.3f, 0.5f}), scaleTo(0.4f, {0.5f, 0.4f}))));
    after(1.6f, &Phase10::LipsDone);
}

void Phase10::LipsDone() {
    kissParticle->stop();
    finishTask(kiss);
}

// From 1.
void Phase10::ChangeFlower(int number) {
    // The whole group is hidden first, or a flower given earlier would still show beside the new
    // one.
    girl->HideSlotSubStr("flower-");
    girl->ShowSlot(format("flower-0{}", number));
    finishTask(flower);
}

// From 0.
void Phase10::ChangeRing(int box) {
    girl->HideSlotSubStr("ring-box-");
    girl->ShowSlot(format("ring-box-0{}", box + 1));
    // The gift on the panel and the one under the finger take on the chosen box too, so giving it
    // again starts with that box: box 2 shows "P10_PTool4_3.png".
    carrier.icon(ring)->setPicture(getFormatedString("P10_PTool4_%d.png", box + 1));
    carrier.twin(ring)->setPicture(getFormatedString("P10_MoveTool4_%d.png", box + 1));
    finishTask(ring);
}
