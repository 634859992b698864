#pragma once

#include "phases/phase6/RepairPopup.h"

class HintAnimation;

// Four fuses fall out of the battery. Each is dragged back to the socket of its colour, and then it is switched on.
class Fuse_Popup : public RepairPopup {
public:
    // The popup alone, for trying it out.
    static Scene* createScene() { return engine::createScene<Fuse_Popup>(); }

private:
    struct Fuse {
        Sprite *inTray, *inHand, *inBattery;
        Rect socket;
        bool isPlaced = false;
    };

    void init() override;
    void createBattery();
    void addFuse(int index);
    void InitialEntry(const Fuse& fuse, Vec2 fallTo, float delay);
    void PlayHint();

    void press(Vec2 point) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void pickUp(Fuse& fuse, Vec2 finger);
    void plugIn(Fuse& fuse);
    void ToolTouchEnd();
    void switchOn();
    bool allFusesPlaced() const;

    std::array<Fuse, 4> fuses{};
    Fuse* selectedFuse = nullptr;
    Sprite *battery = nullptr, *powerSwitch = nullptr;
    bool isSwitchedOn = false;
    ProgressBar* progressBar = nullptr;
    HintAnimation* fuseHint = nullptr;
};
