/*
 * Runs the dinner scene: the violin comes first, and only when it is done does the panel of table
 * tools slide in. Popups leave their results in `isViolinDone`, `PlateNo` and `isBottleDone`; the
 * matching method reads the result as the popup closes and resets it, so closing without a result
 * changes nothing on the table. New tasks lead to `ToolDone`, which starts the ending once all are
 * complete.
 */
#include "phases/phase9/Phase9.h"

#include "story/PagedPanel.h"

Phase9::Phase9()
    : StoryPhase({.number = 9,
                  .backKeyAfter = 3,
                  .checkPanelHome = {715, 842},
                  .checkPanelSlidesIn = false,
                  .z = {.bursts = 1000, .popup = 10000, .checklist = 1000},
                  .ending = {.voice = "awesome finally the moment is arrived.mp3", .shutsInput = false}}) {}

void Phase9::createContent() {
    background = createBackground(this, "P9_BG.png");
    AddParticle(background, "SkyParticle.plist", screenCentre);
    createTable();
    createCast();
    createMainViolinView();
    createToolView();
    createTableClothPanel();

    constexpr Vec2 onViolin{99.97f, 601.85f}, onViolinist{530.76f, 765.58f};
    hints = Indications({this, 20}, {this, 9});
    hints.hand->run(forever(sequence(place(onViolin), wait(1), moveTo(1, onViolinist))));
}

void Phase9::createTable() {
    createSprite(background, "P9_chair_1.png", {272, 523}, 1);
    createSprite(background, "P9_chair_2.png", {617, 523}, 1);
    tableImage = createSprite(background, "P9_table_Use_0.png", {440, 370}, 3);
    wineBottle = createSprite(background, "P9_bottel_1_0.png", {365, 559}, 4);
    backBottle = createSprite(background, "P9_bottel_0_0.png", {377, 499}, 3);
    createSprite(background, "P9_glass_1.png", {419, 519}, 4);
    glassWine = createSprite(background, "P9_glass_0.png", {404, 510}, 3);
    // Anchored near its foot and scaled to nothing, so the wine rises from the bottom of the glass
    // when `pourWine` scales it up.
    glassWine->setAnchor({0.5f, 0.1f});
    glassWine->setScale(0);
    candleStand = createSprite(background, "P9_canlde.png", {471, 550}, 4);
    plate = createSprite(background, "P9_plate_0.png", {550, 496}, 4);

    for (const Vec2& place : {Vec2{304, 513}, {332, 472}, {471, 465}})
        dustSpots.push_back(createSprite(background, "P9_dust.png", place, 4));
}

void Phase9::createMainViolinView() {
    constexpr Vec2 home{93.48f, 612.83f};
    violinSocket = createSprite(this, "P9_Violin_button.png", home + waitingAt(Side::left));
    violin = createSprite(this, "P9_Violin.png", home + waitingAt(Side::left));
    carrier.setExtra(violinSocket, violin, home);
}

void Phase9::createToolView() {
    carrier.createPanel(
        {.picture = "Common_Panel_1.png",
         .toolPictures = "P9_Panel_Tool_%d.png",
         .twinPictures = "P9_Tool_%d_Move.png",
         .home = {100, 512},
         .toolHomes =
             {{{102.46f, 793.54f}, {104.46f, 642.79f}, {103.46f, 504.01f}, {104.46f, 360.25f}, {101.46f, 250.5f}}},
         .waiting = waitingAt(Side::left),
         .z = 0,
         .twinZ = 10});

    // Each is held where the finger does not hide it, and comes home onto the point of its icon by which it is held;
    // input is held by the scene's own lock. The violin is its own twin, and is played where its middle reaches his
    // hands.
    ToolCarrier::Manner manner{
        .tipSpace = this, .hold = ToolCarrier::Hold::phaseLock, .keepsTwinMoving = true, .landsAsHeld = true};
    // A common grip for all the tools first; the match and the brush then replace theirs, so this
    // loop has to stay ahead of them.
    for (int tool = 0; tool < toolCount; ++tool) manner.grips[tool].anchor = {0.5f, 0};
    manner.grips[match].anchor = {1, 0};
    manner.grips[brush].anchor = {1, 1};
    manner.grips[violinSlot] = {.twin = {-50, 10}, .tip = {-50, 10}, .tipSize = {100, 100}, .staysOnPanel = true};
    carrier.setManner(manner);
    // The turns of 10, -20 and 10 degrees add up to zero, so the brush sways without drifting.
    carrier.twin(brush)->run(forever(sequence(rotateBy(0.3f, 10), rotateBy(0.6f, -20), rotateBy(0.3f, 10))));

    matchBox = createSprite(this, "P9_Tool_5_Use.png", {459, 789}, 9);
    // Invisible until it is needed.
    matchBox->setOpacity(0);
}

void Phase9::createTableClothPanel() {
    // Parked off to the left, like the tools.
    clothPanel = add(create<PagedPanel>(PagedPanel::Layout{"P9_table_panel_%d.png", 100, {168.35f, 847.45f}}));
    clothPanel->setPosition(waitingAt(Side::left));
}

// Only the violin comes at first.
void Phase9::ViewEntry() {
    loopEffect("before repair violin.mp3");
    after(1, [this] {
        for (Sprite* part : {violinSocket, violin}) EntrySpriteTool(part, Side::left, 0);
    });
}

void Phase9::slideToolsIn(float panelDelay, float firstDelay, float stagger) {
    EntrySpriteTool(carrier.panel(), Side::left, panelDelay);
    // Icons follow one another: with 1.6 and 0.1, icon 0 starts at 1.6 seconds and icon 3 at 1.9.
    for (int i = 0; i < toolCount; ++i) EntrySpriteTool(carrier.icon(i), Side::left, firstDelay + stagger * i);
}

void Phase9::slideToolsOut() {
    ExitSpriteTool(carrier.panel(), Side::left, 0);
    for (Sprite* tool : carrier.panelIcons()) ExitSpriteTool(tool, Side::left, 0);
}

// Sound, zoom and home button are put right whether or not the violin was finished. Reading the
// flag also clears it, so one repair is counted once.
void Phase9::violinDone() {
    showHomeButton(true);
    stopAllEffects();
    ZoomOut();
    // What is left of the popup's hold, now that it is done, unless the violin's slides hold touches instead.
    if (!std::exchange(isViolinDone, false)) return HoldTouchOff(1, popupHold);

    setIsTouch(popupHold);

    // Started after `stopAllEffects` above, which would silence it.
    loopEffect("after repair violin.mp3");
    violinistSkeleton->HideSlot("vio (2)");
    bursts->toolBurst(violinistsHands, 0.1f, 0.3f);
    for (Sprite* part : {violinSocket, violin}) ExitSpriteTool(part, Side::left, 0);
    after(1, [this] { slideToolsIn(1, 1.6f, 0.1f); });
}

void Phase9::Change() {
    stopAllEffects();
    ZoomOut();
    // Zero means that no plate was chosen.
    if (PlateNo == 0) return;

    cheer();
    // Another plate can be chosen later: it is cheered and shown, but `ToolDone` runs only for the
    // first.
    if (completeTask(plates)) ToolDone();
    showHomeButton(true);
    bursts->toolBurst(plate->position(), 0.2f, 0.3f);
    // Takes the number and clears it in one step: 2 gives "P9_plate_2.png" and leaves 0 for the
    // next closing.
    plate->setPicture(format("P9_plate_{}.png", std::exchange(PlateNo, 0)));
}

void Phase9::bottleDone() {
    stopAllEffects();
    const bool isOpen = std::exchange(isBottleDone, false);
    // The close-up lasts through the pouring, which needs about 2.2 seconds; with the bottle still
    // shut it ends almost at once.
    after(isOpen ? 2.2f : 0.1f, &Phase9::ZoomOut);
    if (!isOpen) return;

    HoldTouchOff(4, popupHold);  // what is left of the popup's hold: the wine pours
    cheer();
    if (completeTask(corkscrew)) after(2.1f, &Phase9::ToolDone);
    showHomeButton(true);
    pourWine();
    bursts->toolBurst(wineBottle->position(), 2.1f, 0.3f);
}

// Three timelines that must stay in step. The bottle waits 1 second, tips for 0.3 and starts the
// stream at 1.3; the wine rises from 1.4 to 2.2; the bottle behind reappears at 2.1, as the front
// one begins to stand up. Changing one delay means changing the others and those in `bottleDone`.
void Phase9::pourWine() {
    glassWine->run(sequence(scaleTo(0, 0), wait(1.4f), scaleTo(0.8f, 1)));
    // Scaling to zero first hides it at once; the last step brings it back without growing.
    backBottle->run(sequence(scaleTo(0, 0), wait(2.1f), scaleTo(0, 1)));

    const Action tip = together(moveBy(0.3f, {-30, 20}), rotateTo(0.3f, 90));
    // The drop of 40 undoes the 20 of the tip and the 20 risen while pouring, so the bottle ends
    // where it began.
    const Action standUp = together(moveBy(0.3f, {30, -40}), rotateTo(0.3f, 0));
    wineBottle->setPicture("P9_bottel_1_1.png");
    wineBottle->run(sequence(wait(1), tip, &Phase9::bottleParticle, moveBy(0.8f, {0, 20}), standUp));
}

void Phase9::bottleParticle() {
    constexpr Color wine{65, 36, 48};
    playEffect("Wine pour.mp3");
    Particles* stream =
        AddParticle(wineBottle, "BottalParticle.plist", wineBottle->size() - Vec2{15, 0}, 5, {.removeOnFinish = true});
    stream->setScaleX(0.5f);
    stream->setRotation(90);
    stream->setColors(wine, wine);
    // Shorter than the 0.8 seconds for which the bottle stays tipped, so no new wine leaves it as
    // it stands up.
    stream->emission.duration = 0.45f;
}

void Phase9::ToolDone() {
    StoryPhase::ToolDone();
    ViewComplete();
}

void Phase9::ViewComplete() {
    // Tested at each finished task; `endingStarted` keeps the ending from being started twice.
    if (endingStarted || !allTasksDone()) return;

    trace("View Done.......!!!!!!!!");
    startEnding();
}

// A dismissed popup does not report, so nothing else would end the close-up.
bool Phase9::dismissPopup() {
    if (!StoryPhase::dismissPopup()) return false;

    ZoomOut();
    return true;
}

void Phase9::leave() {
    // The violin music loops, so it is stopped before the base class leaves.
    stopAllEffects();
    StoryPhase::leave();
}
