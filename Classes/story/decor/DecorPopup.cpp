/*
 * Runs a decorating screen from its opening to its end. A touch first tries the stickers, then the
 * tick and the tray, and the moves that follow either carry the held sticker or paint, until a
 * finger lifts. Opening starts two timers, which call the subclass to lay its mask and to begin.
 * The tick shuts off input and timers before the snapshot is taken, and then the popup shrinks and
 * retires.
 */
#include "story/decor/DecorPopup.h"

constexpr int ClosedPopupTag = 1;

constexpr std::array<Color, 7> otherCrayons{
    {{240, 240, 240}, {255, 179, 64}, {228, 244, 1}, {92, 175, 88}, {1, 235, 6}, {1, 222, 142}, {1, 195, 218}}};

DecorPopup::DecorPopup(const Rules& rules) : placed(this, rules.stickerZ, rules.stickerDrop), rules(rules) {
    demoClass::setMultiTouchOn(true);
    listen(Sense::fingers);
}

void DecorPopup::ViewZoomOutAtPoint(Vec2 point) {
    setTag(PopupTag);
    playEffect("pop up Window open.mp3");
    growFrom(point, 0.2f);

    HoldTouchOff(rules.buttonsHeldFor, justOpened);
    after(rules.maskedAfter, &DecorPopup::setMasking);
    after(1.5f, &DecorPopup::Start_Vocal);
}

void DecorPopup::onFingersBegan(std::span<const Touch> touches) {
    const Touch& touch = touches.front();
    paintingFinger = touch.finger;
    paintCanvas->beginStroke(touch.at);  // on a control too, or a slip would draw from the last stroke's end
    if (!isTouch() && press(touch.at)) Tap_Sound();
}

void DecorPopup::onFingersMoved(std::span<const Touch> touches) {
    // A held sticker comes before paint, so dragging it draws no line. While painting is not
    // enabled the stroke is ended at each move, so that the first line starts where the finger is
    // by then.
    if (placed.held()) moveSticker(touches);
    else if (paintEnabled) paintTo(touches.front());
    else paintCanvas->endStroke();
}

void DecorPopup::onFingersEnded(std::span<const Touch>) {
    stopEffect(rubId);
    placed.release();
    paintCanvas->endStroke();
}

// Stickers are asked first, so one that lies over a button takes the touch. That way out skips the
// half-second hold, which is for the buttons alone.
bool DecorPopup::press(Vec2 point) {
    if (placed.grab(point)) {
        stickerHeld(*placed.held());
        return true;
    }

    if (doneButton->contains(point)) {
        ViewEnd();
    } else if (const auto tab = tray->tabAt(point)) {
        MainPanelAction(*tab);
    } else if (const auto item = tray->itemAt(point)) {
        tray->pulseItem(tray->shownRow(), *item);
        chooseItem(*item);
    } else if (const auto step = tray->arrowAt(point)) {
        TapSound();
        turnPage(*step);
    } else {
        return false;
    }
    HoldTouchOff(0.5f, buttonHold);
    return true;
}

void DecorPopup::chooseCrayon(int crayon) {
    // Crayons 1 and 2 are the subclass's own, and 3 to 9 map to entries 0 to 6 of the shared list.
    if (crayon == 0) paintCanvas->chooseRainbow();
    else paintCanvas->chooseColour(crayon <= 2 ? rules.firstCrayons[crayon - 1] : otherCrayons.at(crayon - 3));
}

void DecorPopup::paintTo(const Touch& touch) {
    // No line joins one finger to another.
    if (std::exchange(paintingFinger, touch.finger) != touch.finger) paintCanvas->endStroke();
    if (paintCanvas->strokeTo(touch.at)) playRubSFX(rules.rubSound);
}

void DecorPopup::moveSticker(std::span<const Touch> touches) {
    if (touches.size() == 1) {
        placed.dragBy(touches[0].at - touches[0].previous, rules.stickerLimits);
    } else if (touches.size() == 2) {
        trace("Touchcounter={}", touches.size());
        placed.turnAlong(pinchAxis(touches[0], touches[1]));
        placed.pinch(touches[0], touches[1]);
    }
}

void DecorPopup::ViewEnd() {
    listen(Sense::fingers, false);
    cancelAllTimers();
    // A held sticker may be tinted and raised. Letting go restores it before the picture is taken.
    placed.release();
    TakePhotoForParent();

    setTag(ClosedPopupTag);
    playEffect("pop up Window close.mp3");
    run(sequence(shrinking(0.3f), &DecorPopup::retire));
}
