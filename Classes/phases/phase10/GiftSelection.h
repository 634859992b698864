#pragma once

#include "story/popups/ChoosePopups.h"

// Sets `isFlowerselected`, and `WhichFlower` from 1.
class FlowerSelection : public ChoosePopup {
public:
    FlowerSelection();

private:
    void showChoice(Sprite* chosen) override;
};

// Sets `isRingselected`, and `WhichRing` from 0.
class RingSelection : public ChoosePopup {
public:
    RingSelection();

    // Shrinks all four boxes away.
    void setBox();

private:
    void showChoice(Sprite* chosen) override;
};
