#pragma once

#include "painting/PaintPanel.h"
#include "painting/SpriteFloodFill.h"
#include "shell/FramedPhoto.h"
#include "shell/Kit.h"

// The colouring book: one of nine line drawings to fill and brush, with stickers, a framed photo and a done button
// that hangs the page on the board of the dress-up garden. The design chooser opens by itself at first.
class Paint_Images : public GameLayer {
public:
    static Scene* scene() { return createScene<Paint_Images>(); }

    // The chooser's calls.
    void choise_img_work();
    void checkIsColorDraw();

private:
    // The pieces that hold the screen's lock, and the finishing's hold on the gate.
    static constexpr std::string_view panelsHold = "panels", colourHold = "colour", buttonHold = "button",
                                      pageHold = "page", stickerHold = "sticker", closeMarksHold = "close marks",
                                      leaving = "leaving", photoHold = "photo", ending = "ending",
                                      finishing = "finishing";

    enum Button { brushButton = 1, fillButton, stickerButton, designsButton, deleteButton };
    enum Grab { none, holding, twoFingers };

    void init() override;
    void createPanel();
    void ColorSet();
    void CreateSubPannel();
    void resetPanels() {
        HoldTouchOff(1, panelsHold);
        panel->resetPanels(currentPanel, panelPick[currentPanel]);
    }
    void view_complete();

    void popu_di_open();
    void setIsSelectionScreenOpen() { chooserOpen = false; }
    void ShowCloseButton();
    void HideCloseButton();

    void onFingersBegan(std::span<const Touch> touches) override;
    void onFingersMoved(std::span<const Touch> touches) override;
    void onFingersEnded(std::span<const Touch> touches) override;
    void onKeyReleased(Key key) override;

    // True when the touch has been dealt with.
    bool pressControls();
    bool pickBrushColour(int k);
    bool pickFillColour(int k);
    // True when the touch's handling ends.
    bool pressMainButton(int m);
    void chooseTool(int m);
    void chooseDesigns();
    void deleteAll();
    void highlightAgain(int m);
    void turnPage(Sprite* arrow, bool forward);
    void placeSticker(int k);
    void grabSticker();
    void toggleCloseMarks();
    void deleteStickers();
    void sendBrushColour();
    void restoreMode();

    void pinch(const Touch& a, const Touch& b);
    void drag(const Touch& touch);
    void showButtons(bool shown);

    void magicSticSelect();
    void takePhoto();
    void FrameGone();
    void finish();
    // False when the page could not be written.
    bool photo_work();
    void viewChange() { goTo("PaintDressupView"); }
    void phase_complet_paritcl();

    std::vector<Node*> pageNodes() const;
    Node* heldSticker() const { return grabbedStickerTag ? panelLayer->childByTag(grabbedStickerTag) : nullptr; }

    Sprite *background = nullptr, *saveButton = nullptr, *smallPanel = nullptr, *pageArrowLeft = nullptr,
           *pageArrowRight = nullptr, *brushSizeBadge = nullptr, *closeMarksButton = nullptr, *doneButton = nullptr;
    std::array<Sprite*, 6> mainButtons{};
    SpriteFloodFill* canvas = nullptr;
    Sprite* shade = nullptr;  // over the colours, darker along the drawing's lines
    Node* panelLayer = nullptr;
    PaintPanel* panel = nullptr;
    FramedPhoto* photo = nullptr;
    ParticleSetup* bursts = nullptr;

    int currentPanel = PaintPanel::brushes;
    std::array<int, 6> panelPick{1, 1, 1, 1, 1, 1};
    int brushColourNo = 1;
    std::array<Color, 14> brushColours{};  // entry 1 is the magic colour
    bool brushMode = true;
    int brushSizeNo = 1, lastBrushSizeNo = 1;
    int shownDesign = 3;
    int grabbedStickerTag = 0;
    Grab grabState = none;
    using CloseMarks = PaintPanel::CloseMarks;
    CloseMarks closeMarks = CloseMarks::hidden;
    float stickerMinScale = 0.5f, stickerMaxScale = 1.5f;
    std::array<int, 5> useFlags{};  // 1 brush, 2 fill, 3 sticker, 4 never set
    bool chooserOpen = false;
    Vec2 touchPoint;
};
