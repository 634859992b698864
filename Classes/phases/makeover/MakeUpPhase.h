#pragma once

#include "phases/makeover/GirlPhase.h"
#include "story/decor/Snapshot.h"

// Where the two make-up scenes differ in numbers alone.
struct MakeUpValues {
    Vec2 seat;  // how far she sits from where her pictures were drawn

    Vec2 blushAt;
    struct Places {
        Vec2 lips, leftEye, rightEye;
    } paint, masks;
    float eyePaintScale;

    // How far above its spot each tool's arrow stands: spray, lipstick, blush and eye shadow.
    std::array<float, 4> arrowLift;
    float sprayLift, nozzleDepth, lipstickDrift;
    const char* carriedLipstick;
    int carriedZ;
    Vec2 sprayPopupFrom;
    bool hidesHomeButton;  // while a tool is carried
};

// Hair spray, lipstick, blush and eye shadow. Each tool is carried to an arrow, where it works by itself.
class MakeUpPhase : public GirlPhase {
public:
    enum Tool { spray, lipstick, blush, eyeShadow, hairDryer };

    // The popups' results. A snapshot is as large as the screen, with all the paint that strayed; one that could not be
    // saved has no name, and leaves her as she was.
    void sprayChange(Color color) override;
    void lipstickChange(const std::string& snapshot);
    void eyeShadowChange(const std::string& snapshot, Color mascara);

protected:
    MakeUpPhase(const PhaseValues& values, const MakeUpValues& makeUp) : GirlPhase(values), makeUp(makeUp) {}

    // After the girl and the panel's tools.
    void createMakeUp(Node* stage);

    // False if no tool is there.
    bool touchTools(Vec2 finger);
    // Touched on the panel: it is taken, unless the scene does otherwise.
    virtual void touchTool(Tool tool, Vec2 finger) { carrier.take(tool, finger); }
    void toolPicked(int tool) override;
    // Sets the carried tool to work if it has reached an arrow.
    void toolMoved(int tool, const Touch& touch) override;

    void applyChoice(int item) override;

    // What each scene makes of the tools' work.
    virtual void announce(Tool tool) = 0;
    virtual void sprayStarted() {}
    virtual void setSprayDoneParticle(int spot);
    virtual void blushStarted() = 0;
    virtual void openBlushPanel() = 0;
    virtual Action blushReturn() { return &MakeUpPhase::putToolDown; }
    virtual void popupOpened() {}
    virtual void painted(Tool tool) = 0;

    bool isHairSprayed() const { return hairSprayed[0] && hairSprayed[1]; }

    Sprite *blushUse = nullptr, *completeButton = nullptr;
    void createCompleteButton(Vec2 position, int z);

private:
    // The scene's hold of its own lock while a popup grows.
    static constexpr std::string_view popupHold = "popup";

    void createCarriedTools();
    void gripTools();
    void setIndication(Tool tool);
    void showLipPaint(const std::string& snapshot);
    void showEyePaint(const std::string& snapshot);
    void setMasking();

    void openSprayPopup();
    void showPopup(MiniGamePopup* popup, Vec2 from);
    void putDownUnderPopup();

    void startWork(Vec2 target, Action work, Action end);
    void sprayHair(int spot);
    void setSprayParticle();
    void applyLipstick(Vec2 arrow);
    void applyBlush(Vec2 arrow);
    void applyEyeShadow(Vec2 arrow);

    const MakeUpValues makeUp;

    Sprite *sprayLiquid = nullptr, *sprayDragLiquid = nullptr;
    Color sprayColor;
    std::array<bool, 2> hairSprayed{};
    std::array<Particles*, 2> hairShine{};

    CutOut* maskCanvas = nullptr;
    Sprite *lipImage = nullptr, *leftEyeShadowImage = nullptr, *rightEyeShadowImage = nullptr;
};
