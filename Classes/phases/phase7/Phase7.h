#pragma once

#include "story/Gaze.h"
#include "story/Indications.h"
#include "story/StoryPhase.h"

class Actor;
class SkeletonSprite;

// Levels 7 and 17: he comes back from the drive worn out, and is looked after. He gets his breath back, drinks a juice
// made in a popup, has his sweat wiped and his smell sprayed away, and eats a sandwich made in another popup.
class Phase7 : public StoryPhase {
public:
    Phase7();

    void ViewEntry() override;
    // The juice, sandwich and fragrance popups report here.
    void Change() override;

private:
    // The pieces that hold the level's lock, besides carrying and a finger's letting go.
    static constexpr std::string_view deodorantHold = "deodorant";

    // In the order of the panel and the checklist.
    enum Tool { breath, drink, towel, deodorant, sandwich };
    // What the hint shows: an arrow at his mouth, at his sweat or at his smell, or a hand from a tool made ready.
    enum class HintStep { none, mouth, sweat = 3, smell, giveDrink, giveDeodorant, giveSandwich };

    // The scene and its flow: Phase7.cpp
    void createContent() override;
    void createCar();
    void createSweatAndSmell();
    void createToolView();
    void setIndication(HintStep step);
    void deoPopupOpen();
    void openFromTool(Tool tool, MiniGamePopup* popup, const char* voice);
    void makeReady(Tool tool, const char* picture, HintStep hint);
    void ToolDone() override;
    void ViewComplete();

    // The finger and the five tasks: Phase7Tasks.cpp
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void gripTools();
    void touchTool(Tool tool);
    void toolPicked(int tool) override;
    void toolMoved(int tool, const Touch& touch) override;
    void breathe();
    void giveDrink();
    void wipe();
    void spray();
    void feed();
    void redDirtRemove();
    void eartingParticle();
    void toolDropped(int tool) override;
    // Where a node that rides on his face is in the scene, and where it is seen on the layer.
    Vec2 inScene(const Node* onFace) const;
    Vec2 seen(const Node* onFace) const;
    // Unless a popup is open.
    void playSFX(std::string_view file);

    // The two of them: Phase7Cast.cpp
    void createCast();
    void hideSlot();
    void startGirl();
    void startBoy();
    // Tired or rested, as he is now; she follows at her next pose.
    void boyAnimation();
    void boyHappy();
    void playBoyAnimation(const char* name);
    void followFinger(Vec2 finger);
    void update(float seconds) override;

    Sprite *car = nullptr, *panelJuice = nullptr;
    ProgressBar* juiceLevel = nullptr;
    SkeletonSprite* plush = nullptr;
    std::array<Sprite*, 5> sweatDrops{};
    std::array<Sprite*, 2> smellClouds{};
    Indications hints;

    // Wipes still needed, in tens, and sprays, in fives. A cleared group of drops marks its first with 1.
    std::array<int, 5> sweatLeft{};
    std::array<int, 2> smellLeft{};
    int towelSteps = 0;
    float redLayerAlpha = 1;

    std::array<bool, toolCount> ready{};  // its popup has been played

    SkeletonAnimation *girlSkeleton = nullptr, *boySkeleton = nullptr;
    Actor *boy = nullptr, *girl = nullptr;
    bool boyTired = true;
    Gaze hisGaze, herGaze;
    bool eyesMoving = false;
    Vec2 lastFinger;  // on the screen
    int releaseCount = 0;
};
