/*
 * Makes the twinkling stars of the ring and runs the opening and closing of the window shared by
 * the two jewel scenes. The window grows from its entry point, listens once it stands still, and
 * on finishing takes its photo, reports the path and shrinks back.
 */
#include "phases/phase2/Jewellery.h"

Sprite* createRingStar(Node* parent, Vec2 position) {
    // Drawn once for each star, so it keeps its own beat, a round of between 2 and 3.5.
    const float growth = randomFloat(0.6f, 1), size = randomFloat(0.5f, 0.8f);
    const float fading = randomFloat(0.6f, 1), rest = randomFloat(0.8f, 1.5f);
    Sprite* star = createSprite(parent, "p2_Ring_star effect.png", position, 10);
    star->run(forever(sequence(scaleTo(growth, size), scaleTo(fading, 0), wait(rest))));
    return star;
}

// The open window stands at {0, 0}, so its entry point is kept as an offset from the centre of the
// screen.
DiamondWindow::DiamondWindow(Vec2 origin, int openTag) : entryPoint(origin - screenCentre), openTag(openTag) {
    hidePromotions();
    setScale(0);
}

void DiamondWindow::grow() {
    stopAllActions();  // it may still be shrinking
    setTag(openTag);
    setPosition(entryPoint);
    setScale(0);
    // Deaf until it stands still: a finger that came down on it sooner has no true place in it.
    holdInput(shut, Gate::ears);
    run(sequence(together(scaleTo(growTime, 1), moveTo(growTime, {0, 0})), [this] {
        listen(Sense::touch);
        releaseInput(shut, Gate::ears);
    }));
    HoldTouchOff(1, opening);
}

void DiamondWindow::finish() {
    trace("Go To Main View");
    holdInput(shut, Gate::ears);
    after(0.5f, &DiamondWindow::ViewEnd);
}

void DiamondWindow::ViewEnd() {
    // The photo comes first, while the window is still at full size.
    const std::string path = takeFinalPhoto();
    if (onFinished) onFinished(path);
    setTag(noTag);
    run(together(scaleTo(0.3f, 0), moveTo(0.3f, entryPoint)));
}

std::string DiamondWindow::bodyPicture() { return format("p2_Dimond__{}middle-diamond-back-part.png", p2_DimondNo); }
std::string DiamondWindow::facetsPicture() { return format("p2_Dimond__{}middle-diamond-up-part.png", p2_DimondNo); }
