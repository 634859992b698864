#pragma once

#include "phases/phase2/Jewellery.h"
#include "story/decor/Stickers.h"

class CutOut;
class ItemTray;
class Phase2_PencileView;

// The diamond designer: a shape, a colour, stickers, a pattern, and the way to the painter.
class Phase2_DimondZoom : public DiamondWindow {
public:
    // The designer alone, shrunk until it is opened.
    static Scene* createScene() { return engine::createScene<Phase2_DimondZoom>(); }
    // It grows out of the ring scene's diamond button.
    Phase2_DimondZoom() : DiamondWindow({305.13f, 88.7f}, PopupTag) {}

    void ViewStartEntry();

private:
    // The piece that holds the diamond's lock.
    static constexpr std::string_view controlHold = "control";

    // The tabs of the tray, and its rows.
    enum Panel { shapes, colours, stickerSheet, patterns };

    void init() override;
    void createRing();
    void createDiamond();
    void createPanel();
    void setMasking();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override { stickers.dragTo(touch.at); }
    void onTouchesEnded(const Touch& touch) override;

    bool pressControl(Vec2 point);
    void MainPanelAction(int panel);
    void choose(int item);
    void chooseShape(int shape);
    void openPainter();

    std::string TakePhoto();
    std::string takeFinalPhoto() override;

    Sprite *bgSprite = nullptr, *ringBox = nullptr;
    Sprite *diamondBackPart = nullptr, *diamondUpPart = nullptr, *patternOverlay = nullptr, *brushPicture = nullptr;
    Stickers stickers{this, 2, {266, 482, 269, 230}};
    CutOut* maskTexture = nullptr;

    ItemTray* tray = nullptr;
    Sprite *doneButton = nullptr, *paintButton = nullptr;
    ParticleSetup* designParticle = nullptr;
    Phase2_PencileView* painter = nullptr;
};
