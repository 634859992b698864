/*
 * Hooks into MakeUpPhase by overriding its steps for touches, tools and choices, and adds only the
 * tick and the way this scene ends.
 */
#pragma once

#include "phases/makeover/MakeUpPhase.h"

// Level 5's second scene: her make-up. Nothing is counted, and the player says when she is ready.
class Phase5_part2 : public MakeUpPhase {
public:
    Phase5_part2();

    void sprayChange(Color color) override;

private:
    void createContent() override;
    void createToolView();
    void createBlushPanel();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;

    void touchTool(Tool tool, Vec2 finger) override;
    void announce(Tool tool) override;
    void sprayStarted() override;
    void blushStarted() override { HappyExp(); }
    void openBlushPanel() override { showChoices(0); }
    void closeBlushPanel();
    // Safe to run with the choices already in, as closeBlushPanel checks first.
    void popupOpened() override { closeBlushPanel(); }
    void painted(Tool tool) override;

    void applyChoice(int item) override;
    void confirmChoice() override { completeButton->setOpacity(255); }
    void pageSound() override;

    void ViewComplete();

    // Null until createContent has run; onTouchesBegan and ViewComplete rely on it.
    Sprite* doneTick = nullptr;
};
