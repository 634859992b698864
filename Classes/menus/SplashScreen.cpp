#include "menus/SplashScreen.h"

#include "engine/platform/Store.h"

void Splash::init() {
    demoClass::KivPromotion_HideMoreButton();
    createBackground(this, "Splash.png");
}

void SplashScreen::init() {
    Splash::init();
    const TextStyle style{.font = "Arial Rounded MT Bold", .size = 50, .color = Color::black};
    createLabel(this, "Loading...", style, {screenCentre.x, 150})->setOpacity(0);
    after(stay, &SplashScreen::RunMyScene);
    // Once the splash is on the screen, the title is built, and its pictures are decoded while the splash stays.
    after(0, "on the screen", [this] { after(0, &SplashScreen::buildTitle); });
}

// Its pictures go to the GPU a few a frame as the workers decode them, so that it comes as soon as the stay ends.
void SplashScreen::buildTitle() {
    title = buildAhead("MainScreen");
    const auto sendAFew = [this](const auto& again) -> void {
        after(0, "the title's pictures", [this, again] {
            if (title.scene && !sendPicturesAhead(*title.scene)) again(again);
        });
    };
    if (title.scene) sendAFew(sendAFew);
}

void SplashScreen::RunMyScene() {
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadKivPromotion();
    Navigate();
}

void SplashScreen::CheckOBB() {
    if (!store().getBool("isObbLoaded")) return;

    store().set("isObbLoaded", false);
    store().flush();
    cancel(&SplashScreen::CheckOBB);
    after(stay, &SplashScreen::RunMyScene);
}

void SplashActivity::init() {
    hidePromotions();
    Splash::init();
    after(0.2f, &SplashActivity::Navigate);
}
