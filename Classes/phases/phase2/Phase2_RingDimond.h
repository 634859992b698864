#pragma once

#include "story/StoryPhase.h"

class CutOut;
class ItemTray;
class Phase2_DimondZoom;

// The second scene of level 2: the mended ring gets its colour, its diamond, a middle stone and small stones.
class Phase2_RingDimond : public StoryPhase {
public:
    Phase2_RingDimond();

private:
    // The pieces that hold the ring's lock.
    static constexpr std::string_view panelHold = "panel", pageHold = "page", colourHold = "colour";

    // The tabs of the tray, which are also the four tasks.
    enum Panel { colour, diamond, midStone, smallStone, panelCount };

    // A stone and the setting over it. Both are empty until a stone is chosen.
    struct Mount {
        const char* pictures;
        Sprite *stone = nullptr, *setting = nullptr;
    };

    void createContent() override;
    void createRingBox();
    void createRing();
    void createPanel();
    void ViewStartEntry();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void MainPanelAction(Panel panel);
    void turnPage(int step);
    void choose(int item);
    void chooseColour(int item);
    void chooseStone(Mount& mount, int item);
    void setMasking(const std::string& designedDiamond);

    void finishTask(Panel task);
    void endPhase();
    // The back key leaves the level even from the designer.
    bool dismissPopup() override { return false; }

    Node* ringBox = nullptr;
    Sprite *boxImage = nullptr, *ringBackPart = nullptr;
    Sprite *diamondPicture = nullptr, *diamondUpPart = nullptr, *diamondCover = nullptr;
    CutOut* maskTexture = nullptr;
    Mount midMount{"p2_Ring_dimond_Mid_Use_%d.png"}, smallMount{"p2_Ring_dimond_Small_Use_%d.png"};
    ParticleSetup* ringParticle = nullptr;

    ItemTray* tray = nullptr;
    Sprite *doneButton = nullptr, *completeButton = nullptr;
    Phase2_DimondZoom* designer = nullptr;

    Panel chosenPanel = colour;
    std::array<bool, panelCount> taskDone{};
    int touchLogCount = 0;
};
