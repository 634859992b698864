#pragma once

#include "story/MiniGamePopup.h"

// What the juice and sandwich popups have in common: a card with its close button, a panel on top that shows the three
// things to use, a hand that points and a layer of bursts.
class KitchenPopup : public MiniGamePopup {
protected:
    explicit KitchenPopup(const char* card) : card(card) {}
    // A subclass calls it first.
    void init() override;

    // On the top panel, between its plus signs.
    static constexpr std::array<Vec2, 3> panelPlaces{{{225, 773}, {384, 773}, {539, 773}}};

    Sprite* hintHand = nullptr;
    ParticleSetup* bursts = nullptr;

private:
    const char* card;
};
