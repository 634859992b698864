#pragma once

#include "phases/phase9/DinnerPopup.h"

// Tuning the violin: each of its four pegs is turned twice. Sets isViolinDone.
class ViolinPopup : public DinnerPopup {
public:
    // The popup alone, for trying it out.
    static Scene* createScene() { return engine::createScene<ViolinPopup>(); }
    ViolinPopup() : DinnerPopup("lets fix the stings of  the violin.mp3") {}

private:
    // The pieces that hold the popup's lock.
    static constexpr std::string_view ending = "ending", closingHold = "closing", pegHold = "peg";

    static constexpr int slack = 1, tuned = 3;

    struct Peg {
        int number, state = slack;
        Sprite *grip, *coil, *string, *hand;
    };

    void init() override;
    void onTouchesBegan(const Touch& touch) override;

    void showHint();
    void turn(Peg& peg);

    std::vector<Peg> pegs;
};
