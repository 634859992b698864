#pragma once

#include "story/MiniGamePopup.h"
#include "story/decor/Stickers.h"

class CutOut;
class ItemTray;
class PaintCanvas;

// The player writes on a card, colours it, and adds stickers and a pattern. The finished card is saved, shown on its
// phase's `cardHolder`, and reported through `Change`. It serves the cake and the proposal.
class MarryMePopup : public MiniGamePopup {
public:
    void ViewZoomOutAtPoint(Vec2 point) override { ViewStartEntry(point); }

private:
    // The first four each have a row of items on the tray.
    enum Tab { writingTab, colourTab, stickerTab, patternTab, deleteTab };

    void init() override;
    void createCard();
    void createPanel();
    void ViewStartEntry(Vec2 point);
    void setMasking();

    void onFingersBegan(std::span<const Touch> touches) override;
    void onFingersMoved(std::span<const Touch> touches) override;
    void onFingersEnded(std::span<const Touch> touches) override;

    // True when the point is on something that answers.
    bool press(Vec2 point);
    void MainPanelAction(Tab tab);
    void chooseItem(int index);
    void turnPage(int step);
    void clearCard();
    void write(const Touch& touch);
    void moveSticker(std::span<const Touch> touches);

    void ViewEnd();
    void TakePhotoForParent();
    Sprite* maskedSpriteWithSprite(Sprite* mask);

    Sprite *frameSprite = nullptr, *cardSprite = nullptr, *cardColourSprite = nullptr, *patternSprite = nullptr;
    Sprite *cardTextSprite = nullptr, *doneButton = nullptr;
    PaintCanvas* strokes = nullptr;
    CutOut* cover = nullptr;
    ItemTray* tray = nullptr;
    Stickers stickers{this, 6, {215, 554, 397, 257}};

    bool writingMode = false;
    int writingFinger = 0;
    Vec2 cornerWhenShut;
};
