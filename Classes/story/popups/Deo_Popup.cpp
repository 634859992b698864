/*
 * Has the player press a button three times to push the stick out, with a bar showing progress,
 * then sets isDeoDone and closes. The hint disappears at a press and returns if the next one is
 * slow to come.
 */
#include "story/popups/Deo_Popup.h"

#include "shell/HintAnimation.h"

constexpr std::array fillAfterPress{33.f, 66.f, 100.f};
constexpr std::array pressFrames{"Deo_part2.png", "Deo_part4.png", "Deo_part5.png"};

void Deo_Popup::init() {
    createSprite(this, "Common_popup.png", screenCentre + Vec2{0, 25});
    addCloseButton(screenCentre + Vec2{310, 410});

    bar = createProgressBar(this, {393, 832});

    stick = createSprite(this, "Deo_part1.png", {383, 371});
    stick->setAnchor({0.5f, 0});
    button = createSprite(this, "Deo_part2.png", {377, 178});
    createSprite(this, "Deo_part3.png", {381, 367});

    hint = add(create<HintAnimation>(), 2);
    hint->setScale(0.6f);
    showHint();
    Start_Vocal("press it from the bottom to pop it out.mp3");
}

// The hint's layer is shrunk towards the centre, which brings these points up to the button.
void Deo_Popup::showHint() { hint->OneWayHintAnimation(0, {319, -80}, {450, -80}, 1); }

void Deo_Popup::onTouchesBegan(const Touch& touch) {
    if (pressCloseButton(touch.at)) Touch_Disable(folding);
    else if (button->contains(touch.at)) press();
}

void Deo_Popup::reportTo(StoryPhase& owner) {
    trace("DeoObj->removed2");
    MiniGamePopup::reportTo(owner);
}

void Deo_Popup::press() {
    // The bar is busy for the half second of its fill. The second test keeps presses from indexing
    // past the end of fillAfterPress after the third press.
    if (bar->isBusy() || presses == fillAfterPress.size()) return;  // a quick double tap counts once

    playEffect("Deo Button Scroll.mp3");
    button->run(repeat(2, frames(0.1f, pressFrames)));
    stick->run(moveBy(0.5f, {0, 40}));
    bar->run(fillTo(0.5f, fillAfterPress[presses++]));
    hint->HideHint();

    // Each press starts the two seconds afresh.
    if (presses < fillAfterPress.size()) return restartTimer(2, &Deo_Popup::showHint);

    // The second press may have left a timer running, which would bring the hint back over the
    // finished stick.
    cancel(&Deo_Popup::showHint);
    isDeoDone = true;
    Touch_Disable(folding);
    celebrateAndClose(2);
}
