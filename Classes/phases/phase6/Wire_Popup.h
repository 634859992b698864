#pragma once

#include "phases/phase6/RepairPopup.h"

class HintAnimation;

// Six loose ends are led to the terminals of their colours. A row's lamp comes on when both of its ends are joined.
class Wire_Popup : public RepairPopup {
public:
    // The popup alone, for trying it out.
    static Scene* createScene() { return engine::createScene<Wire_Popup>(); }

private:
    // One colour's place on the board.
    struct Row {
        int number;
        Sprite* light;
        Particles* follower;  // at the finger, while an end of this colour is held
        int joins = 0;
    };

    struct End {
        int number;
        Row* row;
        Sprite *loose, *joined;
        Rect area, terminal;  // both empty once it is joined
        Particles* spark;     // on its terminal, while it is held
    };

    void init() override;
    void createBoard();
    void createEnds();

    void press(Vec2 point) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch&) override { ToolTouchEnd(); }

    void pickUp(End& end, Vec2 finger);
    void join(End& end);
    void ToolTouchEnd();
    void checkComplition();

    static void playWireAnimation(const End& end);
    static void StopWireAnimation(const End& end);

    std::array<Row, 3> rows{};
    std::array<End, 6> ends{};
    End* WhichWire = nullptr;
    HintAnimation* wireHint = nullptr;
    SoundId cableSoundId = 0;
};
