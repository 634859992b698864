#include "phases/makeover/MakeUpPopup.h"

#include "phases/makeover/MakeUpPhase.h"

constexpr Rect paintBox{122, 481, 554, 370};

MakeUpPopup::MakeUpPopup(const Design& design) : design(design), placed(this, design.stickerZ, design.stickerDrop) {}

void MakeUpPopup::init() {
    hidePromotions();
    demoClass::setMultiTouchOn(true);

    createBackground(this, "Complete_PopupBg.png");
    popupFrame = createSprite(this, "P5_popup.png", design.frameAt);
    doneButton = createSprite(this, "CheckList_right.png", design.doneAt, 50);
    face = createSprite(this, design.face, {384, 661});
    createFeature();
    paintCanvas = add(create<PaintCanvas>(paintBox, PaintCanvas::Edge::breakStroke), 2);
    patternOverlay = createSprite(this, "", design.patternAt, 2);

    tray = add(create<ItemTray>(design.tray), 5);
    tray->addRow({"Paint_BrushPanel_%d.png", 10});
    tray->addRow({Stickers::pictures, Stickers::kinds});
    tray->addRow({"P5_EP_Panel_Pattern_%d.png", 10, 0.8f});
    tray->pulseItem(colours, 0);
    createPanel();
    createHintHand();

    setScale(0);
    listen(Sense::fingers);
}

void MakeUpPopup::createHintHand() {
    const auto& path = design.hintPath;
    hintHand = createSprite(this, "Common_Indication_Hand.png", offScreen, 7);
    hintHand->setScale(0.7f);
    hintHand->setAnchor({0, 1});
    hintHand->run(forever(sequence(fadeIn(0), place(path[0]), moveTo(0.8f, path[1]), moveTo(0.8f, path[2]),
                                   together(moveTo(1, path[3]), fadeOut(1)))));
}

void MakeUpPopup::ViewStartEntry(Vec2 from) {
    returnPoint = from - screenCentre;
    setPosition(returnPoint);
    setTag(PopupTag);
    playEffect("pop up Window open.mp3");
    run(together(scaleTo(0.2f, 1), moveTo(0.2f, {0, 0})));

    HoldTouchOff(design.buttonsHeldFor);
    after(0.21f, &MakeUpPopup::setMasking);
    after(1.5f, &MakeUpPopup::Start_Vocal);
}

// A quick child may have left the colours already.
void MakeUpPopup::Start_Vocal() { paintEnabled = category() == colours; }

void MakeUpPopup::onFingersBegan(std::span<const Touch> touches) {
    const Touch& touch = touches.front();
    if (!isTouch && touchControls(touch.at)) return;
    if (!paintEnabled) return;

    paintCanvas->beginStroke(touch.at);
    paintingFinger = touch.finger;
}

bool MakeUpPopup::touchControls(Vec2 point) {
    if (placed.grab(point)) {
        stickerHeld(*placed.held());
    } else if (doneButton->contains(point)) {
        ViewEnd();
    } else if (const auto tab = tray->tabAt(point)) {
        HoldTouchOff(0.5f);
        MainPanelAction(Category(*tab));
    } else if (const auto item = tray->itemAt(point)) {
        HoldTouchOff(0.5f);
        RandomAprs();
        tray->pulseItem(category(), *item);
        choose(category(), *item);
    } else if (const auto step = tray->arrowAt(point)) {
        HoldTouchOff(0.5f);
        TapSound();
        turnPage(*step);
    } else {
        return false;
    }
    Tap_Sound();
    return true;
}

void MakeUpPopup::MainPanelAction(Category chosen) {
    if (chosen == category()) return;

    tray->highlightTab(chosen);
    tray->showRow(chosen);
    paintEnabled = chosen == colours;
    if (chosen == colours) playSound("select a nice shade.mp3");
    else announce(chosen);
}

void MakeUpPopup::choose(Category kind, int item) {
    if (kind == colours) return chooseColour(item);

    playEffect(kind == stickers ? "Sparkle For Sticker.mp3" : "Sparkle For Pattern.mp3");
    if (kind == stickers) placed.place(item);
    if (kind == patterns) patternOverlay->setPicture(format("P5_LP_pattern_{}.png", item + 1));
}

void MakeUpPopup::chooseColour(int crayon) {
    // The first crayon is the rainbow.
    const std::array<Color, 9> palette{{design.pink,
                                        design.red,
                                        {240, 240, 240},
                                        {255, 179, 64},
                                        {228, 244, 1},
                                        {92, 175, 88},
                                        {1, 235, 6},
                                        {1, 222, 142},
                                        {1, 195, 218}}};
    if (crayon == 0) paintCanvas->chooseRainbow();
    else paintCanvas->chooseColour(palette.at(crayon - 1));
}

void MakeUpPopup::RandomAprs() {
    const std::string_view praise = pick({"wow this is my favourite.mp3", "", "awesome.mp3", "", "beautiful.mp3"});
    if (!praise.empty()) playSound(praise);
}

void MakeUpPopup::onFingersMoved(std::span<const Touch> touches) {
    if (!placed.held()) return paintTo(touches.front());

    if (touches.size() == 1) placed.dragBy(touches[0].at - touches[0].previous, design.stickerLimits);
    if (touches.size() == 2) {
        placed.turnAlong(pinchAxis(touches[0], touches[1]));
        placed.pinch(touches[0], touches[1]);
    }
}

void MakeUpPopup::paintTo(const Touch& touch) {
    if (!paintEnabled) return;

    // No line joins one finger to another.
    if (std::exchange(paintingFinger, touch.finger) != touch.finger) paintCanvas->endStroke();
    if (paintBox.contains(touch.at)) hintHand->setVisible(false);
    if (paintCanvas->strokeTo(touch.at)) playRubSFX(design.rubSound);
}

void MakeUpPopup::onFingersEnded(std::span<const Touch>) {
    stopEffect(rubId);
    placed.release();
    paintCanvas->endStroke();
}

std::vector<Node*> MakeUpPopup::artwork() const {
    std::vector<Node*> layers{paintCanvas, patternOverlay};
    layers.insert(layers.end(), placed.all().begin(), placed.all().end());
    return layers;
}

void MakeUpPopup::ViewEnd() {
    listen(Sense::fingers, false);
    cancelAllTimers();
    placed.release();
    TakePhotoForParent();

    setTag(noTag);
    playEffect("pop up Window close.mp3");
    run(sequence(together(scaleTo(0.3f, 0), moveTo(0.3f, returnPoint)), removeSelf()));
}

void MakeUpPopup::TakePhotoForParent() {
    const std::string snapshot = writeSnapshot(design.snapshot, artwork());
    if (auto* owner = dynamic_cast<MakeUpPhase*>(findOwnerPhase(*this))) {
        owner->dim(false);
        handOver(*owner, snapshot);
    }
}
