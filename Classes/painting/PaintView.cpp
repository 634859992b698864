/*
 * Runs a painting screen: a finger paints on a canvas, a tray offers brushes, tints and stickers,
 * and the done button saves the result and leaves. init builds it all at scale 0, and open grows
 * it and starts the touches. A press is offered to the buttons, arrows, stickers and close marks
 * before it paints, a move paints a line, and a release picks a brush or tint. paint_View_opne
 * gates the touches, and clearing it also lets the check set up by open lead on to the map.
 */
#include "painting/PaintView.h"

#include "engine/platform/Files.h"
#include "shell/ActionEffectKit.h"
#include "story/decor/PaintCanvas.h"

enum { panelZ = 5, stampZ = -100, closeMarksZ = 10, doneZ = 1000 };

constexpr Vec2 canvasSize{555, 596}, canvasCentre{385, 642}, canvasOffset{110, 330};
constexpr float smallBrush = 0.3f, largeBrush = 0.55f;
// Entry 0 is a filler, so that buttons count from 1 like their pictures.
constexpr std::array toolButtonX{0.f, 144.875f, 303.1641f, 464.0938f, 623.7891f};

// The brush picture's round dot is its top square; what lies below serves the colouring book's brush alone.
class PaintView::Stamp : public StampSprite {
public:
    Stamp() : StampSprite("Pencil_Brush.png") {
        // The square's side is the picture's width: one of 40 by 100 would keep its top 40 by 40.
        if (texture()) setFrame({texture(), {0, 0, size().x, size().x}});
    }
};

// Over the game's own backdrop, which stays when the panel has shrunk away.
Scene* PaintView::scene() {
    auto* scene = create<Scene>();
    auto* painter = scene->add(create<PaintView>());
    createSprite(painter, "PopUp_Bg.png", screenCentre, -1);
    painter->open();
    return scene;
}

// What an opener does. Once done has shut the panel, this one leaves for the map.
void PaintView::open() {
    paint_View_opne = true;
    panelLayer->run(backOut(scaleTo(0.3f, 1)));
    listen(Sense::touch);
    // Waits for both the cleared flag and the end of the panel's shrink. The check cancels itself
    // first, so that leaving is scheduled once.
    every(0.5f, "closed", [this] {
        if (paint_View_opne || panelLayer->isBusy()) return;
        cancel("closed");
        after(1, [this] {
            // Releases the hold that pressDone took, which has kept touches off since then.
            Touch_Enable(doneHold);
            goToMap();
        });
    });
}

// The group decides what photo_work saves and under which file name; none saves no picture.
PaintView::Group PaintView::groupOf(int level) {
    switch (level) {
        case 5:
        case 8:
        case 10:
        case 15:
        case 18:
        case 20: return Group::five;
        case 4:
        case 7:
        case 14:
        case 17: return Group::four;
        case 9:
        case 19: return Group::nine;
        case 2:
        case 12: return Group::two;
        default: return Group::none;
    }
}

void PaintView::init() {
    holdInputFor(0, tapping);
    setcolor = 0;
    brushColourNo = 1;
    demoClass::setMultiTouchOn(true);
    ColorSet();
    brushMode = true;

    panelLayer = add(create<Layer>());
    panelLayer->setScale(0);
    createSprite(panelLayer, "PopUp_Bg.png", screenCentre);
    createBoard();
    createTray();
    // The pulse uses the stamp and the clear button, so the board and the tray must exist before
    // it starts.
    every(1, &PaintView::magicSticSelect);
    doneButton = createSprite(panelLayer, "done.png", {695, 959}, doneZ);
    doneButton->setScale(0.75f * DesignScale());
}

// The frame, the picture to tint, the painting over it and the stamp that paints it.
void PaintView::createBoard() {
    createSprite(panelLayer, "Paint_panel1.png", {388.8398f, 622.7461f});
    greyPart = createSprite(panelLayer, "Paint_grey_part.png", {384.8594f, 631.4297f});
    paintCanvas = panelLayer->add(create<RenderTexture>(canvasSize * DesignScale()));
    paintCanvas->setPosition(canvasCentre * DesignScale());
    brushStamp = panelLayer->add(create<Stamp>(), stampZ);
    brushStamp->setPosition(offScreen);
    // This red lasts until the first pulse or until another brush is picked.
    brushStamp->setColor({255, 0, 0});
    brushStamp->setScale(smallBrush * DesignScale());
    createSprite(panelLayer, "Paint_wel.png", {387.2773f, 620.625f});
}

// The tray below: its pages between two arrows, the four tool buttons, and the close marks' button.
void PaintView::createTray() {
    createSprite(panelLayer, "Paint_smal_panel.png", {382.293f, 165.2344f}, panelZ);
    // The arrows come before CreateSubPannel, which hands them to the panel; its init sets their
    // opacity at once.
    pageArrowLeft = createSprite(panelLayer, "Paint_arrow_left.png", {118.0664f, 256.7773f}, panelZ);
    pageArrowLeft->setAnchor({1, 0.5f});
    pageArrowRight = createSprite(panelLayer, "Paint_arrow_right.png", {639.168f, 256.7773f}, panelZ);
    pageArrowRight->setAnchor({0, 0.5f});

    CreateSubPannel();
    currentPanel = PaintPanel::brushes;
    pickedItemNo = 1;
    resetPanels();
    for (int b = 1; b <= 4; ++b)
        mainButtons[b] =
            createSprite(panelLayer, getFormatedString("paint_mainPanel_%d.png", b), {toolButtonX[b], 91}, panelZ);
    constexpr Vec2 tileFace{55, 49};
    // The signs are children of their buttons, so they shake along with them, and their place is
    // in the button's coordinates.
    clearSign = createSprite(mainButtons[4], "Paint_sign_clear.png", tileFace);
    bigBrushSign = createSprite(mainButtons[1], "Paint_sign_bigbrush_on.png", tileFace);
    bigBrushSign->setVisible(false);
    lightClear(false);
    mainButtons[1]->setPicture("paint_mainPanel_selected_1.png");
    createSprite(panelLayer, "Paint_smal_panel_up_part.png", {383.5547f, 165.5f}, panelZ);
    closeMarksButton = createSprite(panelLayer, "delet-button.png", {703, 411}, closeMarksZ);
    closeMarksButton->setScale(DesignScaleMean());
    closeMarksButton->setOpacity(opacity::dimmed);
    closeMarks = CloseMarks::hidden;
}

void PaintView::CreateSubPannel() {
    // Items are anchored at their bottom centre, so they stand on one line whatever their height.
    // A tap on overlapping marks deletes one sticker, and a page turn ends an item's wobble.
    const PaintPanel::Columns painter{.origins = {{{164, 194}, {200, 255}, {180, 255}}},
                                      .itemAnchor = {0.5f, 0},
                                      .firstPageScale = 1,
                                      .stickerCount = 10,
                                      .deleteShift = {0, -2.f * I5_Height},
                                      .deletesEveryHit = false,
                                      .turnsStopItems = true};
    panel = panelLayer->add(create<PaintPanel>(painter, pageArrowLeft, pageArrowRight), panelZ);
}

// The stamp breathes in once a second, so every stroke's strength follows it.
void PaintView::magicSticSelect() {
    brushStamp->setOpacity(100);
    // The opacity jumps to 150, climbs to 255 over 0.8 seconds and holds there until the next
    // pulse.
    brushStamp->run(sequence(fadeTo(0, 150), fadeTo(0.8f, 255)));
    // The colour changes whichever brush is in use; applyColourRule puts an ordinary brush's own
    // back before it stamps.
    brushStamp->setColor(magicColour());
    // The flags are looked at only here, so the clear button can light up to a second after the
    // change that set one.
    if (paintedFlag || colouredFlag || stickeredFlag) lightClear(true);
}

// The sign stays nearly opaque when the tile dims, or the tile's own sign would show through it; it greys instead.
void PaintView::lightClear(bool lit) {
    // The tile's opacity is state as well as looks, since pressToolButtons reads it to decide
    // whether the button answers.
    mainButtons[4]->setOpacity(lit ? opacity::lit : opacity::dimmed);
    clearSign->setOpacity(lit ? 255 : 235);
    clearSign->setColor(lit ? Color::white : Color{205, 215, 218});
}

void PaintView::showBrushSign() {
    // The sign shows for the large brush alone, and its picture depends on the open panel, so call
    // this after currentPanel has changed.
    bigBrushSign->setVisible(bigBrush);
    bigBrushSign->setPicture(currentPanel == PaintPanel::brushes ? "Paint_sign_bigbrush_on.png"
                                                                 : "Paint_sign_bigbrush.png");
}

void PaintView::onTouchesBegan(const Touch& touch) {
    // p stays in screen coordinates for the canvas and the close-mark test; q is the same point in
    // the panel's own, where the buttons and stickers stand.
    const Vec2 p = touchPoint = touch.at, q = panelLayer->fromScreen(p);
    if (!paint_View_opne) return;

    // The handler goes on after done, but the picture has been saved within that call, so nothing
    // later in this touch can get into it.
    if (doneButton->contains(q)) pressDone();
    pressToolButtons(q);
    // A touch that turns a page ends here, or it could also pick a sticker or leave paint.
    if (pressArrows(q)) return;

    if (currentPanel == PaintPanel::stickers)
        if (const auto l = panel->itemAt(PaintPanel::stickers, q)) pickSticker(*l);
    grabStickers(q);
    pressCloseMarks(q, p);
    // A tap on the tray stamps too, but lands off the canvas: at scale 1 the tool buttons' height
    // of 91 becomes 91 - 330 = -239.
    if (brushMode) {
        applyColourRule();
        const std::array one{p};
        stampAt(one);
    }
}

void PaintView::pressDone() {
    // The hold lasts through the saving and the shrink, until the check in open releases it.
    Touch_Disable(doneHold);
    paint_View_opne = false;
    panelLayer->run(together(scaleTo(0.2f, 0), SoundAction("Panel Exit.mp3", 0.5f)));
    playEffect("tap button.mp3");
    photo_work();
}

void PaintView::pressToolButtons(Vec2 q) {
    for (int b = 1; b <= 4; ++b) {
        Sprite* button = mainButtons[b];
        if (!button->contains(q) || !isNearlyLit(*button)) continue;
        // Tapping the open colours or stickers button again does nothing, while the brush button
        // still answers because a repeated tap swaps the size.
        if ((b == 2 || b == 3) && currentPanel == b) continue;

        MyEffect::ShakingJelly(button, 0.1f, 0.1f);
        holdInputFor(0.1f, tapping);
        if (b == 1) chooseBrush();
        else if (b == 4) clear();
        else choosePanel(b);
    }
}

// Each tap on the brush swaps its size.
void PaintView::chooseBrush() {
    playEffect("tap button.mp3");
    brushMode = true;
    // Coming back from another panel swaps the size as well.
    bigBrush = !bigBrush;
    brushStamp->setScale((bigBrush ? largeBrush : smallBrush) * DesignScale());
    mainButtons[1]->setPicture(getFormatedString("paint_mainPanel_selected_%d.png", bigBrush ? 5 : 1));
    // With the brushes already open, the tray keeps its page and only the size changes.
    if (currentPanel != PaintPanel::brushes) {
        currentPanel = PaintPanel::brushes;
        for (int b = 2; b <= 4; ++b) mainButtons[b]->setPicture(getFormatedString("paint_mainPanel_%d.png", b));
        resetPanels();
    }
    showBrushSign();
}

void PaintView::choosePanel(int button) {
    currentPanel = button;
    resetPanels();
    playEffect("tap button.mp3");
    // With this off, touches no longer paint, but the brush size is kept and shown by the choice
    // between pictures 5 and 1.
    brushMode = false;
    mainButtons[button]->setPicture(getFormatedString("paint_mainPanel_selected_%d.png", button));
    mainButtons[4]->setPicture("paint_mainPanel_4.png");
    mainButtons[1]->setPicture(bigBrush ? "paint_mainPanel_5.png" : "paint_mainPanel_1.png");
    showBrushSign();
    const int other = button == 2 ? 3 : 2;
    mainButtons[other]->setPicture(getFormatedString("paint_mainPanel_%d.png", other));
}

void PaintView::clear() {
    playEffect("delete tap.mp3");
    lightClear(false);
    mainButtons[4]->run(
        sequence(ImageChange("paint_mainPanel_selected_4.png"), wait(0.2f), ImageChange("paint_mainPanel_4.png")));
    // If a flag stayed set, the next pulse would light the clear button again.
    paintedFlag = colouredFlag = stickeredFlag = false;
    HideCloseButton();
    closeMarksButton->setOpacity(opacity::dimmed);
    setcolor = 0;
    paintCanvas->clear();
    // White leaves the picture in its own colours. Some levels may have no part to tint, hence the
    // check.
    if (Sprite* part = tintPart()) part->setColor(Color::white);
    // Tags keep rising, so a tag remembered from before can't come to mean a new sticker.
    panel->removeStickers(panelLayer, false);
}

bool PaintView::pressArrows(Vec2 q) {
    for (auto [arrow, forward] : {std::pair{pageArrowRight, true}, std::pair{pageArrowLeft, false}}) {
        // A dimmed arrow marks the first or last page. Passing it over keeps nextPage and
        // previousPage within the items, as neither checks for itself.
        if (!isLit(*arrow) || !arrow->contains(q)) continue;

        TapSound();
        ActionEffectKit::EntryAction(arrow, JellyWobble, 0.2f);
        (forward ? pageArrowLeft : pageArrowRight)->setOpacity(opacity::lit);
        // The hold outlasts the 0.2 seconds in which the old page shrinks.
        holdInputFor(0.3f, tapping);
        if (forward) panel->nextPage(currentPanel);
        else panel->previousPage(currentPanel);
        return true;
    }
    return false;
}

void PaintView::pickSticker(int l) {
    stickeredFlag = true;
    playEffect("tap button.mp3");
    panel->wobble(PaintPanel::stickers, l);
    holdInputFor(0.1f, tapping);
    // Items count from 0 and picks from 1, so item 0 is stored as 1.
    pickedItemNo = wobbling[PaintPanel::stickers] = l + 1;
    Appreciation_sound();
    closeMarksButton->setOpacity(opacity::lit);

    // The thumbnail's position serves on this layer as it is, because the panel stands at the
    // layer's origin.
    Sprite* sticker = panel->placeSticker(panelLayer, l + 1, panel->item(PaintPanel::stickers, l)->position());
    sticker->setScale(DesignScale());
    sticker->stopAllActions();
    playEffect("sparkle for sticker.mp3");
    sticker->run(moveTo(0.5f, stickerLanding()));
    // A new sticker starts with its mark hidden, so it has to be brought into line with the others
    // when marks are shown.
    closeMarksAfterAPick();
}

void PaintView::closeMarksAfterAPick() {
    if (closeMarks == CloseMarks::shown) ShowCloseButton();
    else HideCloseButton();
}

void PaintView::grabStickers(Vec2 q) {
    for (Node* sticker : panel->placedStickers(panelLayer)) {
        if (!sticker->contains(q)) continue;
        playEffect("tap button.mp3");
        // The loop runs on, so the highest tag under the finger wins, which is the one last placed
        // or brought forward. A tag is kept rather than a pointer because the sticker may be
        // deleted before the finger lifts.
        grabbedStickerTag = sticker->tag();
        stickerGrabbed = true;
    }
}

void PaintView::pressCloseMarks(Vec2 q, Vec2 p) {
    if (closeMarksButton->contains(q) && looksWhole(*closeMarksButton)) {
        playEffect("tap button.mp3");
        holdInputFor(0.5f, tapping);
        if (closeMarks == CloseMarks::hidden) ShowCloseButton();
        else HideCloseButton();
        // The wobble starts after the toggle, since HideCloseButton stops whatever the button is
        // doing.
        ActionEffectKit::EntryAction(closeMarksButton, JellyWobble, 0.2f);
        return;
    }
    // deleteAt comes last because it removes the sticker as it tests. The latch allows one
    // deletion until a finger lifts.
    if (closeMarks != CloseMarks::shown || deleteLatch || panel->deleteAt(panelLayer, p) == 0) return;

    deleteLatch = true;
    playEffect("tap button.mp3");
    stickerOnBoard = false;
    for (Node* sticker : panel->placedStickers(panelLayer))
        if (sticker->x() <= 760 * POSX()) stickerOnBoard = true;
    closeMarksButton->setOpacity(stickerOnBoard ? opacity::lit : opacity::dimmed);
}

// The magic brush keeps the pulse's colour, whatever was picked since; every other brush has its own.
void PaintView::applyColourRule() {
    if (currentPanel == PaintPanel::brushes && pickedItemNo == 1) return;
    // Brush 2 takes entry 0 of the table. brushColourNo is used because picks of stickers and
    // tints overwrite pickedItemNo.
    if (brushColourNo >= 2) brushStamp->setColor(BrushColourTable[brushColourNo - 2]);
}

void PaintView::stampAt(std::span<const Vec2> points) {
    // Turns screen points into canvas points: at scale 1, (385, 642) becomes (275, 312).
    for (Vec2 point : points) brushStamp->stamps.push_back(point - canvasOffset * DesignScale());
    const Vec2 home = brushStamp->position();
    // The stamp is parked off screen, so it moves to the origin for the capture, where its stamps
    // count from the canvas corner, and then goes back.
    brushStamp->setPosition({0, 0});
    paintCanvas->capture(*brushStamp);
    brushStamp->setPosition(home);
    // Stamps left in the list would be drawn again with the next stroke, darkening it.
    brushStamp->stamps.clear();
}

// A point apart, from where the finger was to where it is.
void PaintView::onTouchesMoved(const Touch& touch) {
    if (!paint_View_opne || !brushMode) return;

    const Vec2 c = touch.at, v = touch.previous;
    applyColourRule();
    // Limits the sound to one start in 0.4 seconds, however many moves arrive.
    if (!paintSoundBusy) {
        playEffect("color paint.mp3");
        paintSoundBusy = true;
        after(0.4f, &PaintView::soundSFXManage);
    }
    const float d = glm::distance(c, v);
    std::vector<Vec2> points;
    // Runs from near the old point to the new one: a distance of 3.5 gives points 3, 2, 1 and 0
    // away from c. At distance 0 the guard avoids dividing by zero and leaves the single point c.
    for (int i = int(d); i >= 0; --i) points.push_back(c + (v - c) * (d == 0 ? 0 : i / d));
    stampAt(points);
    paintedFlag = true;
}

void PaintView::onTouchesEnded(const Touch& touch) {
    const Vec2 p = touchPoint = touch.at;
    trace("{}", tracedPoint(p, Digits::padded));
    // The latch is freed before the gate below, so a release clears it even once the screen has
    // closed.
    deleteLatch = false;
    if (!paint_View_opne) return;

    // Brushes and tints are picked on release, unlike stickers, and the one already picked is
    // passed over.
    if (currentPanel == PaintPanel::brushes)
        if (const auto i = panel->itemAt(PaintPanel::brushes, p); i && *i + 1 != pickedItemNo) pickBrush(*i);
    if (currentPanel == PaintPanel::colours)
        if (const auto k = panel->itemAt(PaintPanel::colours, p); k && *k + 1 != pickedItemNo) pickTint(*k);
    if (stickerGrabbed) bringGrabbedToFront();
    stickerGrabbed = false;
}

void PaintView::pickBrush(int i) {
    panel->wobble(PaintPanel::brushes, i);
    playEffect("tap button.mp3");
    // The stamp isn't coloured here; applyColourRule does that before the next stamp.
    pickedItemNo = brushColourNo = wobbling[PaintPanel::brushes] = i + 1;
}

void PaintView::pickTint(int k) {
    panel->wobble(PaintPanel::colours, k);
    playEffect("tap button.mp3");
    colouredFlag = true;
    // A setcolor of 0 means no tint, so the numbers start at 1 while the table is read from 0.
    pickedItemNo = setcolor = wobbling[PaintPanel::colours] = k + 1;
    if (Sprite* part = tintPart()) part->setColor(TintColourTable[k]);
}

void PaintView::bringGrabbedToFront() {
    Node* sticker = grabbedStickerTag ? panelLayer->childByTag(grabbedStickerTag) : nullptr;
    // The sticker may have been deleted or cleared between press and release.
    if (!sticker) return;
    panel->bringToFront(panelLayer, sticker)->setRotation(sticker->rotation());
    // The copy comes with a hidden mark, so the current state is applied again.
    closeMarksAfterAPick();
    grabbedStickerTag = 0;
}

// A compliment for one sticker in two, and not more than one in two seconds.
void PaintView::Appreciation_sound() {
    if (random32() % 2 || complimentBusy) return;
    complimentBusy = true;
    after(2, &PaintView::valuMath);
    // Cuts off the last compliment if it is still playing, so that two don't overlap.
    stopEffect(complimentSoundId);
    complimentSoundId = playEffect(std::array{"THAT LOOKS AWESOME .mp3", "NICE CHOICE .mp3", "THAT LOOKS LOVELY .mp3",
                                              "GREAT JOB .mp3"}[random32() % 4]);
}

void PaintView::ShowCloseButton() {
    closeMarks = CloseMarks::shown;
    panel->showCloseMarks(panelLayer, true);
}

void PaintView::HideCloseButton() {
    closeMarks = CloseMarks::hidden;
    panel->hideCloseMarks(panelLayer, closeMarksButton);
}

void PaintView::redirect_Phase() {
    panelLayer->run(together(scaleTo(0.2f, 0), SoundAction("Panel Exit.mp3", 0.5f)));
    HideCloseButton();
}

// The painting alone for the level of group five; the whole panel for the others.
void PaintView::photo_work() {
    const Group group = groupOf(WhichLevel);
    if (group == Group::five) {
        auto* picture = create<RenderTexture>(designSize * DesignScale());
        // The canvas goes in first and the stickers follow in tag order, so later ones lie on top
        // as they do on screen.
        picture->capture(*paintCanvas);
        for (Node* sticker : panel->placedStickers(panelLayer)) {
            Node* mark = sticker->childByTag(PaintPanel::CloseMarkTag);
            // The mark is part of the sticker and would be drawn into the picture, so it is hidden
            // for the capture and then put back to match closeMarks.
            mark->setVisible(false);
            picture->capture(*sticker);
            mark->setVisible(closeMarks == CloseMarks::shown);
        }
        if (picture->saveToFile(files().writablePath("Image_Save.png"), Alpha::drop))
            trace("Image Captured Successfully");
        run(sequence(wait(0.5f), [this] { redirect_Phase(); }));
        return;
    }

    panelLayer->run(together(scaleTo(0.2f, 0), SoundAction("Panel Exit.mp3", 0.5f)));
    saveTexture = add(create<RenderTexture>(designSize * DesignScale()));
    saveTexture->setPosition(screenCentre);
    const char* file = group == Group::nine   ? "Image_Save9.png"
                       : group == Group::four ? "Image_Save4_2.png"
                                              : "Image_Save2.png";
    // Without a group the panel still shrinks away, but no file is written.
    if (group == Group::none) return;

    panel->showCloseMarks(panelLayer, false);
    HideCloseButton();
    const Vec2 shown = panelLayer->scale();
    // The panel may be at another scale, so it is captured at full size and then set back for the
    // shrink to carry on from.
    panelLayer->setScale(1);
    saveTexture->capture(*panelLayer);
    panelLayer->setScale(shown);
    saveTexture->saveToFile(files().writablePath(file));
    saveTexture->removeFromParent();
}
