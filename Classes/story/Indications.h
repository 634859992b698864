#pragma once

#include "shell/Kit.h"

// The arrows and the hand with which phases 2, 5, 7, 8 and 9 point at what a tool is for. They wait off screen.
class Indications {
public:
    struct Place {
        Node* parent;
        int z;
    };

    Indications() = default;
    Indications(Place forArrows, Place forHand);

    // Stops and parks them all.
    void clear();

    // Puts an arrow's point there, leaning by so many degrees, and sets it moving.
    Sprite* pointAt(int arrow, Vec2 point, float lean, Action motion);

    std::array<Sprite*, 10> arrows{};
    Sprite* hand = nullptr;  // held by its fingertip
};
