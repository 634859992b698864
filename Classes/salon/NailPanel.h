#pragma once

#include "shell/Kit.h"

// Where one salon's panel stands, and what it paints.
struct NailPanelValues {
    float hiddenY, shownY;
    float lift;  // added to the heights of the panel's picture and its thumbnails
    float arrowsY;
    std::string_view design;  // "…_{design}_{nail}.png"
};

// Ten designs on two pages slide down from the top. A thumbnail paints its design on every nail at once and wiggles
// while it is on; tapped again, it takes the paint off. Done, once, slides the panel away for good.
class NailPanel : public Layer {
public:
    NailPanel(const NailPanelValues& values, Sprite* homeButton, Callback onDone);

    // 1 brings it in; anything else sends it away. The home button steps down to make room.
    void PanelMove(int in);
    // The first page.
    void PanelAction();

    // The paint of each nail on one picture of the nails, and the bare nails that it hides.
    void paints(std::array<Sprite*, 10> overlays, std::vector<Sprite*> bare);
    void placeThumbnails();

    // A touch in the screen's space. Only the panel at rest answers.
    void touch(Vec2 onScreen);

    bool isShown() const { return y() == values.shownY && !isBusy(); }
    bool isHidden() const { return y() == values.hiddenY && !isBusy(); }

    Sprite *paintPanelBack = nullptr, *paintDone = nullptr, *paintNext = nullptr, *paintPrev = nullptr;
    std::array<Sprite*, 10> paintThumb{};

private:
    void init() override;
    void showPage(int first);
    void pressDone();
    void choose(int design);
    void takeOff();
    void compliment();

    NailPanelValues values;
    Sprite* homeButton;
    Callback onDone;
    std::vector<std::array<Sprite*, 10>> overlays;
    std::vector<Sprite*> bareNails;
};
