#include "story/GrowingLayer.h"

Action popupOpenSound() { return sequence(wait(0.2f), SoundAction("pop up Window open.mp3", 0.4f)); }
Action popupCloseSound() { return sequence(wait(0.2f), SoundAction("pop up Window close.mp3", 0.4f)); }

void GrowingLayer::growFrom(Vec2 point) {
    returnPoint = point - screenCentre;
    setPosition(returnPoint);
    run(together(scaleTo(growTime, 1), moveTo(growTime, {0, 0})));
}

void GrowingLayer::shrink(Action last) {
    run(popupCloseSound());
    run(sequence(together(scaleTo(growTime, 0), moveTo(growTime, returnPoint)), &GameLayer::Touch_Enable,
                 std::move(last)));
}
