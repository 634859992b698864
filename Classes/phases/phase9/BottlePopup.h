#pragma once

#include "phases/phase9/DinnerPopup.h"

// Opening the bottle: three taps turn the corkscrew in, and the cork flies out. Sets isBottleDone.
class BottlePopup : public DinnerPopup {
public:
    // The popup alone, for trying it out.
    static Scene* createScene() { return engine::createScene<BottlePopup>(); }
    BottlePopup() : DinnerPopup("time to enjoy your celebration drink.mp3", 150) {}

private:
    // The pieces that hold the popup's lock.
    static constexpr std::string_view twistHold = "twist";

    void init() override;
    void onTouchesBegan(const Touch& touch) override;
    void report() override;

    void showHint();
    void hideHint();
    void twist();
    void popCork();

    Sprite *hintHand = nullptr, *cork = nullptr, *opener = nullptr;
    ProgressBar* progressBar = nullptr;
    int twists = 0;
};
