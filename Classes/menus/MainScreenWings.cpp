// The title menu's spare scenery. It is built and moves, but waits beyond the right edge or at scale 0.
#include "menus/MainScreen.h"
#include "shell/SkeletonAnimation.h"

// Added to a place, it shifts it right by 1400: a button at x 63 stands at 1463.
constexpr Vec2 wings{1400, 0};

void MainScreen::addWings() {
    CloudMoment();

    const auto shineAt = [this](float x) {
        // Created stopped, so an emitter gives nothing until it is started. Both are kept in
        // chandelierShine for that.
        return AddParticle(this, "shineOnChandelier1.plist", wings + Vec2{x, 995 - I5_Height}, 500, {.stopped = true});
    };
    chandelierShine = {shineAt(163), shineAt(560)};

    SkeletonAnimation* butterfly = createSkeletonAnimation(this, "Butterfly", 1, wings + Vec2{867, 1079});
    butterfly->setScale(layoutScale);
    butterfly->setAnimation(1, "Fly", true);

    addSideButtons();
}

void MainScreen::CloudMoment() {
    struct Cloud {
        Vec2 start;
        float crossing;
    };
    for (const auto& [start, crossing] : {Cloud{{142, 949}, 12.5f}, {{552, 881}, 9.5f}, {{-95, 679}, 15.5f}}) {
        Sprite* cloud = createSprite(this, "MS_Cloud.png", start);
        cloud->setScale(0);
        // The first leg sets out from the cloud's own start but takes as long as a full crossing,
        // so it is slower: from 142 the first cloud covers 900 in 12.5 s, and later 1284 in the
        // same time.
        cloud->run(forever(sequence(moveTo(crossing, {1042, start.y}), place({-242, start.y}))));
    }
}

void MainScreen::addSideButtons() {
    menuButtons = {
        createSprite(this, music ? "MS_Button1_0.png" : "MS_Button1_1.png", offScreen),
        createSprite(this, "MS_Button2_0.png", wings + Vec2{63, 345}),
        createSprite(this, "MS_Button3_0.png", wings + Vec2{63, 224}),
        createSprite(this, effects ? "MS_Button4_0.png" : "MS_Button4_1.png", offScreen),
    };
    for (Sprite* button : menuButtons) button->setScale(0);
}

void MainScreen::growSideButtons() {
    for (size_t i = 0; i < menuButtons.size(); ++i)
        menuButtons[i]->run(sequence(wait(0.1f * i), scaleTo(0.3f, layoutScale), scaleTo(0.2f, 0.95f * layoutScale),
                                     scaleTo(0.2f, layoutScale)));
}

void MainScreen::pulseSideButtons() {
    const auto rest = [] { return wait(randomFloat(1, 2)); };
    // The rests are drawn once, when the sequence is built. Each button then repeats its own
    // rhythm, out of step with the others.
    for (Sprite* button : menuButtons)
        button->run(
            forever(sequence(rest(), scaleTo(0.5f, 0.9f * layoutScale), scaleTo(0.5f, layoutScale), rest(), rest())));
}
