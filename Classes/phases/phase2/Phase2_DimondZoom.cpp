/*
 * Builds the diamond as a stack of sprites and lets the child change them through a tray of four
 * rows. A touch is offered to the controls first and to the stickers last, and a picked item is
 * read by the row then on show. The paint button photographs the body and pattern for the painter,
 * whose result comes back through onFinished into a sprite of its own. takeFinalPhoto flattens the
 * layers and stickers into one picture for the ring scene, which also reads the shape number
 * p2_DimondNo.
 */
#include "phases/phase2/Phase2_DimondZoom.h"

#include "phases/phase2/Phase2_PencileView.h"
#include "story/decor/ItemTray.h"
#include "story/decor/Palette.h"
#include "story/decor/Snapshot.h"

// The tray's heights are measured from here, so the tabs stand at 80 + 108.7 = 188.7. The paint
// button has its height written out and does not follow a change.
constexpr float panelBaseY = 80;

void Phase2_DimondZoom::init() {
    // This has to be set before createDiamond, because the body and facet pictures go by this
    // number.
    p2_DimondNo = 1;
    createRing();
    createDiamond();
    createPanel();
    doneButton = createSprite(this, "CheckList_right.png", {70, designSize.y - 70}, 50);
    designParticle = add(create<ParticleSetup>(), 100000);

    p2Pencile = painter = add(create<Phase2_PencileView>(), 10000);
    painter->onFinished = [this](const std::string& paint) { brushPicture->setPicture(paint); };
}

void Phase2_DimondZoom::createRing() {
    bgSprite = createBackground(this, "p2_bg-ipad.png");
    ringBox = createSprite(this, "p2_Dimond__ring-box-ipad.png", screenCentre);
    // Ring number 0 leaves the box empty. Only rings 3 and 4 have a front piece, which lies at
    // depth 5, over the diamond's body at 1 and its facets at 2.
    if (p2_RingNo != 0) createSprite(ringBox, "p2_Dimond__ring.png", {384, 278.38f});
    if (p2_RingNo == 3 || p2_RingNo == 4)
        createSprite(this, format("p2_Dimond__ring_front_{}.png", p2_RingNo), {384, 279.38f}, 5);
}

void Phase2_DimondZoom::createDiamond() {
    diamondBackPart = createSprite(this, bodyPicture(), diamondPlace, 1);
    diamondBackPart->setColor({51, 51, 200});
    patternOverlay = createSprite(this, "", diamondPlace, 1);
    // The painter shows the diamond smaller, so its paint is enlarged to match.
    brushPicture = createSprite(this, "", {383, 475.06f}, 1);
    brushPicture->setScale(1.2f);
    diamondUpPart = createSprite(this, facetsPicture(), diamondPlace, 2);
    maskTexture = add(create<CutOut>(), 4);
    createSprite(this, "p2_Dimond___middle-diamond-up-part.png", coverPlace, 5);
}

void Phase2_DimondZoom::createPanel() {
    tray = add(create<ItemTray>(ItemTray::Layout{panelBaseY + 171.56f, panelBaseY + 255.42f, panelBaseY + 231.43f}), 5);
    tray->addTabs({"p2_Ring_button.png",
                   "p2_Ring_button-select.png",
                   {158.37f, 305.13f, 457.88f, 606.63f},
                   panelBaseY + 108.7f,
                   "p2_Dimond__button0%d.png"});
    // The rows are added in the order of Panel. MainPanelAction uses a tab's number as the row's
    // number, and choose casts the shown row back to Panel, so a row moved here would be read as
    // another kind.
    tray->addRow({"p2_Dimond_panel_%d.png", 10, 0.9f});
    tray->addRow({paintPotPictures, 10, 0.9f});
    tray->addRow({Stickers::pictures, Stickers::kinds});
    tray->addRow({"p2_Dimond_Pattern_%d.png", 10, 0.8f});
    paintButton = createSprite(this, "p2_Dimond__button05.png", {682.51f, 467.17f}, 5);
}

void Phase2_DimondZoom::ViewStartEntry() {
    playEffect(pick({"lets give it to final touch.mp3", "lets make it more beautiful.mp3"}));
    grow();
    after(0.5f, &Phase2_DimondZoom::setMasking);
}

// From here on the copy stands in for the ring and its box, which spares drawing a screenful twice.
void Phase2_DimondZoom::setMasking() {
    // An earlier cut left the box hidden, so it has to be shown again before it can be drawn into
    // the new copy.
    ringBox->setVisible(true);
    maskTexture->cut({bgSprite, ringBox}, bodyPicture(), diamondPlace);
    ringBox->setVisible(false);
}

void Phase2_DimondZoom::onTouchesBegan(const Touch& touch) {
    if (isTouch() || childByTag(PainterOpenTag)) return;

    // Controls come first: a sticker that was dragged onto one lies unseen beneath it.
    if (pressControl(touch.at)) HoldTouchOff(0.5f, controlHold);
    else if (!stickers.grab(touch.at)) return;
    Tap_Sound();
}

void Phase2_DimondZoom::onTouchesEnded(const Touch& touch) {
    // The release comes before the painter check, so a sticker is let go whatever has opened
    // meanwhile.
    stickers.release();
    if (!childByTag(PainterOpenTag)) logTouchEnd(touch.at);
}

// The first control that contains the point wins. False means that none did, and leaves the touch
// to the stickers.
bool Phase2_DimondZoom::pressControl(Vec2 point) {
    if (doneButton->contains(point)) finish();
    else if (paintButton->contains(point)) openPainter();
    else if (const auto panel = tray->tabAt(point)) MainPanelAction(*panel);
    else if (const auto item = tray->itemAt(point)) choose(*item);
    else if (const auto step = tray->arrowAt(point)) tray->turnPage(*step);
    else return false;
    return true;
}

void Phase2_DimondZoom::MainPanelAction(int panel) {
    tray->highlightTab(panel);
    tray->showRow(panel);
}

// Items count from 0 but shapes and pattern files from 1, so item 0 of the patterns loads
// p2_Dimond__pattern-1.png. A sticker returns early and gets no burst.
void Phase2_DimondZoom::choose(int item) {
    maybePraise(praiseChances, praises);

    switch (Panel(tray->shownRow())) {
        case shapes: chooseShape(item + 1); break;
        case colours: diamondBackPart->setColor(paintPotColours[item]); break;
        case patterns: patternOverlay->setPicture(format("p2_Dimond__pattern-{}.png", item + 1)); break;
        case stickerSheet: stickers.place(item); return;
    }
    designParticle->toolBurst(diamondPlace, 0.1f, 0.7f);
}

void Phase2_DimondZoom::chooseShape(int shape) {
    p2_DimondNo = shape;
    diamondBackPart->setPicture(bodyPicture());
    diamondUpPart->setPicture(facetsPicture());
    // The new shape has another outline, so the hole is cut again.
    setMasking();
}

void Phase2_DimondZoom::openPainter() {
    trace("Paint Popup...");
    painter->ViewStartEntry(TakePhoto());
}

// The diamond alone, filling its picture.
std::string Phase2_DimondZoom::TakePhoto() {
    const std::vector<Node*> layers{diamondBackPart, patternOverlay};
    // The snapshot is only as large as the body, so each layer is moved to the middle of its own
    // picture for the shot and put back afterwards. The brush picture stays out, because the
    // painter still has that paint on its canvas.
    for (Node* layer : layers) layer->setPosition(middleOf(layer));
    std::string path = writeSnapshot("DimondViewIMG.png", layers, diamondBackPart->size());
    for (Node* layer : layers) layer->setPosition(diamondPlace);
    return path;
}

// Nothing is clipped here: the ring scene cuts the outline for itself.
std::string Phase2_DimondZoom::takeFinalPhoto() {
    // The facets and the cover are left out, since the ring scene lays its own over this picture.
    std::vector<Node*> layers{diamondBackPart, patternOverlay, brushPicture};
    layers.insert(layers.end(), stickers.all().begin(), stickers.all().end());
    return writeSnapshot("DParentViewIMG.png", layers);
}
