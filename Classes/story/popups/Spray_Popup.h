#pragma once

#include "story/MiniGamePopup.h"

class HintAnimation;

// The colour of a bottle of the mixing popup, 1 to 8. Any other number is black.
Color bottleColor(int bottleNo);

// The player pours three of eight bottles into a bowl and ladles the mix into a jar: the cake's colour, his scent or
// her hair spray, as the level has it. It reports through isSparyDone, BottleNo, FinalBottleNo and cakeColor, and calls
// its phase's `sprayChange`.
class Spray_Popup : public MiniGamePopup {
public:
    static constexpr int bottleCount = 8;

    void SprayViewZoomOutAtPoint(Vec2 point) { ViewZoomOutAtPoint(point); }

    struct Recipe;

private:
    // The pieces that hold the popup's lock.
    static constexpr std::string_view bottleHold = "bottle", ladleHold = "ladle", pourHold = "pour";

    void init() override;
    void createBottles();
    void createBowlAndJar();
    void createLadle();
    void PlayHint();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    // Pouring. A bottle goes by its index, one less than its number.
    void pickUp(int bottle, Vec2 point);
    void pour(int bottle);
    void LiquidePar(int bottle);
    void ChangeWaterColor();
    void touchEndAction(int bottle);
    Particles* addStream(Vec2 from, float seconds, Color color);

    // Ladling.
    void LadleEnter();
    void BottleCompleteAction();
    void HideLiquide();
    void BottlePar();
    void PopupDone();

    void reportTo(StoryPhase& owner) override;

    const Recipe* recipe = nullptr;

    std::array<Sprite*, bottleCount> bottles{}, caps{};
    std::array<Sprite*, 3> formulaSlots{};
    Sprite *bowlFront = nullptr, *bowlLiquid = nullptr, *bowlSurface = nullptr, *jarLid = nullptr;
    Sprite *ladle = nullptr, *spoonLiquid = nullptr, *ladleHint = nullptr;
    ProgressBar* jarFill = nullptr;
    HintAnimation* hintLayer = nullptr;

    std::optional<int> heldBottle;
    enum class Ladle { away, ready, held } ladleState = Ladle::away;
    size_t pourCount = 0;
    Color mixColor = Color::black;
};
