/*
 * Grows a layer from a point to full size at position 0, and keeps that point for the way back.
 */
#include "story/GrowingLayer.h"

Action popupOpenSound() { return sequence(wait(0.2f), SoundAction("pop up Window open.mp3", 0.4f)); }
Action popupCloseSound() { return sequence(wait(0.2f), SoundAction("pop up Window close.mp3", 0.4f)); }

void GrowingLayer::growFrom(Vec2 point, float seconds) {
    returnPoint = point - screenCentre;
    setPosition(returnPoint);
    run(together(scaleTo(seconds, 1), moveTo(seconds, {0, 0})));
}

void GrowingLayer::shrink(Action last) {
    run(popupCloseSound());
    // The last step may remove the layer, so the gate is released before it.
    run(sequence(
        shrinking(growTime), [this] { Touch_Enable(folding); }, std::move(last)));
}
