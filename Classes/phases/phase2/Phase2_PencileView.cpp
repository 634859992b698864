/*
 * Lets the child paint on a canvas over a photo of the diamond, seen through a hole cut in a copy
 * of the frame. Each opening changes the photo, cuts the hole afresh and grows the window, but
 * leaves the canvas as it was. The closing picture holds the canvas alone, for the designer to lay
 * over its own diamond.
 */
#include "phases/phase2/Phase2_PencileView.h"

#include "story/decor/ItemTray.h"
#include "story/decor/PaintCanvas.h"
#include "story/decor/Snapshot.h"

// The diamond's sprites and the hole in the mask share this scale, or the outline would not fit.
constexpr float diamondScale = 0.8f;
constexpr Rect paintBox{80, 450, 610, 470};

// The first is the rainbow.
constexpr std::array<Color, 13> BrushColourTable{{
    {255, 255, 255},
    {240, 8, 115},
    {240, 4, 0},
    {240, 240, 240},
    {255, 179, 64},
    {228, 244, 1},
    {25, 105, 16},
    {1, 235, 6},
    {1, 222, 142},
    {0, 150, 165},
    {84, 160, 255},
    {164, 116, 255},
    {222, 87, 255},
}};
constexpr float swatchSwell = 0.05f;

void Phase2_PencileView::init() {
    createBackground(this, "PopUp_Bg.png");
    doneButton = createSprite(this, "CheckList_right.png", designSize - 70.f, 50);
    frameSprite = createSprite(this, "p2_Pencile_popup.png", {384, 625.81f});

    diamondBackPart = createSprite(this, "", diamondPlace, 1);
    canvasTexture = add(create<PaintCanvas>(paintBox, PaintCanvas::Edge::clampStamps), 3);
    maskTexture = add(create<CutOut>(), 4);
    diamondUpPart = createSprite(this, "", diamondPlace, 5);
    Sprite* diamondCover = createSprite(this, "p2_Dimond___middle-diamond-up-part.png", coverPlace, 5);
    for (Sprite* part : {diamondBackPart, diamondUpPart, diamondCover}) part->setScale(diamondScale);

    createPanel();
}

void Phase2_PencileView::createPanel() {
    tray = add(create<ItemTray>(ItemTray::Layout{171.56f, 171.56f, 112.66f, "p2_Panel_Pencile_popup.png"}), 5);
    // The slots come in groups of six and seven, 13 in all, one for each entry of the colour
    // table.
    tray->addRow({.pictures = "p2_Paint_BrushPanel_%d.png",
                  .count = BrushColourTable.size(),
                  .slots = {{178.34f, 263.2f, 347.06f, 429.92f, 512.79f, 591.66f},
                            {160.37f, 239.24f, 316.11f, 387.99f, 456.88f, 524.77f, 594.65f}}});
    // Anchored at the foot, a swatch swells upward when it pulses.
    for (int i = 0; i < std::ssize(BrushColourTable); ++i) tray->item(0, i)->setAnchor({0.5f, 0});
    tray->pulseItem(0, 0, swatchSwell);
}

void Phase2_PencileView::ViewStartEntry(const std::string& diamond) {
    diamondBackPart->setPicture(diamond);
    diamondUpPart->setPicture(facetsPicture());
    setMasking();
    grow();

    // This is still true from an earlier opening. Cleared, it keeps strokes off the canvas for the
    // first half second.
    isDraw = false;
    after(0.5f, &Phase2_PencileView::setIsDraw);
}

void Phase2_PencileView::setMasking() { maskTexture->cut({frameSprite}, bodyPicture(), diamondPlace, diamondScale); }

void Phase2_PencileView::onTouchesBegan(const Touch& touch) {
    // The stroke begins before the lock is looked at, because onTouchesMoved does not ask for the
    // lock. A drag begun during a hold would otherwise carry on from the last stroke.
    canvasTexture->beginStroke(touch.at);
    if (isTouch()) return;

    if (doneButton->contains(touch.at)) finish();
    else if (const auto swatch = tray->itemAt(touch.at)) chooseBrush(*swatch);
    else if (const auto step = tray->arrowAt(touch.at)) tray->turnPage(*step);
    else return;

    Tap_Sound();
    HoldTouchOff(0.5f, pressHold);
}

void Phase2_PencileView::onTouchesMoved(const Touch& touch) {
    if (isDraw) canvasTexture->strokeTo(touch.at);
}

void Phase2_PencileView::chooseBrush(int swatch) {
    tray->pulseItem(0, swatch, swatchSwell);
    // The table's first entry is not used as a colour here. It keeps the swatch numbers and the
    // table's indices the same.
    if (swatch == 0) canvasTexture->chooseRainbow();
    else canvasTexture->chooseColour(BrushColourTable[swatch]);
}

std::string Phase2_PencileView::takeFinalPhoto() { return writeSnapshot("PencileViewIMG.png", {canvasTexture}); }
