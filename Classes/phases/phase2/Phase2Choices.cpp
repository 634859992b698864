/*
 * Handles the two choices of the scene, the ring and its stone, and the ring tool that leads to
 * the first. Carrying the tool onto the ring brings in the ring panel, and its tick brings in the
 * repair tools; the stone panel's tick brings those tools back. Choices are kept in p2_RingNo and
 * p2_RingStonNo, which also name the pictures shown on the bench.
 */
#include "phases/phase2/Jewellery.h"
#include "phases/phase2/Phase2.h"
#include "story/PagedPanel.h"

constexpr Vec2 ringToolHome{93.48f, 612.83f}, ringDrop{469.86f, 609.84f};

void Phase2::createRingTool() {
    ringPanelBg = createSprite(this, "p2_ring_Panel.png", ringToolHome + waitingAt(Side::left));
    ringTool = createSprite(this, "p2_ring_Tool_Panel_1.png", ringToolHome + waitingAt(Side::left));
    ringToolUse = createSprite(this, "p2_ringUse.png", offScreen, 10);
    // The carrier is given the home without the shift, since that is where the tool rests once it
    // has slid in.
    carrier.setExtra(ringTool, ringToolUse, ringToolHome);
}

void Phase2::createChoicePanels() {
    ringChoicePanel =
        add(create<PagedPanel>(PagedPanel::Layout{.pictures = "p2_ring_Panel_%d.png",
                                                  .x = 100,
                                                  .tick = {128.35f, 847.45f},
                                                  .rows = {756.42f, 656.42f, 556.42f, 456.42f, 356.42f, 256.42f},
                                                  .pages = 1}));
    // Only this panel's pages are turned in touchStonePanel; the rings all fit on one page of six
    // rows.
    stonePanel = add(create<PagedPanel>(PagedPanel::Layout{"p2_Tool_4_Panel_%d.png", 100, {168.35f, 847.45f}}));
    for (Node* panel : {ringChoicePanel, stonePanel}) panel->setPosition(waitingAt(Side::left));
}

void Phase2::hintRingTool() {
    hints.clear();
    // The hand is made invisible before each round, so it appears at the tool and drags towards
    // the ring without being seen to jump back.
    hints.hand->run(
        forever(sequence(place({98, 612}), fadeOut(0), fadeIn(0.1f), moveTo(1, {485, 594}), fadeOut(0.1f))));
}

void Phase2::pickRingTool() {
    Tap_Sound();
    hints.clear();
    hints.pointAt(0, {474, 606}, arrowLean, arrowBob());
    playSound("lets make a beautiful ring.mp3");
}

void Phase2::dragRingTool() {
    // The tool's own picture is tested, not the finger, so it drops as soon as any part of it
    // covers the spot.
    if (ringToolUse->contains(ringDrop)) dropRingTool();
}

void Phase2::dropRingTool() {
    showHomeButton(true);
    playSound("choose the perfect fit.mp3");
    hints.clear();
    Tap_Sound();
    carrier.settle();
    // It lands half its height below the drop point and is put away after 2 (1 + 1). The ring
    // panel starts in at about the same time, its stage being called after 1 with a delay of 1.
    ringToolUse->run(
        sequence(jumpTo(1, ringDrop - Vec2{0, ringToolUse->height() / 2}, 150), wait(1), place(offScreen)));
    for (Sprite* part : {ringPanelBg, ringTool}) ExitSpriteTool(part, Side::left, 1.2f);
    after(1, [this] { ToolEntryExit(Stage::ringChoice); });
}

void Phase2::returnRingTool() {
    after(0.5f, &Phase2::hintRingTool);
    carrier.sendHome(ringToolSlot);
}

void Phase2::touchRingPanel(Vec2 point) {
    if (const auto ring = ringChoicePanel->itemAt(point)) {
        choose(ringChoicePanel, *ring);
        // Items count from 0 and pictures from 1: the third ring is item 2 and shows
        // "p2_ring_use3.png".
        p2_RingNo = *ring + 1;
        ringSprite->setPicture(format("p2_ring_use{}.png", p2_RingNo));
        bursts->toolBurst(ringSprite->position(), 0, 0.7f);
    } else if (ringChoicePanel->pressTickAt(point)) {
        confirm(ringChoicePanel, ringSprite, 1);
        // The stage adds its own delay of 1, so the tools' panel sets off at 1.5, after the ring
        // panel has begun to leave at 1.
        after(0.5f, [this] { ToolEntryExit(Stage::repair); });
    }
}

void Phase2::touchStonePanel(Vec2 point) {
    if (const auto gem = stonePanel->itemAt(point)) {
        choose(stonePanel, *gem);
        p2_RingStonNo = *gem + 1;
        ringStone->setPicture(format("p2_Tool_4_Panel_{}.png", p2_RingStonNo));
        bursts->toolBurst(stonePlace, 0, 0.5f);
    } else if (stonePanel->pressTickAt(point)) {
        toolsEnter(0.7f);
        confirm(stonePanel, ringStone, 0);
    } else if (stonePanel->turnPageAt(point)) {
        playEffect("Other button.mp3");
        // Input is held for as long as the page turns, so that no touch lands on a stone that is
        // still moving.
        HoldTouchOff(PagedPanel::turnTime, pageHold);
    }
}

void Phase2::choose(PagedPanel* panel, int item) {
    holdForFinger();
    maybePraise(praiseChances, praises);
    // An item that is still pulsing is not chosen again, so quick taps do not start its pulse
    // anew. The callers set the number and picture all the same.
    if (!panel->items[item]->runsAction(PulseActionTag)) panel->choose(item);
}

void Phase2::confirm(PagedPanel* panel, const Sprite* chosen, float leaveAfter) {
    Tap_Sound();
    bursts->toolBurst(chosen->position(), 0.1f, 0.6f);
    ExitSpriteTool(panel, Side::left, leaveAfter);
}
