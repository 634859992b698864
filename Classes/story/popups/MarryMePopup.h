#pragma once

#include "story/decor/DecorPopup.h"

class CutOut;

// The player writes on a card, colours it, and adds stickers and a pattern. The finished card is saved, shown on its
// phase's `cardHolder`, and reported through `Change`. It serves the cake and the proposal.
class MarryMePopup : public DecorPopup {
public:
    MarryMePopup();
    void ViewZoomOutAtPoint(Vec2 point) override;

private:
    // The first four each have a row of items on the tray.
    enum Tab { writingTab, colourTab, stickerTab, patternTab, deleteTab };

    void init() override;
    void createCard();
    void createPanel();
    void update(float seconds) override;
    void setMasking() override;
    void Start_Vocal() override { paintEnabled = true; }

    void MainPanelAction(int tab) override;
    void chooseItem(int item) override;
    void clearCard();
    void paintTo(const Touch& touch) override;
    void onFingersEnded(std::span<const Touch> touches) override;
    Vec2 pinchAxis(const Touch& first, const Touch& second) const override { return second.at - first.at; }

    void TakePhotoForParent() override;
    Sprite* maskedSpriteWithSprite(Sprite* mask);
    // It stays in its phase, but empty: its canvases are large, and the cake may have any number of cards.
    void retire() override {
        setUpdating(false);
        popupShade = nullptr;
        removeAllChildren();
    }

    static constexpr int shadeOpacity = 150;
    Sprite* popupShade = nullptr;
    Sprite *frameSprite = nullptr, *cardSprite = nullptr, *cardColourSprite = nullptr;
    Sprite *patternSprite = nullptr, *cardTextSprite = nullptr;
    CutOut* coverTexture = nullptr;
    bool firstStrokeMove = true;
    int touchLogCount = 0;
};
