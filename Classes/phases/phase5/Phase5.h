#pragma once

#include "phases/makeover/GirlPhase.h"

// Level 5's first scene: her facial. It opens no popup, and goes on to the make-up when its five tasks are done.
class Phase5 : public GirlPhase {
public:
    Phase5();

    void ViewEntry() override;

private:
    // The pieces that hold the level's lock, besides carrying.
    static constexpr std::string_view lensHold = "lens", scrubberHold = "scrubber", stripHold = "strip";

    // In the order of the panel and of the checklist. The soap becomes the scrubber, and the cream the wax strip.
    enum Tool { soap, sponge, tweezers, wax, magnifyingGlass };

    // She sits this far right of where her pictures were drawn.
    static constexpr Vec2 seat{50, 0};

    // Phase5.cpp: the scene, its touches and its end.
    void createContent() override;
    void createToolView();
    Sprite* addMark(std::string_view picture, Vec2 place, int z = 0);
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void gripTools();
    void toolPicked(int tool) override;
    void toolMoved(int tool, const Touch& touch) override;
    void toolDropped(int tool) override;
    void fingerReleased() override;
    void pointAtRemaining(std::span<Sprite* const> targets);
    void hideUI();
    void showUI();
    void ToolDone() override;
    void ViewComplete();
    void ViewChange();

    std::vector<Sprite*> marks;  // all that slides in on her face
    bool homePanelHidden = false;

    // Phase5Wash.cpp: soap, scrubber and sponge.
    void createDirt();
    void pickUpSoap();
    int bubblesUnderSoap() const;
    void soapFace();
    void lather();
    void setOtherToolsOpacity(int opacity);
    void swapSoapForScrubber();
    void scrubFace();
    void finishWash();
    void pickUpSponge();
    void spongeFace();
    void rewardClean(Tool task);

    static constexpr int rubsToWash = 1000;
    Sprite* faceDust = nullptr;
    std::vector<Particles*> soapBubbles;
    std::array<Sprite*, 4> skinPatch{};
    int rubCounter = rubsToWash;  // the soap counts it down, and the scrubber up again
    bool hasScrubber = false;

    // Phase5Brows.cpp: the tweezers, and the tray that takes the wax strip too.
    void createBrowsAndTray();
    void tweeze(Vec2 finger);
    void pluck(int hair);
    void dropHair();
    void emptyTweezers();
    static Action trayIn();
    static Action trayOut();

    static constexpr Rect dish{523, 238, 95, 75};
    Sprite *trayHand = nullptr, *trayHair = nullptr, *trayStrip = nullptr;
    std::array<Sprite*, 3> eyebrowHair{};
    std::optional<int> heldHair;

    // Phase5Wax.cpp: cream and strip.
    void createLipHair();
    void createBandagePanel();
    void pickUpWax();
    void spreadCream();
    void showWayToLip();
    void layStrip();
    void applyChoice(int item) override;
    void confirmChoice() override;
    void pointAtStrip();
    void touchStrip(Vec2 finger);
    void pullStrip(Vec2 finger);
    void dropStrip();
    void returnStrip();

    Sprite *lipHair = nullptr, *lipCream = nullptr, *lipStrip = nullptr, *stripBack = nullptr, *stripHintHand = nullptr;
    bool isCreamOn = false, stripPulling = false;

    // Phase5Pimples.cpp: the magnifier.
    void createPimples();
    void createMagnifireView();
    void searchForPimple(Vec2 finger);
    void openLens(Sprite* over);
    void touchLens(const Touch& touch);
    void squeezePimple();
    void closeLens();
    bool isLensOpen() const { return magnifier->scale().x == 1; }
    bool dismissPopup() override;

    std::array<Sprite*, 4> pimple{};
    Sprite *magnifier = nullptr, *magnifierPimple = nullptr, *magnifierClose = nullptr, *magnified = nullptr;
};
