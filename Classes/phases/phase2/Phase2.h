#pragma once

#include "story/Indications.h"
#include "story/StoryPhase.h"

class PagedPanel;

// The first scene of level 2: he chooses a ring and repairs it. Phase2.cpp has the scene, its stages and its touches,
// Phase2Choices.cpp the ring and the stone, and Phase2Tools.cpp the work of the five tools.
class Phase2 : public StoryPhase {
public:
    Phase2();

private:
    // The piece that holds the level's lock, besides carrying and the slides.
    static constexpr std::string_view pageHold = "page";

    enum class Stage { ringTool, ringChoice, repair };
    // In the order of the panel and the checklist.
    enum Tool { towel, hammer, torch, stone, spray };

    // Dirt, a dent or a crack.
    struct Injury {
        Tool tool;
        Vec2 place;
        // These are on the zoomed screen: its hint, and where the hammer stands or the torch goes to and fro.
        Vec2 arrow, from = {}, to = {};
        Sprite* sprite = nullptr;
        bool mended = false;
    };

    // The ring tool is carried as the panel's tools are, before they come.
    static constexpr int ringToolSlot = ToolCarrier::extra;
    static constexpr Vec2 stonePlace{473.85f, 289.37f};
    static constexpr Vec2 torchTip{120, 150};  // in its picture

    static constexpr float arrowLean = 40;
    static Action arrowBob() { return bob(0.3f, {20, 20}); }

    // The scene and its stages.
    void createContent() override;
    void createMainRingView();
    void createToolView();
    void ViewEntry() override;
    void ToolEntryExit(Stage stage);
    void toolsEnter(float delay);
    void toolsExit(float delay);
    void ToolDone() override;
    void ViewComplete();
    void ViewChange();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    bool checkSpriteInTouch(const Node* sprite, Vec2 point);

    // The ring and the stone.
    void createRingTool();
    void createChoicePanels();
    void hintRingTool();
    void pickRingTool();
    void dragRingTool();
    void dropRingTool();
    void returnRingTool();
    void touchRingPanel(Vec2 point);
    void touchStonePanel(Vec2 point);
    void choose(PagedPanel* panel, int item);
    void confirm(PagedPanel* panel, const Sprite* chosen, float leaveAfter);

    // The tools.
    void createInjuries();
    void gripTools();
    void toolPicked(int tool) override;
    void setIndication(Tool tool);
    void toolMoved(int tool, const Touch& touch) override;
    void toolDropped(int tool) override;
    bool isUnderTool(const Injury& injury) const;
    Injury* injuryUnderTool();
    bool isMended(Tool tool) const;
    void startWork();
    void tickTask();
    void finishTask(float rewardAfter);

    void rubDirt();
    void rub(Injury& dirt);
    void strike(Injury& dent);
    void HammerParticle(Vec2 place);
    void weld(Injury& crack);
    void weldingParticle();
    void setStone();
    void polish();
    void sprayParticle();

    // On the bench, which is the background, and zooms.
    Sprite *ringBox = nullptr, *ringSprite = nullptr, *ringStone = nullptr;
    std::vector<Injury> injuries;
    std::vector<Sprite*> ringStars;

    Sprite *ringPanelBg = nullptr, *ringTool = nullptr, *ringToolUse = nullptr;
    PagedPanel *ringChoicePanel = nullptr, *stonePanel = nullptr;
    Indications hints;

    int touchLogCount = 0;
};
