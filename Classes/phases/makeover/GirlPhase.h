#pragma once

#include "phases/makeover/Girl.h"
#include "story/Indications.h"
#include "story/PagedPanel.h"
#include "story/StoryPhase.h"

// The three scenes in the salon, where she sits in close-up and tools are carried to her face from a panel on the left.
class GirlPhase : public StoryPhase {
protected:
    using StoryPhase::StoryPhase;

    static PhaseValues salonValues(int number);

    // Level 5's two scenes share her look, and squeeze all but the room itself to fit a tall phone.
    static Girl::Look levelFiveLook();
    void squeeze(Sprite* room, Sprite* chair);

    // The story has closed: she and whatever lies on her come in from the right, and then the tools from the left.
    void bringEverythingIn(const std::vector<Sprite*>& onHer);
    void showTools(float delay);
    void hideTools(Side to, float delay);
    void EntryFromBottomSpriteTool(Node* sprite, float delay) { EntrySpriteTool(sprite, Side::bottom, delay); }
    void ExitFromBottomSpriteTool(Node* sprite, float delay) { ExitSpriteTool(sprite, Side::bottom, delay); }
    // It stands on its foot, so that a pulse lifts it from the panel.
    void addPanelTool(int tool, std::string_view picture, Vec2 centre, int z);

    // Her reactions are sounds alone.
    void HappyExp();
    void PainExp();
    // Her face at rest, which changes nothing of her: it only keeps a slow beat that each reaction restarts.
    void NormalExp();
    void restAfter(float seconds);
    // Silent behind a popup.
    void playSFX(std::string_view file);

    // Arrows lean over what they point at, and most of them bob there.
    void pointAt(int arrow, Vec2 point, Action motion = bob(0.4f, {10, 10}));

    // Her eyes stop following the finger, and it lets go by the story's one way.
    void onTouchesEnded(const Touch& touch) override;
    // As a finger lets go, the arrows go.
    void fingerReleased() override;

    // The panel of ten choices.

    // It waits off to the left. What is chosen changes the target, and bursts there.
    void createChoices(PagedPanel::Layout layout, int z, Sprite* target);
    void showChoices(float delay) { EntrySpriteTool(choices, Side::left, delay); }
    void hideChoices() { ExitSpriteTool(choices, Side::left, 0); }
    bool areChoicesOut() const { return choices->x() > waitingAt(Side::left).x / 2; }
    void touchChoices(Vec2 point);
    virtual void applyChoice(int item) = 0;
    virtual void confirmChoice() = 0;
    virtual void praiseChoice();
    virtual void pageSound() { Tap_Sound(); }

    void touchCheckPanel(Vec2 point);
    void ToolDone() override;

    Girl girl;
    Indications hints;

    int touchCount = 0;  // touches that ended on the scene itself, for the trace

private:
    // The pieces that hold the make-over's lock, besides carrying and a finger's letting go.
    static constexpr std::string_view pageHold = "page";

    // The panel with its tools.
    std::vector<Sprite*> toolTray() const;
    void choose(int item);

    PagedPanel* choices = nullptr;
    Sprite* choiceTarget = nullptr;
    std::optional<int> chosen;
};
