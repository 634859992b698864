/*
 * Runs a sliding panel of ten nail designs, shown five to a page. The owner registers the nail
 * sprites through paints; a tapped thumbnail then puts its design on all of them, and a second tap
 * takes it off again. The state is kept in the sprites themselves: a rocking thumbnail is the
 * chosen one, and a sprite that is not lit does not answer. Done sends the panel away and tells
 * the owner.
 */
#include "salon/NailPanel.h"

constexpr float slide = 300, homeStep = 150, slideTime = 0.3f;
// The five places of a page, which both pages share.
constexpr std::array thumbnailX{183.f, 285.f, 388.f, 486.f, 590.f};
constexpr std::array compliments{"Awesome.mp3",   "Beautiful.mp3",   "FANTASTIC .mp3",  "Girl_fantastic.mp3",
                                 "Gorgeous.mp3",  "Impressive.mp3",  "I love this.mp3", "LOVELY .mp3",
                                 "Marvelous.mp3", "Mind Blowing.mp3"};

NailPanel::NailPanel(const NailPanelValues& values, Sprite* homeButton, Callback onDone)
    : values(values), homeButton(homeButton), onDone(std::move(onDone)) {}

void NailPanel::init() {
    setY(values.hiddenY);
    paintPanelBack = createSprite(this, "NailPaintThumbpanel.png", {385, 953 + values.lift});
    // The tick is a child of the panel's back and not of the panel, so touch must test it in the
    // back's coordinates.
    paintDone = createSprite(paintPanelBack, "done.png", {paintPanelBack->width() - 10, 4});
    paintDone->setScale(0.6f);
    paintNext = createSprite(this, "NailPaintThumbnext.png", {726, values.arrowsY});
    paintNext->setFlippedX(true);
    paintPrev = createSprite(this, "NailPaintThumbnext.png", {46, values.arrowsY});
    paintPrev->setOpacity(opacity::dimmed);
    // All ten lie on one spot at first, until placeThumbnails spreads them out.
    for (int i = 0; i < 10; ++i)
        paintThumb[i] = createSprite(this, getFormatedString("NailPaintThumb%d.png", i + 1), {385, 953 + values.lift});
}

void NailPanel::placeThumbnails() {
    // Thumbnails 0 and 5 get the same place, as do 1 and 6 and so on; showPage sees to it that
    // only one of each pair is seen.
    for (int i = 0; i < 10; ++i) paintThumb[i]->setPosition({thumbnailX[i % 5], 967 + values.lift});
}

void NailPanel::paints(std::array<Sprite*, 10> onNails, std::vector<Sprite*> bare) {
    // Calls add up, so more than one set of ten nails can be painted together.
    overlays.push_back(onNails);
    bareNails.insert(bareNails.end(), bare.begin(), bare.end());
}

void NailPanel::PanelMove(int in) {
    // Coming in moves the panel down by 300 and going out moves it up again. The moves are
    // relative, so each entry needs one exit, or the panel and the home button drift from their
    // places.
    const float way = in == 1 ? -1 : 1;
    playEffect(in == 1 ? "Panel Entry.mp3" : "Panel Exit.mp3");
    run(moveBy(slideTime, {0, way * slide}));
    homeButton->run(moveBy(slideTime, {0, way * homeStep}));
}

void NailPanel::PanelAction() { showPage(0); }

// first is 0 or 5. The arrow that leads nowhere is dimmed, which also switches it off, since touch
// asks for a lit one.
void NailPanel::showPage(int first) {
    paintPrev->setOpacity(first == 0 ? opacity::dimmed : opacity::lit);
    paintNext->setOpacity(first == 0 ? opacity::lit : opacity::dimmed);
    for (Sprite* thumbnail : paintThumb) thumbnail->setScale(scale::hidden);
    for (int i = first; i < first + 5; ++i) paintThumb[i]->setScale(1);
}

void NailPanel::touch(Vec2 onScreen) {
    if (!isShown()) return;

    // The point arrives in screen coordinates and is brought into the panel's own, which move as
    // it slides.
    const Vec2 point = fromScreen(onScreen);
    if (paintNext->contains(point) && isLit(*paintNext)) {
        TapSound();
        TapEffect(paintNext);
        showPage(5);
    } else if (paintPrev->contains(point) && isLit(*paintPrev)) {
        TapSound();
        TapEffect(paintPrev);
        showPage(0);
    } else if (paintDone->contains(paintPanelBack->fromScreen(onScreen)) && isLit(*paintDone)) {
        pressDone();
    }

    for (int i = 0; i < 10; ++i) {
        if (!paintThumb[i]->contains(point)) continue;
        TapSound();
        // Only the chosen thumbnail has an action running, so being busy marks it as the one to
        // take off.
        if (paintThumb[i]->isBusy()) takeOff();
        else choose(i + 1);
        return;
    }
}

// The press is eased, and the panel leaves once it is over.
void NailPanel::pressDone() {
    // No longer lit, the tick cannot be pressed a second time while the panel is leaving.
    paintDone->setOpacity(opacity::used);
    TapSound();
    paintDone->run(sequence(
        backOut(sequence(scaleTo(0.2f, Vec2{0.5f, 0.5f * BtnScaleY}), scaleTo(0.2f, Vec2{0.6f, 0.6f * BtnScaleY}))),
        [this] { PanelMove(0); }));

    playEffect("Tool Complate Particle.mp3");
    for (const Vec2& at : {Vec2{590, 328}, Vec2{191, 319}}) {
        // Added to the parent, so the bursts stay where they are while the panel slides away.
        Particles* burst = AddParticle(parent(), "ToolCompleteParticle.plist", at, 10000);
        burst->setScale(DesignScale());
    }
    // The owner is told at once, while the press and the slide are still playing.
    onDone();
}

static void stillAll(std::span<Sprite* const> thumbnails) {
    for (Sprite* thumbnail : thumbnails) {
        thumbnail->stopAllActions();
        // Stopping in the middle of a swing would leave the thumbnail tilted.
        thumbnail->setRotation(0);
    }
}

// design counts from 1 to 10, as the pictures do, and the nails are numbered from 1 as well.
void NailPanel::choose(int design) {
    stillAll(paintThumb);
    for (const auto& onNails : overlays) {
        for (int nail = 0; nail < 10; ++nail) {
            onNails[nail]->setPicture(format(fmt::runtime(values.design), design, nail + 1));
            onNails[nail]->setVisible(true);
        }
    }
    for (Sprite* nail : bareNails) nail->setVisible(false);

    // The swing goes to -5, back to 0, on to 5 and back to 0. The turns add up to nothing, so the
    // thumbnail does not creep round as they repeat.
    paintThumb[design - 1]->run(
        forever(sequence(rotateBy(0.5f, -5), rotateBy(0.5f, 5), rotateBy(0.5f, 5), rotateBy(0.5f, -5))));
    if (isLit(*paintPanelBack)) compliment();
}

// At most one in three seconds, however fast the choices come.
void NailPanel::compliment() {
    // The back's opacity serves as the clock: while it is not lit, choose asks for no compliment,
    // and after three seconds it is lit again in one step.
    paintPanelBack->setOpacity(opacity::used);
    paintPanelBack->run(sequence(wait(3), fadeIn(0)));
    playEffect(compliments[random32() % compliments.size()]);
}

void NailPanel::takeOff() {
    stillAll(paintThumb);
    // Undoes choose: the overlays go, the bare nails return and no thumbnail rocks, so the next
    // tap on any of them is a fresh choice.
    for (const auto& onNails : overlays)
        for (Sprite* overlay : onNails) overlay->setVisible(false);
    for (Sprite* nail : bareNails) nail->setVisible(true);
}
