#pragma once

#include "story/Grooming.h"
#include "story/ToolPhase.h"

class HintAnimation;

// Level 4: he is groomed at the barber's. Each of the five tools is one task, and may be used again.
class Phase4 : public ToolPhase, public Grooming {
public:
    enum Tool { scissors, trimmer, spray, razor, earTrimmer };

    Phase4();

    void ViewEntry() override;
    void Change() override;

    const Grooming* grooming() const override { return this; }
    int styleWorn(std::string_view look) const override;
    void showFaceIn(MakeHairStyle_Popup& haircut) const override;
    float getEleAnimationDuration(std::string_view name) const { return groom->GetAnimationDuration(name); }

private:
    // The piece that holds the level's lock, besides carrying, and the level's own hold on the gate, as the scissors
    // set out to cut his hair.
    static constexpr std::string_view entryHold = "entry", cutting = "cutting";

    // Hair, beard and moustache go the same way: the tool, a choice, a close-up, and then he wears it.
    struct Styling {
        Tool task;
        Vec2 point;  // where the tool must reach, and what the view and the popups centre on
        PopupMaker choose, make;
        bool &isSelected, &isDone;
        const int& choice;
        const char* slots;  // what the names of its slots have in common
        Vec2 burst;
    };
    static const Styling hair, beard, mustache;

    struct Ear {
        const char* slot;
        Vec2 point, arrowPlace, trimmerPlace, burst;
        Sprite* arrow = nullptr;
        bool isDone = false;
    };

    // The shop and the groom: Phase4.cpp
    void createContent() override;
    void createGroom();
    void HideSlot();
    void createTools();
    void createArrows();
    void CreateObject() override;
    void dressClosingPage(Sprite& page) override;
    bool dismissPopup() override;
    void finishTask(Tool task);
    void ToolDone() override;
    void ViewDone() override;

    // Carrying the tools, the scent and the ears: Phase4Tools.cpp
    void onTouchesEnded(const Touch& touch) override;
    bool isOccupied() const override;
    void gripTools();
    void touchTool(int tool, Vec2 finger) override;
    void toolPicked(int tool) override;
    void switchOn(int tool, SoundId& hum, const char* file);
    void toolMoved(int tool, const Touch& touch) override;
    void toolReleased(int tool) override;
    void toolDropped(int tool) override;

    void fillBottle();
    void PlayHint();
    void aimSpray();
    void SprayProcess();
    void PlaySprayPar();
    void SprayDone();

    void trim(Ear& ear);

    // Hair, beard and moustache: Phase4Styling.cpp
    static void forgetStylingResults();
    void takeResultOf(const Styling& styling);
    void offerStyles(const Styling& styling, float popupAfter, float workTime);
    void wear(const Styling& styling, int style);
    void ChangeBeard(int style) { wear(beard, style); }
    void ChangeMustache(int style) { wear(mustache, style); }

    void snipHair();
    void ScissorAnimation(int count);
    void HairProcessStart();
    void showCutStage(int stage);
    void Hair1() { showCutStage(1); }
    void Hair2() { showCutStage(2); }
    void FinalHair(int style);
    // Not part of the cut: it takes away the messy hair of both art sets and leaves the rest.
    void Hair3() { groom->HideSlotSubStr("massy_hair"); }
    void TrimmerProcess();
    void RazorProcess();

    SkeletonAnimation* groom = nullptr;
    HintAnimation* hintLayer = nullptr;
    std::array<Sprite*, earTrimmer> hintArrows{};  // each ear has its own
    std::array<Ear, 2> ears{{
        {"earHairWild", {267, 430}, {296.14f, 486.04f}, {324, 302}, {369, 322}},
        {"earHairWild2", {570, 432}, {618.61f, 483.05f}, {634, 310}, {669, 325}},
    }};

    Particles* hairCutParticle = nullptr;
    Sprite* extraHair = nullptr;
    ProgressBar *sprayGauge = nullptr, *sprayDragGauge = nullptr;
    SoundId toolSoundId = 0, earSoundId = 0;
};
