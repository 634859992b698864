#pragma once

#include "phases/phase6/RepairPopup.h"

// The headlamp's bulb is glued, put together and fitted. Then its two cables are plugged in and switched on.
class Bulb_Popup : public RepairPopup {
public:
    // The popup alone, for trying it out.
    static Scene* createScene() { return engine::createScene<Bulb_Popup>(); }

private:
    enum class Step { glue, gluing, joinGlass, fitBulb, connect };

    // One of the three drags. Its ghost shows the way twice.
    struct Drag {
        Sprite *piece = nullptr, *ghost = nullptr;
        Vec2 home;
    };

    // A cable and the button at its end.
    struct Lead {
        enum { loose, joined, switchedOn } state = loose;
        Sprite *cable = nullptr, *button = nullptr, *arrow = nullptr;
    };

    void init() override;
    void createBulb();
    void createLeads();

    void press(Vec2 point) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void askForDrag(Sprite* piece, Vec2 target, Vec2 ghostTo, float ghostSeconds);
    void ToolTouchEnd();
    void glueGlass();
    void ChangeBulb();
    void joinGlass();
    void fitBulb();

    void joinCable(int index);
    void pressButton(int index);
    void showArrows();
    void lightUp();

    Step step = Step::glue;
    Drag drag;
    bool isDragging = false;
    Sprite *tool = nullptr, *glass = nullptr, *bulb = nullptr, *bulbLight = nullptr, *dropTarget = nullptr;
    std::array<Lead, 2> leads;
};
