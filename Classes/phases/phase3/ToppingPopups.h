#pragma once

#include "shell/Kit.h"

// The two popups of the fruit or of the cream. In the first the player chooses a flavour; in the second, drags its five
// pieces onto their silhouettes. Both stay in the scene, at scale 0 while they are shut. The phase passes its touches
// on.
class ToppingPopups : public Layer {
public:
    static constexpr int flavourCount = 4, pieceCount = 5;

    struct Kind {
        const char* name;  // as in the names of its pictures
        const char *choiceSound, *fallSound;
        std::array<Vec2, pieceCount> homes, silhouettes;
        float opensAfter;                              // the tool has done its turn by then
        float resetAfterClosing, resetAfterFinishing;  // by its close button, and after the last piece
    };
    static const Kind fruit, cream;

    explicit ToppingPopups(const Kind& kind) : kind(kind) {}

    void open(Color tierColor);
    // Without a result, at whatever stage they are. The bar empties after so many seconds.
    void close(float resetAfter);
    // From the opening until they start to close.
    bool isActive() const { return active; }

    void press(Vec2 onScreen);
    void drag(Vec2 point);
    void release();

    const Kind& kind;

    std::function<void(Vec2 place)> onFlavourChosen, onPiecePlaced;
    std::function<void()> onPiecePicked;
    // The last piece is in place. The flavour counts from 1.
    std::function<void(int flavour)> onFinished;
    // ... and the popup has gone.
    std::function<void()> onGone;

private:
    struct Board {
        Layer* layer = nullptr;
        Sprite* closeButton = nullptr;
        bool isShut() const { return layer->scale().x == 0; }
    };
    struct Piece {
        Sprite *sprite = nullptr, *silhouette = nullptr;
        bool placed = false;
    };

    void init() override;
    Board createBoard();
    void createFlavourPopup();
    void createPlacingPopup();

    bool pressCloseButton(const Board& board, Vec2 onScreen);
    void pressFlavour(Vec2 point);
    void choose(int index);
    void dealPieces();
    void pressPiece(Vec2 point);
    void put(Piece& piece);
    void finish();
    void ResetPanelItem();

    Board flavours, placing;
    std::array<Sprite*, flavourCount> choices{}, choiceCakes{};
    std::array<Piece, pieceCount> pieces;
    Sprite *cake = nullptr, *knob = nullptr;
    ProgressBar* progress = nullptr;

    bool active = false;
    int flavour = 1;
    std::optional<int> pickedPiece;
};
