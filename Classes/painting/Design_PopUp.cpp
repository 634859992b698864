#include "painting/Design_PopUp.h"

constexpr uint8_t veil = 215;

// Three rows of three, from the top left.
constexpr std::array<Vec2, Design_PopUp::designCount + 1> designPositions{
    {{}, {190, 749}, {384, 749}, {578, 749}, {190, 512}, {384, 512}, {578, 512}, {190, 275}, {384, 275}, {578, 275}}};

void Design_PopUp::init() {
    hidePromotions();
    page = 1;

    // A veil that the book still shows through, so that the chooser comes over it rather than in place of it.
    backdrop = createSprite(this, "PopUp_Bg.png", screenCentre);
    backdrop->setScale(5.f * DesignScale());
    backdrop->setOpacity(0);
    backdrop->run(fadeTo(0.3f, veil));
    panel = add(create<Layer>());
    panel->setSize(designSize * DesignScale());
    panel->setScale(0);
    createSprite(panel, "ff_bg_panel.png", screenCentre);
    for (int i = 1; i <= designCount; ++i) {
        designSprites[i] = createSprite(panel, getFormatedString("main_choise_ff_%d.png", i), designPositions[i]);
        designSprites[i]->setScale(DesignScaleMean());
    }
    closeButton = createSprite(panel, "Common_Close.png", {690, 916});
    closeButton->setScale(DesignScaleMean());

    panel->run(
        sequence(wait(0.3f), together(SoundAction("pop up Window open.mp3", 0.5f), elasticOut(scaleTo(0.5f, 1), 1))));
    busy = true;
    after(1, &Design_PopUp::setIsSelect);
    listen(Sense::touch);
}

void Design_PopUp::onTouchesBegan(const Touch& touch) {
    tapPoint = touch.at;
    if (busy) return;

    const Vec2 onPanel = panel->fromScreen(tapPoint);
    for (int i = 1; i <= designCount; ++i) {
        if (designSprites[i]->contains(onPanel) && isLit(*designSprites[i])) {
            choose(i);
            return;
        }
    }
    if (closeButton->contains(onPanel)) close(true);
}

void Design_PopUp::onTouchesEnded(const Touch& touch) {
    tapPoint = touch.at;
    trace("{}", tracedPoint(tapPoint, Digits::padded));
}

// Heard only once the book listens for the back key itself.
void Design_PopUp::onKeyReleased(Key key) {
    if (key == Key::back && !busy) close(false);
}

void Design_PopUp::choose(int design) {
    busy = true;
    Select_Image = design;
    designSprites[design]->run(pulse(0.1f, 0.9f * DesignScaleMean(), DesignScaleMean()));
    playEffect("Tap Button (2nd panel).mp3");
    if (onChosen) onChosen();
    leave("pop up Window open.mp3", 1);
}

void Design_PopUp::close(bool withButtonSound) {
    busy = true;
    if (withButtonSound) TapSound();
    if (onClosed) onClosed();
    leave("pop up Window close.mp3", 0);
}

// The popup is gone as the shrink begins, so the sound is an effect of its own that outlives it.
void Design_PopUp::leave(const char* soundFile, float period) {
    backdrop->run(fadeTo(0.3f, 0));
    panel->run(sequence(wait(0.3f),
                        together(sound(soundFile), elasticOut(scaleTo(0.5f, 0), period), [this] { remove_clss(); })));
}

void Design_PopUp::remove_clss() {
    if (onGone) onGone();
    if (choise_panle_ff_class == 1) setCanvasMode(CanvasMode::brush);
    else if (choise_panle_ff_class == 2) setCanvasMode(CanvasMode::fill);
    isPaintImage = false;
    removeFromParent();
}

// Pages of four, four and one, for a chooser too small for all nine at once. Turned back from the last, the middle
// page keeps the last drawing too.
void Design_PopUp::showPage(int newPage) {
    const bool back = newPage < page;
    page = newPage;
    constexpr std::array<std::pair<int, int>, 4> shown{{{}, {1, 4}, {5, 8}, {9, 9}}};
    const auto [first, shownLast] = shown[page];
    const int last = back && page == 2 ? designCount : shownLast;
    for (int i = 1; i <= designCount; ++i) {
        designSprites[i]->stopAllActions();
        if (i < first || i > last) designSprites[i]->setScale(0);
        else designSprites[i]->run(backOut(scaleTo(0.2f, DesignScaleMean())));
    }
    if (nextArrow) nextArrow->setOpacity(page == 3 ? 180 : 255);
    if (prevArrow) prevArrow->setOpacity(page == 1 ? 108 : 255);
}

void Design_PopUp::Next_Design() {
    if (page < 3) showPage(page + 1);
}

void Design_PopUp::Pre_Design() {
    if (page > 1) showPage(page - 1);
}
