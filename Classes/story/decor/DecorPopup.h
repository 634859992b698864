#pragma once

#include "story/MiniGamePopup.h"
#include "story/decor/ItemTray.h"
#include "story/decor/PaintCanvas.h"
#include "story/decor/Stickers.h"

// A popup in which the child paints something and puts stickers on it, choosing from a tray, until the tick hands a
// snapshot to its phase: the card, her lips, her eye. A subclass makes the tray, the canvas and the tick in `init`.
class DecorPopup : public MiniGamePopup {
public:
    void ViewStartEntry(Vec2 from) { ViewZoomOutAtPoint(from); }
    void ViewZoomOutAtPoint(Vec2 point) override;

protected:
    struct Rules {
        const char* rubSound;
        std::array<Color, 2> firstCrayons;  // after the rainbow; the other seven are the same everywhere
        int stickerZ;
        Rect stickerDrop, stickerLimits;
        float buttonsHeldFor, maskedAfter;
    };

    explicit DecorPopup(const Rules& rules);

    // Makes the cover that hides stray paint, once the popup stands still.
    virtual void setMasking() = 0;
    // Painting may begin.
    virtual void Start_Vocal() = 0;

    virtual void MainPanelAction(int tab) = 0;
    // In the row that is shown.
    virtual void chooseItem(int item) = 0;
    virtual void turnPage(int step) { tray->turnPage(step); }
    void chooseCrayon(int crayon);

    virtual void paintTo(const Touch& touch);
    virtual void stickerHeld(Node&) {}
    // Which way a pinched sticker's top points.
    virtual Vec2 pinchAxis(const Touch& first, const Touch& second) const = 0;

    void onFingersEnded(std::span<const Touch> touches) override;

    virtual void TakePhotoForParent() = 0;
    // It has shrunk to nothing.
    virtual void retire() { removeFromParent(); }

    ItemTray* tray = nullptr;
    PaintCanvas* paintCanvas = nullptr;
    Sprite* doneButton = nullptr;
    Stickers placed;
    bool paintEnabled = false;

private:
    // The pieces that hold the popup's lock.
    static constexpr std::string_view justOpened = "opening", buttonHold = "button";

    void onFingersBegan(std::span<const Touch> touches) override;
    void onFingersMoved(std::span<const Touch> touches) override;
    // True when the point is on something that answers.
    bool press(Vec2 point);
    void moveSticker(std::span<const Touch> touches);
    void ViewEnd();

    const Rules rules;
    int paintingFinger = 0;
};
