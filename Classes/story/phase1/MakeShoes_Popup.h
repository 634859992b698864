#pragma once

#include "story/MiniGamePopup.h"

// The chosen shoe has three laces, and two taps tie each. Sets `isShoesDone`.
class MakeShoes_Popup : public MiniGamePopup {
public:
    static Scene* createScene() { return engine::createScene<MakeShoes_Popup>(); }
    // Its own tap, which none of its touches makes.
    static void Tap_Sound() { playEffect("otherbutton.mp3"); }

private:
    void init() override;
    void onTouchesBegan(const Touch& touch) override;

    void pull(int lace);

    std::array<Sprite*, 3> laces{};  // from the toe up
    std::array<int, 3> ShoesConter{};
    Sprite* hand = nullptr;
};
