#pragma once

#include "shell/SkeletonAnimation.h"

// What one of the couple can wear. Their rigs carry every garment in a slot of its own, and the outfit numbers of
// GameState.h say which ones show.
struct Wardrobe {
    static constexpr int categoryCount = 5;

    struct Category {
        int& worn;                         // its outfit number
        std::vector<const char*> slots;    // %d is the garment's number
        std::vector<const char*> plain{};  // what shows until one is chosen

        // What has nothing plain beneath it can be taken off again.
        bool comesOff() const { return plain.empty(); }
    };
    enum class Hair { usual, variant };

    const char* rig;
    int garmentsEach;
    std::array<Category, categoryCount> categories;
    void (*styleHair)(SkeletonAnimation* figure, Hair hair);

    // The figure in the present outfit, standing still.
    SkeletonAnimation* createFigure(Node* parent, Vec2 position, int z, Hair hair) const;
    // Dresses it from the outfit numbers.
    void MainTain(SkeletonAnimation* figure) const;
    // Shows that garment in place of the category's others. 0 is none.
    void change(SkeletonAnimation* figure, int category, int number) const;
};

// Tie, jacket, shirt, trousers, shoes.
const Wardrobe& hisWardrobe();
// Hat, jacket, top, skirt or trousers, shoes.
const Wardrobe& herWardrobe();

// On a shadow, with the hair that the map chose.
SkeletonAnimation* createModel(Node* parent, const Wardrobe& wardrobe, Vec2 position, int z = 0);
