/*
 * Runs the scene of the girl's facial: it builds the room, the girl, the marks on her face and the
 * tools, and hands each touch to the work it belongs to. A touch that begins on an icon gives that
 * tool to the carrier, whose picks, moves and drops come back here and are passed on by tool to
 * the washing, plucking, waxing and pimple code. The carrier, the hints and the record of finished
 * tasks are shared by all of these. When every task is done, the tools leave and the next scene
 * follows.
 */
#include "phases/phase5/Phase5.h"

constexpr std::array<Vec2, StoryPhase::toolCount> toolPlaces{
    {{102.46f, 753.54f}, {99.46f, 632.79f}, {103.46f, 514.01f}, {104.46f, 370.25f}, {101.46f, 250.5f}}};

// The base class takes its values at construction, so the one that differs is changed in a lambda
// before they are passed on.
Phase5::Phase5()
    : GirlPhase([] {
          PhaseValues facial = salonValues(5);
          facial.z.checkPanel = 20;
          return facial;
      }()) {}

void Phase5::createContent() {
    restAfter(5);
    // What lies on her must not be stretched with the room, so the room is a child of its own.
    background = createBackground(this, "P5_BG.png");
    // The outer picture is invisible and serves as the parent of the room, the girl and her marks.
    background->setOpacity(0);
    Sprite* room = createBackground(background, "P5_BG.png");
    squeeze(room, createSprite(background, "P5_chair.png", {screenCentre.x + 80, 0}));

    girl.createCharacter(background, levelFiveLook(),
                         {.shift = seat, .waiting = waitingAt(Side::right), .z = {0, 0, 0, 5}});
    createDirt();
    createBrowsAndTray();
    createLipHair();
    createPimples();

    createToolView();
    // The choices are handed lipStrip, so createLipHair() must have run before this.
    createBandagePanel();
    createMagnifireView();
    hints = Indications({this, 0}, {this, 0});
}

void Phase5::createToolView() {
    carrier.setPanel(createSprite(this, "Common_Panel.png", Vec2{100, 512} + waitingAt(Side::left)));
    for (int tool = 0; tool < toolCount; ++tool) {
        addPanelTool(tool, format("P5_PanelTool_{}_1.png", tool + 1), toolPlaces[tool], 0);
        carrier.setTwin(tool, createSprite(this, format("P5_UseTool_{}_1.png", tool + 1), offScreen, 10));
    }
    gripTools();
    // The jar of cream has no twin: it stands before the box of strips until it is carried off.
    carrier.twin(wax)->setZ(9);
    carrier.twin(wax)->setPosition(carrier.icon(wax)->position());
}

// Places the mark off to the right by the waiting distance and lists it in marks, from where
// ViewEntry() brings it in. A sprite that is not made here must be created at its final place.
Sprite* Phase5::addMark(std::string_view picture, Vec2 place, int z) {
    return marks.emplace_back(createSprite(background, picture, place + waitingAt(Side::right), z));
}

void Phase5::ViewEntry() {
    EntrySpriteTool(carrier.twin(wax), Side::left, 1.9f);
    bringEverythingIn(marks);
}

void Phase5::onTouchesBegan(const Touch& touch) {
    if (isCovered() || isTouch()) return;
    if (isLensOpen()) return touchLens(touch);
    // A scale between 0 and 1 means that the lens is still opening or closing, and touches are
    // dropped until it is done.
    if (magnifier->scale().x > 0) return;

    touchCheckPanel(touch.at);
    touchStrip(touch.at);
    // The first icon that is hit takes the touch, and the choices are then not asked.
    for (int tool = 0; tool < toolCount; ++tool)
        if (checkSpriteInterection(carrier.icon(tool), touch.at)) return carrier.take(tool, touch.at);
    touchChoices(touch.at);
}

void Phase5::onTouchesMoved(const Touch& touch) {
    if (isCovered()) return;

    girl.startEyeRotation(touch.at);
    if (stripPulling) pullStrip(touch.at);
    carrier.move(touch);
}

// A strip that is let go of goes back to her lip.
void Phase5::fingerReleased() {
    GirlPhase::fingerReleased();
    if (stripPulling) returnStrip();
}

void Phase5::toolPicked(int picked) {
    const Tool tool = Tool(picked);
    hints.clear();
    switch (tool) {
        case soap: return pickUpSoap();
        case sponge: return pickUpSponge();
        case wax: return pickUpWax();
        case tweezers:
            pointAtRemaining(eyebrowHair);
            playSound("shape up the eyebrows.mp3");
            break;
        case magnifyingGlass:
            pointAtRemaining(pimple);
            if (randomBelow(3) == 2) playSound("remove the pimples.mp3");
            break;
    }
    // Reached only by the tweezers and the magnifying glass, since the other cases return.
    carrier.icon(tool)->setOpacity(0);
}

// Each stands on its foot, some way from the finger. The icons leave the panel in ways of their own, the jar of cream
// not at all, and the tools go home as they are.
void Phase5::gripTools() {
    constexpr std::array<Vec2, toolCount> fromFinger{{{0, 0}, {0, 0}, {-0.5f, 0}, {-0.5f, -1}, {-0.5f, 0}}};
    ToolCarrier::Manner manner{.hold = ToolCarrier::Hold::phaseLock, .keepsTwinMoving = true, .hidesHomeButton = false};
    for (int tool = 0; tool < toolCount; ++tool)
        manner.grips[tool] = {
            .anchor = {0.5f, 0}, .twin = {0, I5_Height}, .twinByItsSize = fromFinger[tool], .staysOnPanel = true};
    carrier.setManner(manner);
}

// Called for every move of a held tool, so each step below must bear being repeated.
void Phase5::toolMoved(int held, const Touch& touch) {
    const Vec2 finger = touch.at;
    hideUI();
    Sprite* tool = carrier.twin(held);
    tool->setZ(22);

    switch (Tool(held)) {
        case soap: return hasScrubber ? scrubFace() : soapFace();
        case sponge: return spongeFace();
        case tweezers: return tweeze(finger);
        case magnifyingGlass: return searchForPimple(finger);
        case wax:
            // The strip on her lip is the target even while it is invisible. The first visit
            // spreads the cream, and a later one, with isCreamOn set, lays the strip.
            if (lipStrip->contains(tool->position())) isCreamOn ? layStrip() : spreadCream();
    }
}

void Phase5::toolDropped(int tool) {
    showUI();
    // A jar that was not used shrinks back from the size pickUpWax() gave it.
    if (tool == wax && !isCreamOn) carrier.twin(wax)->run(together(moveTo(0.5f, carrier.home(wax)), scaleTo(0.5f, 1)));
    else carrier.sendHome(tool);
    // A hair still held between the tips must go back on her brow when the tweezers are dropped.
    if (tool == tweezers) emptyTweezers();
    ViewComplete();
}

// The index of a target is also that of its hint, so those skipped leave gaps in the numbering.
void Phase5::pointAtRemaining(std::span<Sprite* const> targets) {
    for (size_t i = 0; i < targets.size(); ++i)
        if (!isGone(*targets[i])) pointAt(int(i), targets[i]->position());
}

void Phase5::hideUI() {
    Node* home = childByTag(HomePanelTag);
    if (!home) return;

    home->setPosition(offScreen);
    homePanelHidden = true;
}

void Phase5::showUI() {
    Node* home = childByTag(HomePanelTag);
    // Only a panel that hideUI() moved is put back, and clearing the flag makes a second call do
    // nothing.
    if (home && std::exchange(homePanelHidden, false)) home->setPosition({0, isIphone5 ? 120 - 2 * I5_Height : 0});
}

void Phase5::ToolDone() {
    GirlPhase::ToolDone();
    ViewComplete();
}

// Asked after each drop and each finished tool; until all tasks are done it returns at once.
void Phase5::ViewComplete() {
    if (!allTasksDone()) return;

    trace("View Done.......!!!!!!!!");
    hideTools(Side::left, 1);
    after(2, &Phase5::ViewChange);
}

void Phase5::ViewChange() { goTo("Phase5_part2", Fade::black, 0.5f); }
