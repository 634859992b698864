#pragma once

#include "story/ToolPhase.h"

class HintAnimation;
class PagedPanel;

// Level 1: he gets ready in the morning. Each of the five tools is one task.
class Phase1 : public ToolPhase {
public:
    enum Tool { fragrance, comb, outfit, shoes, breakfast };

    Phase1();

    void ViewEntry() override;
    void Change() override;

private:
    static constexpr Vec2 hisHair{264, 918}, hisFeet{258, 125};
    // The level's own holds on the gate: while the comb styles his hair, while the wardrobe and the tools change
    // places, and while the wardrobe turns a page.
    static constexpr std::string_view combing = "combing", changingPanels = "changing panels",
                                      turningPage = "turning the wardrobe's page";

    struct Cloud {
        Sprite *sprite = nullptr, *arrow = nullptr;
        Vec2 target, burst;
        bool isClean = false;
    };

    // The room and the man: Phase1.cpp
    void createContent() override;
    void createMan();
    void wearSkin();
    void HideSlot();
    void createClouds();
    void createArrows();
    void AfterEntry();
    void HappyAnimation();
    void SadAnimation();
    void NervousAnimation();
    Action slideSound() override { return wait(0); }

    // Picking tools up, carrying and dropping them: Phase1Tools.cpp
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    bool isOccupied() const override;
    void gripTools();
    void touchTool(int tool, Vec2 finger) override;
    void toolPicked(int tool) override;
    void toolMoved(int tool, const Touch& touch) override;
    void toolReleased(int tool) override;
    void toolDropped(int tool) override;
    void finishTask(Tool task);
    void PlayHint();

    // The fragrance and the breakfast: Phase1Tools.cpp
    void openFragrance();
    void DeoPutHint();
    void rubClouds(const Rect& toolProbe);
    void rub(Cloud& cloud);
    void laySpoon();
    void feed();

    // Hair, outfit and shoes: Phase1Styling.cpp
    void combHair();
    void HairProcessStep1();
    void HairProcessStep2();
    void Hair1();
    void Hair2();
    void ChangeHair(int style);

    void openWardrobe();
    void touchWardrobe(Vec2 point);
    void chooseOutfit(int item, Vec2 from);
    void wearOutfit(int number);
    void ChangeDress(int number);
    void Appreciations();
    void closeWardrobe();
    std::vector<Node*> thingsOnToolPanel() const;

    void offerShoes();
    void ChangeShoes(int pair);
    void finishShoes();

    // What a tool must reach on him, and what it then does.
    using Target = ToolTarget<Phase1>;
    static std::array<Target, 4> targets();
    static std::optional<Target> targetOf(Tool tool);

    SkeletonAnimation* man = nullptr;

    std::array<Cloud, 2> smellClouds;
    std::array<Sprite*, toolCount> hintArrows{};  // the fragrance has none: each cloud has its own
    Sprite* spoonMilk = nullptr;
    PagedPanel* dressPanel = nullptr;
    HintAnimation* hint = nullptr;

    bool isDressing = false;
};
