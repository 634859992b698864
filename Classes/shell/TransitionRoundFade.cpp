#include "shell/TransitionRoundFade.h"

#include "shell/Factories.h"

constexpr int irisTag = int(0xFADEFADE);

// At this scale the opening is wider than the screen.
constexpr float wideOpen = 17;

void TransitionRoundFade::onEnter() {
    Transition::onEnter();

    Sprite* opening = createSprite(this, iris, screenCentre, 2);
    opening->setTag(irisTag);
    opening->setScale(wideOpen);
    // Wide open it shows nothing, so the first frame, which follows the new scene's build, draws nothing again.
    opening->setVisible(false);
    opening->run(sequence(show(), scaleTo(duration / 2, 1), &TransitionRoundFade::hideOutShowIn,
                          scaleTo(duration / 2, wideOpen), &TransitionRoundFade::finish));
}
