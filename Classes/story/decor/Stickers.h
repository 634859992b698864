#pragma once

#include "shell/Basics.h"

// The stickers that the child has put on something. They are children of its layer, and one at a time may be held.
class Stickers {
public:
    static constexpr const char* pictures = "p2_Dimond__sticker_01 (%d).png";
    static constexpr int kinds = 15;

    // New ones land anywhere in the drop zone. They lie at that z, and one above it while they are held.
    Stickers(Node* layer, int z, Rect dropZone) : layer(layer), z(z), dropZone(dropZone) {}

    // The kind counts from 0.
    Sprite* place(int kind);
    void clear();
    // The oldest first.
    const std::vector<Node*>& all() const { return placed; }

    // Takes the newest one under the point, letting go of any other. False if there is none.
    bool grab(Vec2 point);
    void release();
    Node* held() const { return heldSticker; }

    // These do nothing unless one is held.
    void dragTo(Vec2 point);
    void dragBy(Vec2 offset, const Rect& limits);
    // It grows as the fingers part, unless that would pass its smallest or largest size.
    void pinch(const Touch& first, const Touch& second);
    // Its top points that way.
    void turnAlong(Vec2 direction);

private:
    Node* layer;
    int z;
    Rect dropZone;
    std::vector<Node*> placed;
    Node* heldSticker = nullptr;
};
