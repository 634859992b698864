/*
 * Creates a set of hint arrows and a hand once and reuses them: `pointAt` places an arrow and
 * starts its motion, and `clear` returns everything to its parked state.
 */
#include "story/Indications.h"

static void park(Sprite* mark) {
    // Stopped first, as a motion still running would overwrite the values set below.
    mark->stopAllActions();
    mark->setPosition(offScreen);
    mark->setRotation(0);
    mark->setScale(1);
    mark->setOpacity(255);
}

Indications::Indications(Place forArrows, Place forHand) {
    for (Sprite*& arrow : arrows) {
        arrow = createSprite(forArrows.parent, "Common_Arrow.png", offScreen, forArrows.z);
        arrow->setAnchor({0.5f, 0});
    }
    hand = createSprite(forHand.parent, "Common_Indication_Hand.png", offScreen, forHand.z);
    hand->setAnchor({0, 1});
}

void Indications::clear() {
    for (Sprite* arrow : arrows) park(arrow);
    park(hand);
}

Sprite* Indications::pointAt(int arrow, Vec2 point, float lean, Action motion) {
    // An index outside the ten arrows throws instead of touching other memory.
    Sprite* mark = arrows.at(arrow);
    mark->setPosition(point);
    mark->setRotation(lean);
    mark->run(std::move(motion));
    return mark;
}
