#pragma once

#include "engine/render/RenderTexture.h"
#include "painting/PaintPanel.h"
#include "shell/Kit.h"

// A panel to paint on freely, meant to be laid over a story level: a brush, a grey picture to tint, stickers, a clear
// button, and a done button that saves the picture by the level's group and shrinks the panel away. It starts shut
// and deaf; whoever shows it opens it, as its own scene does.
class PaintView : public GameLayer {
public:
    // The painter, opened: the panel grows, and single fingers reach it.
    static Scene* scene();
    void open();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    // The painter's holds on the gate: a tap's, whose first end stands, and the done button's, until it leaves.
    static constexpr std::string_view tapping = "tap", doneHold = "done";

    // What the level that opened it decides: what a colour tints and how done saves.
    enum class Group { none, five, four, nine, two };
    static Group groupOf(int level);

    void init() override;
    void createBoard();
    void createTray();
    void ColorSet() { BrushColourTable = brushColours; }
    void CreateSubPannel();
    void resetPanels() { panel->resetPanels(currentPanel, wobbling[currentPanel]); }
    // Clear answers only once something was painted, tinted or stuck.
    void lightClear(bool lit);
    // Its tile is the colouring book's, so the painter's own signs go over it: those of clearing and the big brush.
    void showBrushSign();
    void magicSticSelect();

    void pressDone();
    // True when a tool button took the touch as a page turn would; the buttons never end it.
    void pressToolButtons(Vec2 q);
    void chooseBrush();
    void choosePanel(int button);
    void clear();
    bool pressArrows(Vec2 q);
    void pickSticker(int l);
    void grabStickers(Vec2 q);
    void pressCloseMarks(Vec2 q, Vec2 p);
    void pickBrush(int i);
    void pickTint(int k);
    void bringGrabbedToFront();

    // The stamp's colour, by the panel shown and the item last picked.
    void applyColourRule();
    void stampAt(std::span<const Vec2> points);

    void Appreciation_sound();
    void valuMath() { complimentBusy = false; }
    void soundSFXManage() { paintSoundBusy = false; }
    void photo_work();
    void redirect_Phase();
    void ShowCloseButton();
    void HideCloseButton();
    void closeMarksAfterAPick();
    Sprite* tintPart() const { return groupOf(WhichLevel) == Group::five ? greyPart : nullptr; }

    static constexpr std::array<Color, 12> brushColours{{
        {255, 43, 137},
        {255, 50, 50},
        {238, 238, 238},
        {255, 170, 37},
        {228, 245, 0},
        {70, 155, 67},
        {3, 248, 7},
        {1, 215, 138},
        {1, 196, 220},
        {48, 140, 255},
        {140, 78, 255},
        {216, 63, 255},
    }};

    class Stamp;

    Layer* panelLayer = nullptr;
    RenderTexture* paintCanvas = nullptr;
    Stamp* brushStamp = nullptr;
    Sprite *greyPart = nullptr, *doneButton = nullptr, *closeMarksButton = nullptr, *pageArrowLeft = nullptr,
           *pageArrowRight = nullptr;
    std::array<Sprite*, 5> mainButtons{};
    Sprite *clearSign = nullptr, *bigBrushSign = nullptr;
    PaintPanel* panel = nullptr;
    RenderTexture* saveTexture = nullptr;

    int currentPanel = PaintPanel::brushes, brushColourNo = 1, pickedItemNo = 1;
    // The item (from 1) last picked in each sub-panel, 0 for none: the one that wobbles when its sub-panel shows.
    // The pick number is one for all three, so it cannot tell.
    std::array<int, 4> wobbling{0, 1, 0, 0};
    bool brushMode = true, bigBrush = false;
    bool paintedFlag = false, colouredFlag = false, stickeredFlag = false;
    bool paintSoundBusy = false, complimentBusy = false;
    SoundId complimentSoundId = 0;
    using CloseMarks = PaintPanel::CloseMarks;
    CloseMarks closeMarks = CloseMarks::hidden;
    int grabbedStickerTag = 0;
    bool stickerGrabbed = false, deleteLatch = false, stickerOnBoard = false;
    Vec2 touchPoint;
    std::array<Color, 12> BrushColourTable{};
    std::array<Color, 10> TintColourTable = fillColours;
};
