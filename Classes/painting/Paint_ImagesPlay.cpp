// What the child's fingers and the back key do in the colouring book.
#include "painting/Paint_Images.h"

#include "shell/ActionEffectKit.h"
#include "story/decor/Snapshot.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <ranges>

enum { finalBurstZ = 100000, completionZ = 20 };

// Indexed by brushSizeNo, which runs from 1 to 3, so entry 0 only fills the gap; entry 1 matches
// the size set in init.
constexpr std::array brushSizes{0.f, 0.8f, 0.4f, 1.2f};

void Paint_Images::onFingersBegan(std::span<const Touch> touches) {
    touchPoint = touches.front().at;
    // Comes before the checks, which turn touches away while the photo is shown; after them the
    // frame's close button could not be pressed.
    photo->pressClose(touchPoint);
    if (isPaintImage || photo_fream_true || photo->isShown()) return;

    if (!isTouch() && pressControls()) return;
    if (canvasMode() == CanvasMode::brush) sendBrushColour();
    if (touches.size() == 2) grabState = twoFingers;
}

bool Paint_Images::pressControls() {
    if (saveButton->contains(touchPoint)) {
        takePhoto();
        return false;
    }
    // showButtons hides this button while a sticker is dragged or the photo stands, and a hidden
    // button must not answer.
    if (doneButton->contains(touchPoint) && doneButton->isVisible()) {
        finish();
        return false;
    }
    // The colour already picked is no pick, and the touch goes on to what lies under it.
    if (currentPanel == PaintPanel::brushes)
        if (const auto k = panel->itemAt(currentPanel, touchPoint); k && pickBrushColour(*k + 1)) return true;
    if (currentPanel == PaintPanel::colours)
        if (const auto k = panel->itemAt(currentPanel, touchPoint); k && pickFillColour(*k + 1)) return true;

    for (int m = brushButton; m <= deleteButton; ++m)
        if (pressMainButton(m)) return true;

    for (auto [arrow, forward] : {std::pair{pageArrowRight, true}, std::pair{pageArrowLeft, false}}) {
        if (arrow->contains(touchPoint) && isLit(*arrow)) {
            turnPage(arrow, forward);
            return true;
        }
    }

    if (currentPanel == PaintPanel::stickers)
        if (const auto k = panel->itemAt(currentPanel, touchPoint)) placeSticker(*k + 1);
    grabSticker();
    // The button is tested first, so pressing it toggles the marks and does not delete a sticker
    // lying beneath.
    if (closeMarksButton->contains(touchPoint) && looksWhole(*closeMarksButton)) toggleCloseMarks();
    else if (closeMarks == CloseMarks::shown) deleteStickers();
    return false;
}

// True when it was a pick.
bool Paint_Images::pickBrushColour(int k) {
    if (k == panelPick[PaintPanel::brushes]) return false;

    HoldTouchOff(0.5f, colourHold);
    panel->wobble(PaintPanel::brushes, k - 1);
    playEffect("Tap Button.mp3");
    MyEffect::ShakingJelly(panel->item(PaintPanel::brushes, k - 1), 0.1f, 0.1f);
    panelPick[PaintPanel::brushes] = brushColourNo = k;
    // magicSticSelect writes into whichever entry brushColourNo names, so its timer has to stop
    // for a fixed colour; left running with colour 5 picked, it would overwrite entry 5.
    if (k == 1) every(1, &Paint_Images::magicSticSelect);
    else cancel(&Paint_Images::magicSticSelect);
    return true;
}

bool Paint_Images::pickFillColour(int k) {
    if (k == panelPick[PaintPanel::colours]) return false;

    HoldTouchOff(0.5f, colourHold);
    panel->wobble(PaintPanel::colours, k - 1);
    playEffect("Tap Button.mp3");
    panelPick[PaintPanel::colours] = k;
    panel->item(PaintPanel::colours, k - 1)->run(sequence(scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1)));
    return true;
}

bool Paint_Images::pressMainButton(int m) {
    Sprite* button = mainButtons[m];
    // A dimmed button does not answer, nor does the tool in use, except the brush, whose second
    // tap changes its size.
    if (!button->contains(touchPoint) || !isNearlyLit(*button) || (m == currentPanel && m != brushButton)) return false;
    if (m == designsButton && chooserOpen) return true;

    HoldTouchOff(1, buttonHold);
    // All five are put back to rest, the tool in use included, so the branch taken below has to
    // start the pulse again on the tool that is current afterwards.
    for (int k = brushButton; k <= deleteButton; ++k) {
        mainButtons[k]->stopAllActions();
        mainButtons[k]->setScale(0.9f);
        mainButtons[k]->setPicture(getFormatedString("paint_mainPanel_%d.png", k));
    }
    button->setPicture(getFormatedString("paint_mainPanel_selected_%d.png", m));
    if (m == designsButton) chooseDesigns();
    else if (m == deleteButton) deleteAll();
    else chooseTool(m);
    return false;
}

// What each tool leaves the book in: how the chooser restores it, whether the brush paints, and the canvas's mode.
struct ToolMode {
    int restoredAs;
    bool brush;
    CanvasMode section;
};
// Indexed by the button's number, so entry 0 is a filler. Stickers share the brush's canvas mode
// but with brush false, which keeps drawing switched off.
constexpr std::array<ToolMode, 4> toolModes{
    {{}, {1, true, CanvasMode::brush}, {2, false, CanvasMode::fill}, {1, false, CanvasMode::brush}}};

// A tap on the brush that is already the tool changes its size.
void Paint_Images::chooseTool(int m) {
    // The two numbers are equal only while the brush is the tool, since the other choices set
    // lastBrushSizeNo to 0, which no size uses. Starting at size 1, a tap gives 1 % 3 + 1 = 2, the
    // next 3, then 1 again. Coming back from fill at size 2, 0 differs from 2, so the size stays
    // and the panel is reset instead.
    const bool sameBrush = m == brushButton && lastBrushSizeNo == brushSizeNo;
    currentPanel = m;
    if (!sameBrush) resetPanels();
    setDeleteButton(DeleteButton::nothingToClear);
    view_complete();

    if (sameBrush) {
        brushSizeNo = brushSizeNo % 3 + 1;
        canvas->setBrushSize(brushSizes[brushSizeNo]);
        brushSizeBadge->setPicture(getFormatedString("paint_mainPanel_Brush_%d.png", brushSizeNo));
    }
    lastBrushSizeNo = m == brushButton ? brushSizeNo : 0;
    mainButtons[m]->run(forever(pulse(0.5f, 0.88f, 0.9f)));
    playEffect("Tap Button.mp3");
    const ToolMode& mode = toolModes[m];
    choise_panle_ff_class = mode.restoredAs;
    brushMode = mode.brush;
    setCanvasMode(mode.section);
    canvas->setEnabledDrawing(mode.brush);
}

void Paint_Images::chooseDesigns() {
    lastBrushSizeNo = 0;
    playEffect("Tap Button.mp3");
    resetPanels();
    // currentPanel is left as it was, so the selected picture shows for 0.2 seconds and the
    // highlight goes back to the tool in use.
    mainButtons[designsButton]->run(sequence(wait(0.2f), ImageChange("paint_mainPanel_4.png")));
    highlightAgain(currentPanel);
    popu_di_open();
}

void Paint_Images::deleteAll() {
    lastBrushSizeNo = 0;
    closeMarksButton->setOpacity(opacity::gone);
    closeMarks = CloseMarks::hidden;
    resetPanels();
    playEffect("Delete tap.mp3");
    mainButtons[deleteButton]->setOpacity(opacity::dimmed);
    setDeleteButton(DeleteButton::nothingToClear);
    view_complete();
    mainButtons[deleteButton]->run(sequence(wait(0.2f), ImageChange("paint_mainPanel_5.png")));
    highlightAgain(currentPanel);
    canvas->clearTexture();
    panel->removeStickers(panelLayer, true);
}

void Paint_Images::highlightAgain(int m) {
    // The pulse never ends, so the picture change runs beside it as an action of its own. Calls
    // come by way of pressMainButton, which has stopped the older pulses; otherwise they would
    // pile up.
    mainButtons[m]->run(forever(pulse(0.5f, 0.88f, 0.9f)));
    mainButtons[m]->run(sequence(wait(0.2f), ImageChange(getFormatedString("paint_mainPanel_selected_%d.png", m))));
}

void Paint_Images::turnPage(Sprite* arrow, bool forward) {
    TapSound();
    ActionEffectKit::EntryAction(arrow, JellyWobble, 0.2f);
    HoldTouchOff(0.5f, pageHold);
    if (forward) panel->nextPage(currentPanel);
    else panel->previousPage(currentPanel);
}

void Paint_Images::placeSticker(int k) {
    panel->wobble(PaintPanel::stickers, k - 1);
    playEffect("Sparkle for Stickers.mp3");
    Sprite* item = panel->item(PaintPanel::stickers, k - 1);
    item->run(sequence(scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1)));
    HoldTouchOff(0.3f, stickerHold);
    panelPick[PaintPanel::stickers] = k;

    Sprite* sticker = panel->placeSticker(panelLayer, k, item->position());
    sticker->setScale(DesignScale());
    setDeleteButton(DeleteButton::somethingToClear);
    view_complete();
    useFlags[3] = 1;
    sticker->run(moveTo(0.5f, stickerLanding()));
    closeMarksButton->setOpacity(opacity::lit);
}

// The newest one under the finger is held, and brush and fill rest until it is let go.
void Paint_Images::grabSticker() {
    // The loop does not stop at the first hit: a later sticker under the finger replaces an
    // earlier one, so the order of placedStickers decides.
    for (Node* sticker : panel->placedStickers(panelLayer)) {
        if (!sticker->contains(touchPoint)) continue;
        playEffect("Tap Button.mp3");
        // Held by tag and not by pointer: once the sticker is removed, heldSticker finds nothing,
        // and drag and pinch return.
        grabbedStickerTag = sticker->tag();
        grabState = holding;
        setCanvasMode(CanvasMode::resting);
    }
}

void Paint_Images::toggleCloseMarks() {
    playEffect("Tap Button.mp3");
    HoldTouchOff(0.5f, closeMarksHold);
    if (closeMarks == CloseMarks::hidden) ShowCloseButton();
    else HideCloseButton();
    ActionEffectKit::EntryAction(closeMarksButton, JellyWobble, 0.2f);
}

void Paint_Images::deleteStickers() {
    if (panel->deleteAt(panelLayer, touchPoint) == 0) return;

    playEffect("wrong tap.mp3");
    grabState = none;
    if (!panel->placedStickers(panelLayer).empty()) return;
    closeMarksButton->setOpacity(opacity::gone);
    closeMarks = CloseMarks::hidden;
    trace("All Deleted.....");
}

void Paint_Images::sendBrushColour() {
    useFlags[1] = 1;
    setDeleteButton(DeleteButton::somethingToClear);
    view_complete();
    if (brushColourNo == 1) {
        trace("hi");
        canvas->change_color(magicColour());
    } else {
        canvas->change_color(brushColours[brushColourNo].withAlpha(255));
    }
}

void Paint_Images::onFingersMoved(std::span<const Touch> touches) {
    if (isPaintImage || photo->isShown()) return;

    if (touches.size() == 2 && grabState == holding) pinch(touches[0], touches[1]);
    if (grabState == holding && touches.size() == 1) drag(touches.front());
}

// The sticker turns with the line between the fingers and grows as they part, within its limits.
void Paint_Images::pinch(const Touch& a, const Touch& b) {
    trace("Touchcounter={}", 2);
    Node* sticker = heldSticker();
    if (!sticker) return;

    // x comes first, so the angle is measured from the vertical: a straight above b gives 0
    // degrees, a level with b on its right gives 90. The sticker takes this angle outright,
    // whatever its turn was before.
    sticker->setRotation(glm::degrees(std::atan2(a.at.x - b.at.x, a.at.y - b.at.y)));
    const float before = glm::distance(a.previous, b.previous);
    if (before == 0) return;
    // The ratio of the distances is applied to the present scale: at scale 1, fingers going from
    // 100 to 120 apart give 1.2. A step that would reach or pass a limit is dropped, not clamped.
    const float scale = sticker->scale().x * glm::distance(a.at, b.at) / before;
    if (scale > stickerMinScale && scale < stickerMaxScale) sticker->setScale(scale);
}

void Paint_Images::drag(const Touch& touch) {
    Node* sticker = heldSticker();
    if (!sticker) return;
    sticker->setPosition(sticker->position() + touch.at - touch.previous);
    showButtons(false);
}

void Paint_Images::showButtons(bool shown) {
    for (Sprite* each : {doneButton, closeMarksButton, saveButton}) each->setVisible(shown);
}

void Paint_Images::onFingersEnded(std::span<const Touch> touches) {
    touchPoint = touches.front().at;
    // Read before grabState is reset. The tag alone would not do, since it outlives the hold and
    // is cleared only by the three-finger lift below.
    const bool heldOne = grabState != none && grabbedStickerTag;
    grabState = none;
    showButtons(!photo->isShown());
    if (isPaintImage) return;
    if (photo->isShown()) {
        if (heldOne) restoreMode();
        return;
    }

    trace("->{}", tracedPoint(touchPoint, Digits::padded));
    // A held sticker has put the canvas to rest, so letting it go over the page does not fill;
    // that is why restoreMode comes after this test.
    if (canvasMode() == CanvasMode::fill && !smallPanel->contains(touchPoint)) {
        setDeleteButton(DeleteButton::somethingToClear);
        view_complete();
        useFlags[2] = 1;
        // Picks count from 1 and fillColours from 0, so pick 3 takes entry 2.
        canvas->fillFromPoint(touchPoint, fillColours[panelPick[PaintPanel::colours] - 1].withAlpha(255));
    }
    // Three fingers lifted in one event bring the last grabbed sticker to the front and set it
    // upright; the turn is made on the node that bringToFront returns.
    if (Node* sticker = heldSticker(); touches.size() == 3 && sticker) {
        panel->bringToFront(panelLayer, sticker)->setRotation(0);
        grabbedStickerTag = 0;
    }
    if (heldOne) restoreMode();
}

// Brush and fill come back when the sticker is let go.
void Paint_Images::restoreMode() {
    // Stickers go with the brush here, but drawing stays off for them, because chooseTool disabled
    // it and this leaves that switch alone.
    setCanvasMode(currentPanel == PaintPanel::colours ? CanvasMode::fill : CanvasMode::brush);
}

void Paint_Images::onKeyReleased(Key key) {
    if (key != Key::back) return;

    if (Node* chooser = childByTag(ModalOverlayTag)) {
        isPaintImage = false;
        checkIsColorDraw();
        chooser->removeFromParent();
        // checkIsColorDraw gives the mode back for the brush alone; without this, fill would stay
        // at rest after the chooser goes.
        restoreMode();
        return;
    }
    HoldTouchOff(1000, leaving);
    // Saved before viewChange, while the page's nodes still stand; the result is ignored, so the
    // child gets out even if nothing was written.
    photo_work();
    TapSound();
    add(create<ParticleSetup>(), finalBurstZ)->phaseBurst(0);
    Touch_Disable(finishing);
    viewChange();
}

// A frame is drawn round the sheet; the brush rests meanwhile, so that the tap on its close button leaves no blot.
void Paint_Images::takePhoto() {
    HoldTouchOff(2, photoHold);
    TapSound();
    saveButton->run(sequence(scaleTo(0.3f, 1.05f), scaleTo(0.3f, 1)));
    canvas->setEnabledDrawing(false);
    photo->FrameProcess(pageNodes(), [this] { FrameGone(); });
    showButtons(false);  // they would stand over the frame, and the frame's own close button is the one to press
}

void Paint_Images::FrameGone() {
    // brushMode and not true, because with fill or stickers in hand drawing must stay off.
    canvas->setEnabledDrawing(brushMode);
    showButtons(true);
}

void Paint_Images::finish() {
    HoldTouchOff(1000, ending);
    photo_work();
    TapSound();
    shutInputForGood();
    add(create<ParticleSetup>(), finalBurstZ)->phaseBurst(0);
    after(4, &Paint_Images::viewChange);
}

// The page as the garden's board shows it; the panel and its buttons stay out. The board keeps its old picture, and
// says nothing new was made, when the file cannot be written.
bool Paint_Images::photo_work() {
    // An empty result from writeSnapshot counts as failure; isPaintDone is then left as it was,
    // not set to false.
    const bool written = !writeSnapshot("paintViewIMG.png", pageNodes()).empty();
    if (written) isPaintDone = true;
    return written;
}

std::vector<Node*> Paint_Images::pageNodes() const {
    std::vector<Node*> nodes{background, canvas, shade};
    // Stickers share panelLayer with the tray, so they are listed singly; taking the whole layer
    // would bring the tray and its buttons into the picture.
    for (Node* sticker : panel->placedStickers(panelLayer)) nodes.push_back(sticker);
    return nodes;
}

void Paint_Images::magicSticSelect() {
    brushColours[brushColourNo] = magicColour();
    canvas->change_color(brushColours[brushColourNo]);
}

// Nothing marks the fourth use, so the page is never declared complete; the burst stands ready all the same.
void Paint_Images::phase_complet_paritcl() {
    if (std::ranges::count(useFlags | std::views::drop(1), 1) < 4) return;

    AddParticle(this, "PhaseCompleteParticle.plist", screenCentre, completionZ);
    playEffect("View Complate Particle.mp3");
    doneButton->run(forever(pulse(0.5f, DesignScaleMean(), DesignScaleMean() * 0.7f)));
    // Stops the polling begun in init, or the burst and its sound would come again on the next
    // round.
    cancel(&Paint_Images::phase_complet_paritcl);
}
