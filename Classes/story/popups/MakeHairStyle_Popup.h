#pragma once

#include "story/MiniGamePopup.h"

class HintAnimation;

// For the barber's scissors: they close and open once, and hair falls for as long as that is heard. What an earlier
// snip cut goes on falling.
Action snip(Particles* clippings);

// Sixty strokes turn his untidy hair into the chosen style: with a comb in phase 1, and with scissors in phase 4.
// Sets `isHairStyleDone`.
class MakeHairStyle_Popup : public MiniGamePopup {
public:
    // Something else that grows on his face, at its place in the popup and at its scale there: drawn over his face and
    // under the hair being cut. Later calls draw over earlier ones.
    void wearOnFace(std::string_view picture, Vec2 place, float scale);
    // In a phase where he is groomed, the mirror shows him as he is.
    void ViewZoomOutAtPoint(Vec2 point) override;

private:
    void init() override;
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void showHint();
    void stroke();
    void nextStage();
    void finish();
    void putToolDown();

    void ScissorAnimation(int snips) { tool->run(repeat(snips, snip(hairCutParticle))); }
    void HairParStart() { hairCutParticle->restart(); }
    void HairparStop() { hairCutParticle->stop(); }

    HintAnimation* hint = nullptr;
    Sprite *character = nullptr, *hair = nullptr, *tool = nullptr;
    Particles* hairCutParticle = nullptr;

    int hairStage = 1, strokeCount = 0;
    bool isToolHeld = false;
};
