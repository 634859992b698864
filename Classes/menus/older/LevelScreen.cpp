/*
 * Runs the older map from its loading overlay to the change of scene. init only shows the overlay
 * and sets timers; loadInit then builds the map layer, the zoom controller, the village and the
 * corner buttons, and starts listening for touches. A touch first records what it came down on,
 * and the release acts on it if the finger hardly moved, except that the corner buttons act at
 * once. The ways out by touch go through leaveAfter, which sets isLeaving so that later touches
 * and keys are ignored.
 */
#include "menus/older/LevelScreen.h"

#include "menus/MenuLayer.h"
#include "menus/older/EXZoomController.h"
#include "menus/older/LanguageSelection.h"
#include "shell/LoadingScreen.h"

constexpr float mapHeight = 2143, closeUp = 1.5f, tapSlack = 5;
constexpr Vec2 buttonScale{1, 0.8f};  // the home button is drawn tall, for the other map, which is squeezed
constexpr int firstOverlayTag = 113112;

void LevelScreen::init() {
    hidePromotions();
    audio().playMusic("LEVEL SCREEN.mp3");
    isKeybackTR = isMainScreen = false;
    FromLevelScreen = true;
    // The outfit choices of both sets start again from 0 whenever the map opens.
    BTeiNo = BCoatNo = BShirtNo = BPentNo = BShoesNo = 0;
    GCapNo = GCoatNo = GShirtNo = GPentNo = GShoesNo = 0;

    add(create<LoadingScreen>(), LoadingOverlayZ)->setTag(firstOverlayTag);
    after(2, &LevelScreen::loadInit);
    after(3, &LevelScreen::EnabledKeyBack);
}

void LevelScreen::loadInit() {
    childByTag(firstOverlayTag)->removeFromParent();
    // Has to come before the next two calls: the controller is built around this layer, and the
    // village is placed on it.
    mapLayer = add(create<Layer>());
    createZoomController();
    createVillage();

    homeButton = createSprite(this, "home.png", {60, designSize.y - 60}, 5);
    languageButton = createSprite(this, "LS_multy.png", {180, designSize.y - 60}, 5);
    for (Sprite* button : {homeButton, languageButton}) button->setScale(0);
    after(1.5f, &LevelScreen::Start_Vocal);

    setUpdating(true);
    HoldTouchOff(3, entryHold);
    listen(Sense::touch);
}

// It opens close up on where the player last was.
void LevelScreen::createZoomController() {
    zoomController = add(EXZoomController::controllerWithNode(mapLayer));
    zoomController->setBoundingRect({0, 0, designSize.x, mapHeight});
    // Worked out from the bounds, so they must be set before this line.
    zoomController->minZoom = zoomController->getOptimalZoomOutLimit();
    zoomController->maxZoom = 1;
    // Beyond maxZoom, which is 1 here. It is allowed because an animated zoom is not held to the
    // range.
    zoomController->zoomOnPoint(levelPosition, 0, closeUp);
    after(1.5f, &LevelScreen::initZoom);
}

void LevelScreen::initZoom() {
    zoomController->zoomOutOnPoint(levelPosition, 2);
    startMultiTouch(2);
}

void LevelScreen::startMultiTouch(float seconds) {
    demoClass::setMultiTouchOn(false);
    restartTimer(seconds, &LevelScreen::setMultiTouch);
}

void LevelScreen::Start_Vocal() {
    demoClass::KivPromotion_ShowMoreButton();
    demoClass::KivPromotion_ShowHomeScreenPopup(false);
    for (Sprite* button : {homeButton, languageButton}) button->run(spinInAndWobble(buttonScale));
}

// The map makes no room for a banner.
void LevelScreen::update(float) { parent()->setScaleY(1); }

void LevelScreen::onTouchesBegan(const Touch& touch) {
    // Also resets the other fields to their defaults, and does so before the early return. A touch
    // that is refused can't leave an older target for its release to act on.
    press = {touch.at};
    if (childByTag(ModalOverlayTag) || isTouch() || isLeaving) return;

    const Vec2 onMap = mapLayer->fromScreen(touch.onScreen);
    // Kept apart from the chain below, since both dress-up houses give hearts as well: one tap can
    // do both.
    press.heartHouse = heartHouseAt(onMap);
    if (homeButton->contains(touch.at)) pressHome();
    else if (languageButton->contains(touch.at)) pressLanguage();
    else if (pressDressUpHouse(onMap)) press.isDressUp = true;
    else press.sign = signAt(onMap);
}

void LevelScreen::onTouchesEnded(const Touch& touch) {
    const Vec2 strayed = glm::abs(touch.at - press.point), onMap = mapLayer->fromScreen(touch.onScreen);
    if (childByTag(ModalOverlayTag)) return;

    // The larger of the two distances counts: 4 across and 4 up is still a tap, 5 either way is
    // not. After the home button isLeaving is already set, so its release does nothing here.
    if (!isLeaving && std::max(strayed.x, strayed.y) < tapSlack) {
        if (press.heartHouse) giveHearts(press.heartHouse);
        if (press.isDressUp) enterDressUp(onMap);
        if (press.sign) enterLevel(press.sign, onMap);
    }
    trace("[{}] Vec2({:.2f}*POSX,{:.2f}*POSY)", releaseCount++, touch.at.x, touch.at.y);
}

void LevelScreen::onKeyReleased(Key) {
    if (isLeaving) return;
    // With the chooser open, the key closes only that and the map stays.
    if (Node* chooser = childByTag(ModalOverlayTag)) return chooser->nearest<LanguageSelection>()->dismiss();

    isLeaving = true;
    add(create<LoadingScreen>(), LoadingOverlayZ);
    goTo("MainScreen");
}

void LevelScreen::giveHearts(const Sprite* house) {
    // The timer does nothing itself. heartHouseAt asks whether it is pending and finds no house
    // while it is.
    after(3, "hearts", [] {});  // no house gives more until then
    AddParticle(mapLayer, "LevelHeart.plist", house->position() + Vec2{0, 100}, 20, {.removeOnFinish = true});
}

void LevelScreen::pressHome() {
    TapSound();
    homeButton->run(pressPulse(buttonScale));
    leaveAfter(0.5f, [this] { ViewChange2(); });
}

void LevelScreen::pressLanguage() {
    TapSound();
    HoldTouchOff(2, languageHold);
    demoClass::KivPromotion_HideMoreButton();
    demoClass::setMultiTouchOn(false);
    languageButton->run(pressPulse(buttonScale));
    add(create<LanguageSelection>(), 10000)->setTag(ModalOverlayTag);
    // Asked over and over, because the chooser can go by its own close button or by the back key.
    // Pinches return once it is no longer a child.
    every(0, &LevelScreen::checkMuntiLang);
}

void LevelScreen::checkMuntiLang() {
    if (childByTag(ModalOverlayTag)) return;

    demoClass::setMultiTouchOn(true);
    cancel(&LevelScreen::checkMuntiLang);
}

void LevelScreen::enterDressUp(Vec2 onMap) {
    // Checked before anything moves, so without that screen the tap has no effect and the map
    // stays usable.
    if (!findScreen("PaintDressupView")) return;

    houses[3]->run(pressPulse());  // whichever of the two was tapped
    diveInto(onMap);
    leaveAfter(2.5f, [this] { ViewChange1(); });
}

void LevelScreen::enterLevel(int level, Vec2 onMap) {
    // The second ten levels share the entries of the first: level 13 gives 3 and level 20 gives
    // 10. WhichLevel still gets the full number.
    const Screen* phase = screenOfMapEntry((level - 1) % 10 + 1);
    if (!phase) return;

    signs[level - 1]->run(
        sequence(scaleTo(0.4f, {1.05f, 1.1f}), scaleTo(0.3f, 1), scaleTo(0.2f, {1.025f, 1.05f}), scaleTo(0.1f, 1)));
    diveInto(onMap);
    leaveAfter(2.5f, [level, phase] {
        WhichLevel = level;
        goTo(phase->name);
    });
}

void LevelScreen::diveInto(Vec2 onMap) {
    // Remembered for the next visit, when createZoomController opens close up on this point.
    levelPosition = onMap;
    mapLayer->add(create<ParticleSetup>(), 100)->toolBurst(levelPosition, 0.1f, 0.3f);
    // Takes 1.5 s, so it is over before the overlay that both callers ask for at 2.5 s.
    zoomController->zoomOnPoint(levelPosition, 1.5f, closeUp);
}

void LevelScreen::ViewChange1() {
    trace("PAint & DressUP");
    goTo("PaintDressupView");
}

void LevelScreen::ViewChange2() {
    trace("Home Back");
    goTo("MainScreen");
}

// The loading overlay comes after that time, and the next scene a second later.
void LevelScreen::leaveAfter(float seconds, Callback changeScene) {
    isLeaving = true;
    demoClass::KivPromotion_HideMoreButton();
    demoClass::setMultiTouchOn(false);
    // With 2.5, the overlay comes at 2.5 s and the scene changes at 3.5 s, hidden behind it.
    after(seconds, [this] { add(create<LoadingScreen>(), LoadingOverlayZ); });
    after(seconds + 1, std::move(changeScene));
}
