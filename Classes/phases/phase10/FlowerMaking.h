#pragma once

#include "story/MiniGamePopup.h"

class HintAnimation;

// The chosen flower falls apart into a tray, and the player puts its five pieces back. Sets `isFlowerDone`.
class FlowerMaking : public MiniGamePopup {
    static constexpr int pieceCount = 5;

    struct Piece {
        Sprite *onFlower, *loose;
        Vec2 place, slot;
    };

    void init() override;
    void createPieces();
    void EntryEffect();
    void PlayHint();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void putBack(const Piece& piece);
    void RandomAprs() { maybePraise(3, {"hm nice job.mp3", "well done.mp3"}); }

    std::array<Piece, pieceCount> pieces{};
    // It stays selected when it is let go, so the next drag takes it along wherever that begins.
    const Piece* selected = nullptr;
    int placedCount = 0;

    ProgressBar* progress = nullptr;
    HintAnimation* hint = nullptr;
    ParticleSetup* bursts = nullptr;
};
