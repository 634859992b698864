#pragma once

#include "story/MiniGamePopup.h"

// Offers four looks for him, or four gifts for her. A tap on one records it and closes the popup.
class ChoosePopup : public MiniGamePopup {
protected:
    struct Layout {
        const char* card = "Common_popup.png";
        Vec2 closeButton{694, 922}, title{375, 793};
        std::array<Vec2, 4> options{{{255, 605}, {518, 605}, {255, 316}, {521, 321}}};
    };
    struct Offer {
        const char *pictures, *secondSetPictures;  // with %d, from 1
        const char* title;
        float titleSize;
        const char* prompt;
        bool& isSelected;
        int& choice;
        int firstChoice = 0;
        float promptDelay = 1, cardRise = 0, closeDelay = 0.5f;
        bool logsTouchEnds = false;  // in the trace log
        Layout layout = {};
    };
    explicit ChoosePopup(const Offer& offer) : offer(offer) {}

    virtual void showChoice(Sprite* chosen);

    std::array<Sprite*, 4> options{};

private:
    void init() override;
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void choose(int option);

    const Offer offer;
    bool isChosen = false;
};

struct ChooseHairStyle_Popup : ChoosePopup {
    ChooseHairStyle_Popup();
};

struct ChooseShoes_Popup : ChoosePopup {
    ChooseShoes_Popup();
};

struct ChooseBeard_Popup : ChoosePopup {
    ChooseBeard_Popup();
};

struct ChooseMustache_Popup : ChoosePopup {
    ChooseMustache_Popup();
};
