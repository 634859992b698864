#pragma once

#include "shell/SkeletonAnimation.h"

// What one of the couple can wear. Their rigs carry every garment in a slot of its own, and the outfit numbers of
// GameState.h say which ones show.
struct Wardrobe {
    static constexpr int categoryCount = 5;

    // Slots named by a pattern, %d being the garment's number. Some parts only the first few garments have.
    struct Slots {
        Slots(const char* pattern, int count = 0) : pattern(pattern), count(count) {}
        const char* pattern;
        int count;  // 0 is every garment of the category
    };

    struct Category {
        int& worn;  // its outfit number
        std::vector<Slots> slots;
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
    // Every slot that the category's garments use, with the garment that each belongs to.
    std::vector<std::pair<std::string, int>> garmentSlots(int category) const;
};

// Tie, jacket, shirt, trousers, shoes.
const Wardrobe& hisWardrobe();
// Hat, jacket, top, skirt or trousers, shoes.
const Wardrobe& herWardrobe();

// On a shadow, with the hair that the map chose.
SkeletonAnimation* createModel(Node* parent, const Wardrobe& wardrobe, Vec2 position, int z = 0);
