#pragma once

#include "story/Gaze.h"
#include "story/Indications.h"
#include "story/StoryPhase.h"

class Actor;
class PagedPanel;

// Levels 9 and 19: dinner on the terrace. Once the violin is in tune, the table is brushed, covered and laid, the
// bottle is opened and the candles are lit.
class Phase9 : public StoryPhase {
public:
    Phase9();

    void ViewEntry() override;

private:
    // The pieces that hold the level's lock, besides carrying, the slides and a finger's letting go.
    static constexpr std::string_view popupHold = "popup", pageHold = "page", clothHold = "cloth";

    // In the order of the panel and the checklist.
    enum Tool { brush, cloth, plates, corkscrew, match };
    enum class Match { unlit, burning, burntOut };

    // The violin is carried as the panel's tools are, before they come.
    static constexpr int violinSlot = ToolCarrier::extra;
    static constexpr Vec2 violinistsHands{525, 787};
    static constexpr float closeUp = 1.3f;

    // The scene and its flow: Phase9.cpp
    void createContent() override;
    void createTable();
    void createMainViolinView();
    void createToolView();
    void createTableClothPanel();
    void slideToolsIn(float panelDelay, float firstDelay, float stagger);
    void slideToolsOut();

    // The violin, plate and bottle popups report to one each.
    template <class Popup> void openPopupAfter(float seconds, Vec2 from, void (Phase9::*done)());
    void violinDone();
    void Change() override;
    void bottleDone();
    bool dismissPopup() override;
    void leave() override;
    void pourWine();
    void bottleParticle();

    void ToolDone() override;
    void ViewComplete();

    // The finger: Phase9Touch.cpp
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    bool checkSpriteInTouch(const Sprite* sprite, Vec2 point);

    void pickUpViolin();
    void carryViolin();
    void putViolinBack();

    void toolPicked(int tool) override;
    void toolMoved(int tool, const Touch& touch) override;
    void pointAt(Vec2 point, int arrow = 0);
    // The held tool has found its place, and makes that flight before it is back on the panel.
    void letGo(Action flight, float backAfter);
    void toolDropped(int tool) override;
    void fingerReleased() override;

    // The five tasks: Phase9Tasks.cpp
    void startTask(Tool tool);
    void sweep(Vec2 bristles);
    void spreadCloth();
    void pressClothPanel(Vec2 point);
    void chooseCloth(int choice);
    void closeClothPanel();
    void dropPlates();
    void dropCorkscrew();
    void takeFreshMatch();
    void showMatchHint();
    void strike(Vec2 head);
    void stickFireParticle() { matchState = Match::burntOut; }
    void lightCandles(Vec2 head);

    // The couple and the violinist: Phase9Cast.cpp
    void createCast();
    void hideSlot();
    void violinBoyAnimation();
    void cheer();
    void sulk();

    Sprite *tableImage = nullptr, *plate = nullptr, *candleStand = nullptr;
    Sprite *wineBottle = nullptr, *backBottle = nullptr, *glassWine = nullptr;
    std::vector<Sprite*> dustSpots;

    Sprite *violin = nullptr, *violinSocket = nullptr;
    Indications hints;

    PagedPanel* clothPanel = nullptr;
    std::optional<int> chosenCloth;

    Sprite* matchBox = nullptr;
    Match matchState = Match::unlit;
    std::array<bool, 3> candleLit{};

    SkeletonAnimation *violinistSkeleton = nullptr, *boySkeleton = nullptr, *girlSkeleton = nullptr;
    Actor *boy = nullptr, *girl = nullptr;
    Gaze hisGaze, herGaze;
    int releaseCount = 0;
};

template <class Popup> void Phase9::openPopupAfter(float seconds, Vec2 from, void (Phase9::*done)()) {
    Tap_Sound();
    HoldTouchOff(5, popupHold);
    after(seconds, "popup", [this, from, done] {
        if (endingStarted) return ZoomOut();
        auto* popup = create<Popup>();
        popup->onDone = [this, done] { (this->*done)(); };
        openPopup(popup, from, false);
    });
}
