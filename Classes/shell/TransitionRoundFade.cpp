#include "shell/TransitionRoundFade.h"

#include "shell/Factories.h"

constexpr int irisTag = int(0xFADEFADE);

// At this scale the opening is wider than the screen.
constexpr float wideOpen = 17;

void TransitionRoundFade::onEnter() {
    Transition::onEnter();

    Sprite* iris = createSprite(this, "RoundFade.png", screenCentre, 2);
    iris->setTag(irisTag);
    iris->setScale(wideOpen);
    iris->run(sequence(scaleTo(duration / 2, 1), &TransitionRoundFade::hideOutShowIn, scaleTo(duration / 2, wideOpen),
                       &TransitionRoundFade::finish));
}
