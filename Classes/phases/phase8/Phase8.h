#pragma once

#include "phases/makeover/MakeUpPhase.h"

// Level 8: the rain has spoilt her make-up and soaked her hair. All five tools must be used before she is ready.
class Phase8 : public MakeUpPhase {
public:
    Phase8();

    void ViewEntry() override;

private:
    // The piece that holds the level's lock, besides the slides.
    static constexpr std::string_view ending = "ending";

    void createContent() override;
    void createDirt();
    void createToolView();
    void createBlushPanel();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void toolPicked(int tool) override;
    void toolMoved(int tool, const Touch& touch) override;
    void toolDropped(int tool) override;
    void announce(Tool tool) override;
    void setSprayDoneParticle(int spot) override;
    void popupOpened() override { lockBackKey(); }
    void painted(Tool tool) override;

    void blushStarted() override { ZoomIn(blushUse->position(), 1.3f); }
    void openBlushPanel() override;
    Action blushReturn() override;
    void confirmChoice() override;
    void praiseChoice() override { RandomAprs(); }
    void pageSound() override { TapSound(); }

    // Phase8Dryer.cpp
    void createWetHair();
    void createDryer();
    void bringInDrops();
    void switchDryerOn();
    void blow(Vec2 finger);
    void finishDrying();

    // False if the tool's task was done before.
    bool complete(Tool tool);
    void ToolDone() override;
    void RandomAprs();
    void ViewComplete();
    void ViewChange();

    Sprite *dirtLip = nullptr, *dirtEye = nullptr, *dirtHair = nullptr, *dirtHairWater = nullptr;
    std::vector<Particles*> waterDrops;
    int movesOverHair = 0;
    SoundId dryerSoundId = 0;
    bool isEyeFollow = false, isLookComplete = false;
};
