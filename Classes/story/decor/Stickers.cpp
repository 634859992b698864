/*
 * Keeps the placed stickers in order of age and moves, sizes and turns the one that is held. The
 * layer has the sprites as children, while the list here only points to them, so clear() empties
 * both together.
 */
#include "story/decor/Stickers.h"

#include "shell/Factories.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

constexpr float minStickerScale = 0.5f, maxStickerScale = 1.5f;

Sprite* Stickers::place(int kind) {
    const Vec2 spot{randomFloat(dropZone.x, dropZone.right()), randomFloat(dropZone.y, dropZone.top())};
    Sprite* sticker = createSprite(layer, getFormatedString(pictures, kind + 1), spot, z);
    placed.push_back(sticker);
    return sticker;
}

void Stickers::clear() {
    // The held sticker is one of those about to be removed, so the pointer must not outlive it.
    heldSticker = nullptr;
    for (Node* sticker : std::exchange(placed, {})) sticker->removeFromParent();
}

bool Stickers::grab(Vec2 point) {
    const auto found = std::find_if(placed.rbegin(), placed.rend(), [&](Node* each) { return each->contains(point); });
    if (found == placed.rend()) return false;

    // Puts an earlier held one back to its resting z and colour before the pointer changes.
    release();
    heldSticker = *found;
    heldSticker->setZ(z + 1);
    return true;
}

void Stickers::release() {
    if (!heldSticker) return;

    // It may have been set blinking.
    heldSticker->stopAllActions();
    heldSticker->setColor(Color::white);
    std::exchange(heldSticker, nullptr)->setZ(z);
}

void Stickers::dragTo(Vec2 point) {
    if (heldSticker) heldSticker->setPosition(point);
}

void Stickers::dragBy(Vec2 offset, const Rect& limits) {
    if (heldSticker) dragTo(limits.clamp(heldSticker->position() + offset));
}

void Stickers::pinch(const Touch& first, const Touch& second) {
    const float before = glm::distance(first.previous, second.previous);
    if (!heldSticker || before == 0) return;

    // Fingers going from 100 to 120 apart turn scale 1 into 1.2. At 1.4 the result would be 1.68,
    // so that move is ignored and 1.4 stays.
    const float scale = heldSticker->scale().x * glm::distance(first.at, second.at) / before;
    if (scale > minStickerScale && scale < maxStickerScale) heldSticker->setScale(scale);
}

void Stickers::turnAlong(Vec2 direction) {
    // With x first, the angle counts clockwise from straight up: {0, 1} gives 0 and {1, 0} gives
    // 90 degrees.
    if (heldSticker) heldSticker->setRotation(glm::degrees(std::atan2(direction.x, direction.y)));
}
