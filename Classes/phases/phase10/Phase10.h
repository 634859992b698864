#pragma once

#include "story/ToolPhase.h"

// Level 10: the proposal. She is given five gifts; each is one task, and may be given again.
class Phase10 : public ToolPhase {
public:
    enum Gift { card, cake, flower, ring, kiss };

    Phase10();

    void ViewEntry() override;
    void Change() override;
    Sprite* cardHolder() override { return cardDisplay; }

private:
    // The hold on the gate, as the last task ends, that outlasts the popups' own.
    static constexpr std::string_view ending = "ending";

    // Places are in the room's space.
    struct GiftUse {
        Vec2 anchor{1, 0};
        Vec2 zoomPoint;
        float zoom;
        Vec2 arrow;
        Vec2 tip{-50, 50};  // the centre of the square that must reach the target, from the finger
        float tipSide = 88;
        Vec2 target;
        // From the moment at which it reaches the target: until input is back, and until it flies home.
        float lock, workTime;
        Overlay popup = {};

        Vec2 burst;
        float burstDelay, endTestDelay;
        bool isRewardedOnce = false;
    };
    static GiftUse useOf(int gift);

    // The room, the girl and the rewards: Phase10.cpp
    void createContent() override;
    void createGirl();
    void HideSlot();
    void createGifts();
    bool dismissPopup() override;
    void HappyAnimation();
    void SadAnimation();
    void finishTask(Gift task);
    void ViewDone() override;
    void CreateObject() override;

    // Carrying and giving: Phase10Gifts.cpp
    bool isOccupied() const override;
    void onTouchesMoved(const Touch& touch) override;
    void gripGifts();
    void touchTool(int gift, Vec2 finger) override;
    void toolPicked(int gift) override;
    void toolMoved(int gift, const Touch& touch) override;
    void toolReleased(int gift) override;
    void toolDropped(int gift) override;

    void give(Gift gift);
    void feed();
    void FoodDone();
    void LipAction();
    void LipsDone();
    void ChangeFlower(int number);
    void ChangeRing(int box);

    SkeletonAnimation* girl = nullptr;
    std::array<Sprite*, 3> ornaments{};
    std::array<Sprite*, toolCount> targetArrows{};
    Sprite *cardDisplay = nullptr, *cakePiece = nullptr;
    Particles* kissParticle = nullptr;
    SoundId sadVoiceId = 0;
};
