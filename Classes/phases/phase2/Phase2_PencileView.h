#pragma once

#include "phases/phase2/Jewellery.h"

class CutOut;
class ItemTray;
class PaintCanvas;

constexpr int PainterOpenTag = 121212;

// The easel on which the child paints the diamond free-hand. Every opening goes on with the same painting.
class Phase2_PencileView : public DiamondWindow {
public:
    // The easel alone, shrunk until it is opened.
    static Scene* createScene() { return engine::createScene<Phase2_PencileView>(); }
    Phase2_PencileView() : DiamondWindow(screenCentre, PainterOpenTag) {}

    // Opens it over that picture of the diamond.
    void ViewStartEntry(const std::string& diamond);

private:
    // The piece that holds the drawing's lock.
    static constexpr std::string_view pressHold = "press";

    void init() override;
    void createPanel();
    void setMasking();
    void setIsDraw() { isDraw = true; }

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override { logTouchEnd(touch.at); }
    void chooseBrush(int swatch);
    std::string takeFinalPhoto() override;

    Sprite *frameSprite = nullptr, *diamondBackPart = nullptr, *diamondUpPart = nullptr, *doneButton = nullptr;
    PaintCanvas* canvasTexture = nullptr;
    CutOut* maskTexture = nullptr;
    ItemTray* tray = nullptr;
    bool isDraw = false;
};
