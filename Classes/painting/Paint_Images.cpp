/*
 * Builds the colouring-book screen and looks after its design chooser. init stacks page, canvas,
 * shade and desk strips, createPanel lays out the tray with its tools, and a little later
 * popu_di_open puts the chooser on top. The chooser answers through callbacks: a pick reaches
 * choise_img_work, which swaps the drawing, and closing reaches checkIsColorDraw, which wakes the
 * brush. The touch handlers share the state set here, above all isPaintImage, which shuts them
 * off, and the canvas mode, which decides what a finger does on the page.
 */
#include "painting/Paint_Images.h"

#include "engine/render/TextureCache.h"
#include "painting/Design_PopUp.h"

// panelZ, closeMarksZ and doneZ order the children of panelLayer, the other four those of the
// screen itself, so the two groups are not compared with each other.
enum { saveZ = 10, chooserZ = 11, photoZ = 50, burstZ = 500, panelZ = 5, closeMarksZ = 10, doneZ = 1000 };

constexpr float panelYOffset = 50, buttonScale = 0.98f;
constexpr const char* pageFile = "PV_Image_BG.png";

// The sheet that shows between the desk and the tray, in design points from the lower left; the desk's four strips
// lie round it.
constexpr Rect paperArea{24, 452, 720, 552};
struct DeskStrip {
    const char* file;
    Rect box;
};
// The boxes fill the 768 by 1024 design without gaps: the paper runs from 24 to 744 across and
// from 452 to 1004 up, which leaves 24 for each side strip, 20 for the top and 452 for the bottom.
// Moving paperArea means changing these too.
constexpr std::array<DeskStrip, 4> deskStrips{{{"Paint_desk_top.png", {0, 1004, 768, 20}},
                                               {"Paint_desk_left.png", {0, 452, 24, 552}},
                                               {"Paint_desk_right.png", {744, 452, 24, 552}},
                                               {"Paint_desk_bottom.png", {0, 0, 768, 452}}}};

// The brush colours after the magic one.
constexpr std::array<Color, 12> fixedBrushColours{{
    {234, 14, 108},
    {224, 6, 4},
    {238, 238, 238},
    {219, 132, 0},
    {228, 245, 16},
    {70, 155, 67},
    {106, 246, 16},
    {16, 215, 138},
    {16, 196, 220},
    {48, 140, 255},
    {140, 78, 255},
    {216, 63, 255},
}};

// The lift is added after scaling, so it stays 50 on any screen: with POSX and POSY at 1, (85,
// 326) becomes (85, 376).
static Vec2 onPanel(float x, float y) { return {x * POSX(), y * POSY() + panelYOffset}; }

void Paint_Images::init() {
    // The drawing is decoded while the rest is built.
    const std::string shape = getFormatedString("shape%d.png", Select_Image);
    textures().get(shape);
    hidePromotions();
    isKeybackTR = false;
    listen(Sense::fingers);

    shownDesign = Select_Image;
    demoClass::setMultiTouchOn(true);
    bursts = add(create<ParticleSetup>(), burstZ);
    Paint_Image_Particle = bursts;

    background = createSprite(this, pageFile, screenCentre);
    saveButton = createSprite(this, "save-button.png", {60, designSize.y + 70}, saveZ);
    saveButton->run(moveTo(0.2f, {60, designSize.y - 70}));
    photo = add(create<FramedPhoto>(FramedPhoto::Look{
                    .backdrop = "", .pictureScale = 0.95f, .frame = "frame1.png", .window = paperArea}),
                photoZ);

    Paint_obj = canvas = create<SpriteFloodFill>();
    canvas->createTexture(background, pageFile, shape.c_str());
    canvas->Change_Picture(pageFile, shape.c_str(), {255, 0, 0, 255});
    canvas->setScale(1);
    canvas->setBrushSize(0.8f);
    canvas->setPosition({0, 0});
    canvas->setPaperArea(paperArea);
    add(canvas);
    shade =
        createSprite(this, getFormatedString("Paint_shade_%d.png", Select_Image), paperArea.centre() * DesignScale());
    for (const DeskStrip& strip : deskStrips) createSprite(this, strip.file, strip.box.centre() * DesignScale());
    setCanvasMode(CanvasMode::brush);
    canvas->setEnabledDrawing(true);
    brushColourNo = 1;

    createPanel();

    every(0, &Paint_Images::phase_complet_paritcl);
    every(0, &Paint_Images::magicSticSelect);
    after(1.5f, &Paint_Images::popu_di_open);
    after(2, &Paint_Images::EnabledKeyBack);
}

void Paint_Images::createPanel() {
    panelLayer = add(create<Node>());
    demoClass::setMultiTouchOn(true);
    ColorSet();
    brushMode = true;
    stickerMaxScale = DesignScaleMean() * 1.5f;
    stickerMinScale = DesignScaleMean() * 0.5f;

    smallPanel = createSprite(panelLayer, "Paint_smal_panel.png", onPanel(382.293f, 257), panelZ);
    pageArrowLeft = createSprite(panelLayer, "Paint_arrow_left.png", onPanel(85, 326), panelZ);
    pageArrowLeft->setAnchor({1, 0.5f});
    pageArrowRight = createSprite(panelLayer, "Paint_arrow_right.png", onPanel(681, 328), panelZ);
    pageArrowRight->setAnchor({0, 0.5f});
    for (Sprite* each : {smallPanel, pageArrowLeft, pageArrowRight}) each->setScale(buttonScale * DesignScale());

    // Needs the two arrows made above, and must come before resetPanels, which goes through panel.
    CreateSubPannel();
    currentPanel = PaintPanel::brushes;
    resetPanels();

    for (int k = brushButton; k <= deleteButton; ++k) {
        panelPick[k] = 1;
        // The first button's place scales with the screen but the step does not: at scale 1 the
        // five stand at x 138, 263, 388, 513 and 638.
        const Vec2 at{138 * POSX() + 125 * (k - 1), 175 * POSY() + panelYOffset};
        mainButtons[k] = createSprite(panelLayer, getFormatedString("paint_mainPanel_%d.png", k), at, panelZ);
        mainButtons[k]->setScale(buttonScale * DesignScale());
    }
    // The dim look is also the lock, since pressMainButton passes over a button that is not nearly
    // lit.
    mainButtons[deleteButton]->setOpacity(opacity::dimmed);
    mainButtons[brushButton]->setPicture("paint_mainPanel_selected_1.png");
    mainButtons[brushButton]->run(forever(pulse(0.5f, 0.88f, 0.9f)));
    brushSizeBadge = createSprite(mainButtons[brushButton], "paint_mainPanel_Brush_1.png", {55, 48});
    // Equal numbers mean the brush is the tool in use, so the first tap on it already changes the
    // size.
    lastBrushSizeNo = brushSizeNo = 1;

    closeMarksButton = createSprite(panelLayer, "delet-button.png", onPanel(703, 411), closeMarksZ);
    closeMarksButton->setScale(DesignScaleMean() * buttonScale);
    closeMarksButton->setOpacity(opacity::gone);
    closeMarks = CloseMarks::hidden;
    doneButton = createSprite(panelLayer, "CheckList_right.png", {695, 959}, doneZ);
}

void Paint_Images::ColorSet() {
    // Shifted by two, because picks count from 1 and entry 1 is the magic colour: the first fixed
    // colour lands in entry 2 and the twelfth in entry 13, the last of the array.
    for (size_t i = 0; i < fixedBrushColours.size(); ++i) brushColours[i + 2] = fixedBrushColours[i];
}

void Paint_Images::CreateSubPannel() {
    const PaintPanel::Columns book{
        .origins = {{{164, 320 + panelYOffset}, {200, 327 + panelYOffset}, {180, 321 + panelYOffset}}},
        .itemAnchor = {0.5f, 0.5f},
        .firstPageScale = buttonScale,
        .stickerCount = 15,
        .deleteShift = {I5_Width, 0},
        .deletesEveryHit = true};
    panel = panelLayer->add(create<PaintPanel>(book, pageArrowLeft, pageArrowRight), panelZ);
}

// Brings the button's look in line with the shared state, so it is called after setDeleteButton. A
// state that is neither of the two leaves the opacity alone.
void Paint_Images::view_complete() {
    if (deleteButtonState() == DeleteButton::somethingToClear) mainButtons[deleteButton]->setOpacity(opacity::lit);
    else if (deleteButtonState() == DeleteButton::nothingToClear)
        mainButtons[deleteButton]->setOpacity(opacity::dimmed);
}

void Paint_Images::popu_di_open() {
    isPaintImage = true;
    auto* chooser = add(create<Design_PopUp>(), chooserZ);
    chooser->setTag(ModalOverlayTag);
    chooser->onChosen = [this] { after(0.1f, &Paint_Images::choise_img_work); };
    chooser->onClosed = [this] { after(0.1f, &Paint_Images::checkIsColorDraw); };
    chooser->onGone = [this] { after(0, "chooser closed", [this] { checkIsColorDraw(); }); };
    setCanvasMode(CanvasMode::resting);
    // Keeps the designs button from opening a second chooser until setIsSelectionScreenOpen runs,
    // four seconds after checkIsColorDraw.
    chooserOpen = true;
    isKeybackTR = true;
    after(1, &Paint_Images::ResetKeyback);
}

void Paint_Images::choise_img_work() {
    // Picking the design already shown changes nothing, so the child's painting survives.
    if (shownDesign == Select_Image) return;

    shownDesign = Select_Image;
    panel->removeStickers(panelLayer, true);
    setDeleteButton(DeleteButton::nothingToClear);
    view_complete();
    closeMarksButton->setOpacity(opacity::gone);
    closeMarks = CloseMarks::hidden;
    const std::string shape = getFormatedString("shape%d.png", Select_Image);
    canvas->Change_Picture(pageFile, shape.c_str(), {255, 0, 0, 255});
    shade->setPicture(getFormatedString("Paint_shade_%d.png", Select_Image));
    isPaintImage = false;
}

void Paint_Images::checkIsColorDraw() {
    after(4, &Paint_Images::setIsSelectionScreenOpen);
    if (!brushMode) return;
    setCanvasMode(CanvasMode::brush);
    canvas->setEnabledDrawing(true);
}

void Paint_Images::ShowCloseButton() {
    // From now on a touch that gets to the end of pressControls, away from the button, tries to
    // delete the sticker under it.
    closeMarks = CloseMarks::shown;
    panel->showCloseMarks(panelLayer, true);
}

void Paint_Images::HideCloseButton() {
    closeMarks = CloseMarks::hidden;
    panel->hideCloseMarks(panelLayer, closeMarksButton);
}
