#pragma once

#include "phases/phase9/DinnerPopup.h"

// Laying her place: one of four settings is chosen, falls apart onto a tray, and is put together again on its outlines.
// Sets PlateNo to the finished setting, from 1.
class PlateSelection : public DinnerPopup {
public:
    // The popup alone, for trying it out.
    static Scene* createScene() { return engine::createScene<PlateSelection>(); }
    PlateSelection() : DinnerPopup("lets arrange the table properly.mp3") {}

    // Four pulsing hands, or none. No step of the game asks for them yet.
    void showHint(bool shown);

private:
    // The pieces that hold the popup's lock.
    static constexpr std::string_view closingHold = "closing", setting = "setting", laying = "laying",
                                      ending = "ending";

    struct Piece {
        Sprite* sprite;
        Vec2 target, onTray;
        float turnOnTray;
        int placedZ;
        bool isPlaced = false;
    };
    struct Design {
        int number;
        Sprite* tile;  // unseen, behind its preview
        Layer* layer;
        std::vector<Piece> pieces = {};
    };

    void init() override;
    void createPlate(int number, Vec2 tile, Vec2 preview);
    void report() override;

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void chooseAt(Vec2 point);
    void setPlate();
    void setSubPanel();
    void pickUpAt(Vec2 point);
    void lay(Piece& piece);

    std::vector<Design> designs;
    Design* chosen = nullptr;
    Piece* held = nullptr;
    int placedCount = 0;

    std::array<Sprite*, 4> hintHands{};
    Sprite* bottomPanel = nullptr;
    ProgressBar* progressBar = nullptr;
};
