#pragma once

#include "story/Gaze.h"
#include "story/StoryPhase.h"

class Actor;

// Levels 6 and 16: the car has broken down. Its rust is rubbed off, its tank is filled, and its fuses, bulb and wires
// are mended in a popup each.
class Phase6 : public StoryPhase {
public:
    Phase6();

    void ViewEntry() override;
    void Change() override;

private:
    // In the order of the panel and the checklist.
    enum Tool { cloth, fuse, bulb, wire, can };

    struct RustSpot {
        Sprite *patch, *star, *arrow;
    };

    // A tool that is dropped on the car and opens a popup.
    struct Repair {
        Tool tool;
        Vec2 target;             // what its tip must touch
        Vec2 landing, settling;  // where it then flies, and where it hops to as it shrinks
        Vec2 popupFrom, burst;
        const char* dropSound;
        MiniGamePopup* (*createPopup)();
    };
    // Of the fuse, the bulb or the wire; any other tool throws.
    static const Repair& repairWith(Tool tool);

    // The scene and its flow: Phase6.cpp
    void createContent() override;
    void createCar();
    void createRust();
    void createTools();
    Sprite* createBobbingArrow(Vec2 position);
    void blowHeadlight();
    void AfterEntry();

    void prepareForPopup();
    void CreateObject(Tool tool);
    void finishRepair(Tool tool);
    void finishByHand(Tool tool);
    void tick(Tool tool);
    void ViewDone() override;

    bool isEngineMended() const { return toolDone[fuse] && toolDone[wire]; }
    bool needsBonnetOpened(Tool tool) const;
    void CarOpen();
    void CarClose();

    // Cuts off his voice. Nothing calls it yet.
    void setIsSFX();

    // The tools: Phase6Tools.cpp
    void gripTools();
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void toolPicked(int tool) override;
    void toolMoved(int tool, const Touch& touch) override;
    void toolReleased(int tool) override;
    void toolDropped(int tool) override;
    void showArrows(Tool tool, bool shown);
    bool isTipOn(Vec2 point) const;

    void polish();
    void rub(const RustSpot& spot);
    void finishPolishing();
    void dropOnCar(Tool tool);

    void fuel();
    void ClockEnter();
    void CheckClock();
    void ClockExit(float streamDiesIn);

    // The couple: Phase6Couple.cpp
    void createCouple();
    void HideSlot();
    void ShoutAnimation();
    void HappyAnimation();
    void SadAnimation();
    void glanceAtPanel();
    void Eye_Rotation_Began();
    void Eye_Rotation_Move() { gaze.eye_Rotation_Move(touchPoint); }
    void Eye_Rotation_End();

    Sprite *car = nullptr, *openBonnet = nullptr, *deadLamp = nullptr;
    Particles *carSmoke = nullptr, *wireSparks = nullptr;
    std::vector<RustSpot> rustSpots;

    std::array<Sprite*, toolCount> toolArrows{};  // the cloth has none: each rust spot has its own
    Particles *polishParticle = nullptr, *fuelParticle = nullptr;
    SoundId polishSoundId = 0, fuelSoundId = 0;

    Sprite *fuelGauge = nullptr, *gaugeNeedle = nullptr;
    bool gaugeActive = false;

    // From a popup's opening until the next tool is picked up. The bonnet is left alone, or moves in silence.
    bool popupActive = false;

    SkeletonAnimation *boySkeleton = nullptr, *girlSkeleton = nullptr;
    Actor *boy = nullptr, *girl = nullptr;
    Gaze gaze;
    Vec2 touchPoint;
};
