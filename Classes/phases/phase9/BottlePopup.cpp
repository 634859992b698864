/*
 * Lets the player turn a corkscrew with three taps. Each tap holds further twists off while the
 * screw sinks and the bar fills, then either the hint returns or, after the third, `popCork` marks
 * the bottle done and closes the popup 4 seconds later.
 */
#include "phases/phase9/BottlePopup.h"

constexpr Rect openerArea{176, 712, 188, 112};
constexpr int twistsNeeded = 3;
constexpr const char* openerFrames = "P9_popup_Bottel_Opener_%d.png";

void BottlePopup::init() {
    DinnerPopup::init();
    isBottleDone = false;
    hintHand = createHand();

    Sprite* panel = createSprite(this, "P9_BottelOpenPopup.png", screenCentre);
    addCloseButton({655, 885});
    createSprite(this, "P9_bottel_0_0.png", {328, 234}, 1)->setScale(4);
    Sprite* body = createSprite(this, "P9_popup_bottel_1.png", {275, 413}, 2);
    Sprite* neck = createSprite(this, "P9_popup_bottel_4.png", {275, 413}, 4);

    // The screw goes in between the cork and its overlay.
    cork = createSprite(this, "P9_popup_bottel_2.png", {267, 598}, 3);
    // A child of the cork, so it flies off with it.
    opener = createSprite(cork, getFormatedString(openerFrames, 1), {cork->width() / 2, cork->height()}, 1);
    opener->setAnchor({0.5f, 0.2f});
    Sprite* corkOverlay = createSprite(cork, "P9_popup_bottel_3.png", middleOf(cork), 2);

    progressBar = createProgressBar(this, {376, 835}, 1);
    progressBar->parent()->setScale(0.8f);
    for (Sprite* part : {panel, closeButton, body, neck, cork, opener, corkOverlay}) part->setScale(0.8f);
    after(0.7f, &BottlePopup::showHint);
}

void BottlePopup::showHint() {
    // Clears any hint still running, so two endless loops never move the hand at once.
    hideHint();
    hintHand->run(forever(sequence(place({187, 747}), moveTo(1, {356, 746}), place(offScreen), wait(0.1f))));
}

void BottlePopup::hideHint() {
    hintHand->stopAllActions();
    hintHand->setPosition(offScreen);
}

void BottlePopup::onTouchesBegan(const Touch& touch) {
    // After the last twist the close button is dead too, as the popup closes by itself.
    if (twists == twistsNeeded) return;

    if (!isTouch() && openerArea.contains(touch.at)) twist();
    else if (pressCloseButton(touch.at)) Touch_Disable(folding);
}

void BottlePopup::twist() {
    ++twists;
    hideHint();
    HoldTouchOff(1, twistHold);
    playEffect("Wine Cork Move.mp3");
    // Each twist plays the next pair of frames: 1 and 2, then 3 and 4, then 5 and 6. The bar goes
    // to 33, 66 and 99.
    opener->run(together(frames(0.3f, numbered(openerFrames, 2 * twists - 1, 2 * twists)), moveBy(0.6f, {0, -10})));
    progressBar->run(fillTo(0.6f, 33.f * twists));

    if (twists < twistsNeeded) after(0.6f, &BottlePopup::showHint);
    else popCork();
}

void BottlePopup::popCork() {
    // Set before the cork flies, so the result is there when the popup closes.
    isBottleDone = true;
    cork->run(sequence(wait(0.7f), sound("Wine Cork Open.mp3"), moveBy(0.1f, {0, 80}),
                       together(jumpTo(0.5f, {529, 395}, 100), rotateBy(0.5f, 180))));
    bursts->toolBurst(screenCentre, 1.5f, 1);
    after(4, &MiniGamePopup::ViewZoomInAtPoint);
}

void BottlePopup::report() { backdrop->run(fadeIn(0.1f)); }
