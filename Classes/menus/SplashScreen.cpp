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
