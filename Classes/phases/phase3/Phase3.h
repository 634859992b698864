#pragma once

#include "phases/phase3/CakeTools.h"
#include "phases/phase3/ToppingPopups.h"
#include "story/PagedPanel.h"
#include "story/StoryPhase.h"

namespace engine {
class RenderTexture;
}

// Levels 3 and 13: he colours a cake of four tiers, adds fruit, cream and decorations, and stands a card on its top.
// The tasks can be done in any order and as often as the player likes; a button ends the level once each has been done.
class Phase3 : public StoryPhase {
public:
    Phase3();

    void ViewEntry() override;
    void Change() override;
    void sprayChange(Color) override { tool1_complete(); }
    Sprite* cardHolder() override { return cardTopper; }

    static void Tap_Effect(Node* node);

private:
    // The toppings' hold on the gate.
    static constexpr std::string_view topping = "topping";

    // The scene, the tools and the ending: Phase3.cpp.
    void createContent() override;
    void createRoom();
    void createCake();
    void createArrows();
    void Create_Side_Panel();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    bool dismissPopup() override;

    void gripTools();
    void pressTool(Vec2 point);
    void toolPicked(int tool) override;
    void toolMoved(int tool, const Touch& touch) override;
    void drop(const CakeTarget& target);
    void toolReleased(int tool) override;
    void toolDropped(int tool) override;
    void showArrows();
    void markDone(const CakeTarget& target);
    void hopAndVanish(const CakeTarget& target);
    void pourOver(const CakeTarget& target, Action sound);

    void appreciation_Sound();
    void finishTask(CakeTask task);
    void View_Complete();
    void pressComplete();

    // Colour: Phase3Colour.cpp.
    void createColouring();
    void dropColour(const CakeTarget& target);
    void openColorPopup();
    void tool1_complete();
    void StartCakePAr();
    void update(float seconds) override;
    void ResetCakePAr();

    // Fruit and cream: Phase3Toppings.cpp.
    ToppingPopups* createTopping(const ToppingPopups::Kind& kind, CakeTask task);
    void dropTopping(const CakeTarget& target);
    void showTopping(const ToppingPopups::Kind& kind, int flavour);
    ToppingPopups* activeTopping() const;

    // Decorations and the card: Phase3Top.cpp.
    void createTop();
    void dropDecor(const CakeTarget& target);
    void pressDecorPanel(Vec2 point);
    void toggleDecor(int item);
    void finishDecor();
    void sparkleOverDecor();
    static void swapPanels(Node* leaving, Node* coming);
    void dropTopper(const CakeTarget& target);

    // The two side panels take turns to stand here; the other waits further right.
    static constexpr float panelX = 620, panelAway = 1200;

    Layer* sidePanel = nullptr;
    std::array<Sprite*, cakeTargets.size()> hintArrows{};
    std::array<bool, cakeTargets.size()> targetDone{};
    const CakeTarget* lastTarget = nullptr;  // where a tool last landed, which is what its popup works on
    Sprite* completeButton = nullptr;

    std::array<Sprite*, tierCount> cakeTiers{}, creamLayers{}, fruitLayers{};  // the top tier has no room for fruit
    RenderTexture* cakeCanvas = nullptr;
    Sprite* cakeBrush = nullptr;
    Particles* cakeParticle = nullptr;

    ToppingPopups *fruitPopups = nullptr, *creamPopups = nullptr;

    PagedPanel* decorPanel = nullptr;
    std::array<Sprite*, 3> decorOverlays{};
    bool decorMode = false;
    std::optional<int> decorShown;
    Sprite* cardTopper = nullptr;
    Sprite* cardStand = nullptr;
};
