/*
 * Holds input while a progress bar fills under a caption, then lets go and removes itself.
 */
#include "shell/LoadingScreen.h"

#include "shell/Factories.h"
#include "shell/Language.h"

void LoadingScreen::init() {
    holdInput(loading);

    Sprite* background = createBackground(this, "LOS_bg.png");
    if (isIphone5) background->setScaleY(1.26f);
    createSprite(this, "LOS_ring.png", {screenCentre.x, 642});

    constexpr Vec2 barPlace{screenCentre.x, 157};
    bar = createProgressBar(this, barPlace);
    addCaption(barPlace + Vec2{0, 100});

    after(2, &LoadingScreen::LoadingDone);
    listen(Sense::touch);
}

void LoadingScreen::onTouchesEnded(const Touch& touch) {
    touchPoint = fromScreen(touch.at);
    trace("{}", tracedPoint(touchPoint, Digits::whole));
}

// The English words are part of a picture; other languages get a label in a system font.
void LoadingScreen::addCaption(Vec2 position) {
    if (LanguageID == English) createSprite(this, "LOS_text.png", position);
    else
        add(create<Label>(KivMultiLanguageString("Loading"), TextStyle{.font = "Arial", .size = 40}))
            ->setPosition(position);
}

// Runs 2 s after init. The bar fills during the first of the 2 s waited here, and input is
// released before the layer goes, under the same name that init held it with.
void LoadingScreen::LoadingDone() {
    bar->run(fillFromTo(1, 0, 100));
    run(sequence(
        wait(2), [this] { releaseInput(loading); }, removeSelf()));
}
