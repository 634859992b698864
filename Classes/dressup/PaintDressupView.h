#pragma once

#include "shell/Kit.h"
#include "shell/SkeletonAnimation.h"

// The garden from which dress-up and the colouring book are reached. It shows what was last made in each.
class PaintDressupView : public GameLayer {
    void init() override;
    void setClouds();
    void createCouple();
    void createBoard();
    void createNamePlates();
    void createHands();
    void girlAnimation();
    void boyAnimation();
    void LevelButton();

    void onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;
    void openColouringBook(Vec2 finger);
    void openDressUp(Node* figure, const char* screen, Vec2 finger);
    void Nevigate(const char* screen, Vec2 finger);
    void hideUI();

    SkeletonAnimation *boySkeleton = nullptr, *girlSkeleton = nullptr;
    Sprite *board = nullptr, *paintingPlate = nullptr, *dressUpPlate = nullptr;
    std::vector<Sprite*> pointingHands;

private:
    // The pieces that hold the easel's lock.
    static constexpr std::string_view entryHold = "entry", leaving = "leaving";
};
