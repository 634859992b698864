/*
 * Runs the decoration of the ring: a tray offers colours and two kinds of stones, and its diamond
 * tab opens the designer instead of a row. The designer's picture returns through onFinished to
 * setMasking, which lays it under a holed copy of the ring box. The tabs, the tray's rows and the
 * tasks are numbered apart where the diamond is concerned, as it has a tab and a task but no row.
 * Each kind of choice reports to finishTask, which brings in the complete button when all four are
 * marked.
 */
#include "phases/phase2/Phase2_RingDimond.h"

#include "phases/phase2/Phase2_DimondZoom.h"
#include "shell/LevelPanel.h"
#include "story/decor/ItemTray.h"
#include "story/decor/Palette.h"
#include "story/decor/Snapshot.h"

#include <algorithm>

constexpr float panelBaseY = 140;
// The button is created off to the right of this place and slides here from finishTask. Its height
// is 140 + 368.5 = 508.5 and moves with the tray's base.
constexpr Vec2 completeButtonHome{573, panelBaseY + 368.5f};

// The tray's rows. The diamond has none.
enum { colourRow, midStoneRow, smallStoneRow };

// In the ring box.
constexpr Vec2 ringPlace{391.99f, 476.45f}, diamondOnRing{391.99f, 671.13f};
constexpr Vec2 midStonePlace{388.99f, 570.3f}, smallStonePlace{390.99f, 495.42f};
constexpr Vec2 starPlaces[] = {{217, 373.5}, {204, 433.5}, {239, 469.5}, {251, 529.5}, {275, 519.5},
                               {311, 555.5}, {379, 597.5}, {446, 580.5}, {462, 556.5}, {515, 537.5},
                               {538, 495.5}, {565, 438.5}, {586, 424.5}, {569, 376.5}};

// After the ten stones comes the picture of their setting.
constexpr int stoneCount = 10, settingPicture = 11;

Phase2_RingDimond::Phase2_RingDimond()
    : StoryPhase({.number = 2, .isSecondScene = true, .backKeyAfter = 3, .ending = {.shutsInput = false}}) {}

// The ring box has to exist before createRing, which puts its parts inside it, and the tray before
// ViewStartEntry, which slides it in.
void Phase2_RingDimond::createContent() {
    addHomeButton(this);
    p2Dimond = designer = add(create<Phase2_DimondZoom>(), 10000);
    designer->onFinished = [this](const std::string& picture) { setMasking(picture); };

    background = createBackground(this, "p2_bg-ipad.png");
    doneButton = createSprite(this, "CheckList_right.png", {70, designSize.y - 70}, 10);
    completeButton = createSprite(this, "Common_Complete.png", completeButtonHome + waitingAt(Side::right), 10);
    createRingBox();
    createRing();
    createPanel();
    ViewStartEntry();
}

void Phase2_RingDimond::createRingBox() {
    ringBox = add(create<Node>());
    // The node is as large as the whole design, so its parts keep full-size coordinates and shrink
    // with it. At the final scale of 0.7, 100 points inside it cover 70 outside.
    ringBox->setSize(designSize);
    ringBox->setAnchor({0.5f, 0.5f});
    ringBox->setPosition({444.9f, 621.82f});
    ringBox->setScale(0.82f);
    ringBox->run(sequence(wait(0.3f), scaleTo(0.3f, 0.7f)));

    boxImage = createSprite(ringBox, "p2_Ring_ring-box.png", middleOf(ringBox));
    // It stays empty until the designer returns a picture. The mask shares its depth of 2 and is
    // added after it, as it has to lie on top.
    diamondPicture = createSprite(ringBox, "", {388, 610.5f}, 2);
    diamondPicture->setScale(0.38f);
    maskTexture = ringBox->add(create<CutOut>(), 2);
    maskTexture->setPosition({391, 509.5f});
    maskTexture->setVisible(false);
    ringParticle = ringBox->add(create<ParticleSetup>(), 100000);
}

void Phase2_RingDimond::createRing() {
    // All these parts share depth 5, so the order of the calls below settles what covers what:
    // each stone comes before its setting, and the diamond's facets before their cover.
    const auto part = [&](Vec2 place) { return createSprite(ringBox, "", place, 5); };
    ringBackPart = part(ringPlace);
    Sprite* ringUpPart = part(ringPlace);
    diamondUpPart = part(diamondOnRing);
    midMount.stone = part(midStonePlace);
    smallMount.stone = part(smallStonePlace);
    diamondCover = part(diamondOnRing);
    midMount.setting = part(midStonePlace);
    smallMount.setting = part(smallStonePlace);
    for (Vec2 place : starPlaces) createRingStar(ringBox, place);

    // Without a ring number the back and upper parts stay empty, but the other parts and the stars
    // are there already.
    if (p2_RingNo == 0) return;
    ringBackPart->setPicture(format("p2_Ring_0{}ring-back-part.png", p2_RingNo));
    ringUpPart->setPicture(format("p2_Ring_0{}ring-up-part.png", p2_RingNo));
}

void Phase2_RingDimond::createPanel() {
    tray = add(create<ItemTray>(ItemTray::Layout{panelBaseY + 171.56f, panelBaseY + 255.42f, panelBaseY + 231.43f}));
    tray->addTabs({"p2_Ring_button.png",
                   "p2_Ring_button-select.png",
                   {158.37f, 305.13f, 457.88f, 606.63f},
                   panelBaseY + 108.7f,
                   "p2_Ring_button-0%d.png"});
    // The rows must be added in the order of colourRow, midStoneRow and smallStoneRow, whose
    // values serve as their indices.
    tray->addRow({paintPotPictures, paintPotColours.size(), 1, {{195.31f, 323.1f, 442.9f, 565.7f}}});
    tray->addRow({"p2_Ring_dimond_Mid_%d.png", stoneCount});
    tray->addRow({"p2_Ring_dimond_Small_%d.png", stoneCount});
    for (int i = 0; i < std::ssize(paintPotColours); ++i) tray->item(colourRow, i)->setY(panelBaseY + 234.42f);

    Particles* lure = AddParticle(tray->tab(diamond), "ToolCompleteParticle.plist", middleOf(tray->tab(diamond)), 10);
    // A duration of -1 keeps the stars coming without end, so the diamond's tab goes on drawing
    // the eye.
    lure->emission.duration = -1;
    lure->emission.rate = 40;  // at a burst's rate the stars would bury the icon
    lure->setScale(0.2f);
}

void Phase2_RingDimond::ViewStartEntry() {
    playEffect(
        pick({"lets make the ring sparkling.mp3", "lets add some shine to the ring.mp3",
              "a girl loves diamonds the most.mp3", "choose the perfect fit.mp3", "choose the right pattern.mp3"}));
    tray->setPosition(waitingAt(Side::left));
    tray->run(moveTo(0.5f, {0, 0}));
}

void Phase2_RingDimond::onTouchesBegan(const Touch& touch) {
    // Once the ending has started no press gets through, so endPhase cannot run twice.
    if (isCovered() || isTouch() || endingStarted) return;

    // The check mark ends the scene even with tasks undone.
    if (doneButton->contains(touch.at) || completeButton->contains(touch.at)) endPhase();
    else if (const auto panel = tray->tabAt(touch.at)) MainPanelAction(Panel(*panel));
    else if (const auto item = tray->itemAt(touch.at)) choose(*item);
    else if (const auto step = tray->arrowAt(touch.at)) turnPage(*step);
}

void Phase2_RingDimond::onTouchesEnded(const Touch& touch) {
    if (childByTag(PopupTag)) return;

    // The point is logged in the ring box's own coordinates, the same ones in which ringPlace and
    // the star places are given.
    const Vec2 point = ringBox->fromScreen(touch.onScreen);
    trace("cv[{}]={};", touchLogCount++, tracedPoint(point, Digits::hundredths));
}

void Phase2_RingDimond::MainPanelAction(Panel panel) {
    Tap_Sound();
    HoldTouchOff(0.5f, panelHold);
    chosenPanel = panel;
    if (panel == diamond) {
        trace("Go To Dimond View");
        designer->ViewStartEntry();
        // The diamond counts as done as soon as its window opens. The picture itself arrives
        // later, through setMasking.
        finishTask(diamond);
    } else {
        tray->highlightTab(panel);
        // Past the diamond the tabs run one ahead of the rows: midStone is tab 2 but row 1.
        tray->showRow(panel == colour ? colourRow : panel == midStone ? midStoneRow : smallStoneRow);
    }
}

void Phase2_RingDimond::turnPage(int step) {
    HoldTouchOff(0.5f, pageHold);
    playEffect("Other button.mp3");
    // The diamond has no pages, although the row from before it is still on show.
    if (chosenPanel == diamond) tray->arrow(-step)->setOpacity(255);
    else tray->turnPage(step);
}

void Phase2_RingDimond::choose(int item) {
    maybePraise(praiseChances, praises);

    // This goes by the row on show and not by chosenPanel. After a visit to the designer
    // chosenPanel is diamond, yet the earlier row is still there to pick from.
    if (tray->shownRow() == colourRow) chooseColour(item);
    else chooseStone(tray->shownRow() == midStoneRow ? midMount : smallMount, item);
}

void Phase2_RingDimond::chooseColour(int item) {
    Tap_Sound();
    HoldTouchOff(0.5f, colourHold);
    ringBackPart->setColor(paintPotColours[item]);
    ringParticle->toolBurst(midStonePlace, 0.1f, 0.7f);
    finishTask(colour);
}

void Phase2_RingDimond::chooseStone(Mount& mount, int item) {
    // Items count from 0 and the files from 1, so item 0 loads picture 1 and item 9 picture 10.
    // The setting is picture 11 whichever stone is chosen.
    mount.stone->setPicture(getFormatedString(mount.pictures, item + 1));
    mount.setting->setPicture(getFormatedString(mount.pictures, settingPicture));
    ringParticle->toolBurst(mount.stone->position(), 0.1f, 0.7f);
    // The mount is told apart by its address, so the caller has to pass the member itself and not
    // a copy.
    finishTask(&mount == &midMount ? midStone : smallStone);
}

// A copy of the box, with a hole in the diamond's shape, takes the place of the box and lies over the picture.
void Phase2_RingDimond::setMasking(const std::string& designedDiamond) {
    diamondPicture->setPicture(designedDiamond);
    // The facets and the hole below both go by p2_DimondNo, which the designer sets when a shape
    // is picked, so they match the picture it hands over.
    diamondUpPart->setPicture(format("p2_Ring_{}middle-diamond-up-part.png", p2_DimondNo));
    diamondCover->setPicture("p2_Ring__middle-diamond-up-part.png");

    boxImage->setPosition(middleOf(ringBox) + Vec2{-7, 1});  // the copy lies that far the other way
    // The last call left the box hidden, and it has to show while the copy is drawn from it.
    boxImage->setVisible(true);
    maskTexture->cut({boxImage}, format("p2_Ring_{}middle-diamond-back-part.png", p2_DimondNo), {384.5f, 672.74f});
    boxImage->setVisible(false);
    maskTexture->setVisible(true);
}

void Phase2_RingDimond::finishTask(Panel task) {
    // A task is marked and not counted up, so four colours in a row still make one finished task.
    // Later choices send the button to the place where it already stands.
    taskDone[task] = true;
    if (std::ranges::count(taskDone, true) < panelCount) return;

    trace("View Done.......!!!!!!!!");
    completeButton->run(moveTo(0.3f, completeButtonHome));
}

void Phase2_RingDimond::endPhase() {
    trace("Go To Level Screen");
    Tap_Sound();
    startEnding();
}
