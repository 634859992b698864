#pragma once

#include "story/MiniGamePopup.h"

// Offers four looks for him. A tap on one records it and closes the popup.
class ChoosePopup : public MiniGamePopup {
protected:
    struct Offer {
        const char *pictures, *secondSetPictures;  // with %d, from 1
        const char* title;
        float titleSize;
        const char* prompt;
        bool& isSelected;
        int& choice;
        int firstChoice = 0;
        float promptDelay = 1, cardRise = 0;
    };
    explicit ChoosePopup(const Offer& offer) : offer(offer) {}

private:
    void init() override;
    void onTouchesBegan(const Touch& touch) override;

    void choose(int option);

    const Offer offer;
    std::array<Sprite*, 4> options{};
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
