#pragma once

#include "story/MiniGamePopup.h"

class HintAnimation;

// A bowl of cereal in three steps: pour a box, pour the milk, tap the spoon. Sets `isFoodDone`.
class MakeBreakfast_Popup : public MiniGamePopup {
    // A thing on the table. Its shadow stays behind, unseen, while it is in the air.
    struct Prop {
        Sprite *sprite = nullptr, *shadow = nullptr;

        void carryTo(Vec2 point) const;
        void showShadowAfter(float seconds) const;
        void slide(float seconds, Vec2 offset) const;
    };
    enum class Step { cereal, milk, spoon, done };

    void init() override;
    void layTable();
    void PlayHint();
    void hideHand();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void pickUpBoxAt(Vec2 point);
    void putBoxBack();
    void pourCereal();
    void FoodParticle();
    void FoodInProcess();

    void openBottle();
    void putBottleBack();
    void pourMilk();
    void MilkParticle();
    void SpoonEntry();

    void stir();

    void fillBowl(int layer);

    std::array<Prop, 3> boxes;
    Prop bottle, spoon;
    Sprite *cap = nullptr, *hand = nullptr;
    std::array<Sprite*, 4> bowl{};
    HintAnimation* hint = nullptr;

    Step step = Step::cereal;
    int flavour = 0;
    bool isCarrying = false;  // the box or the bottle, as the step has it
};
