/*
 * Shows the map one page at a time and opens what is tapped. The thumbnails of the different pages
 * share the same places, and MaintainLevel shrinks them to 0 before growing those of page
 * countLevel. A touch is tried on the arrows, then the thumbnails, then the home button. Opening
 * an entry or leaving by the key holds the gate, while a turning page only keeps the background
 * busy.
 */
#include "menus/LevelScreenNew.h"

constexpr int thumbsPerPage = 6, lastPage = 2;
constexpr float thumbScale = 0.7f;
// The opacity is also the arrow's state: isPressed accepts only an arrow at arrowOn.
constexpr int arrowOn = 255, arrowOff = 155;

constexpr float leftColumn = 242.31f, rightColumn = 542.31f;
constexpr float rows[] = {843.5f, 570.04f, 294.41f};
// The last thumbnail has its row to itself.
constexpr Vec2 lastThumbPlace{420.94f, rows[2]};

// Index 9 is odd, so it goes to the right column; 9 % 6 is 3, and 3 / 2 gives row 1, at 570.04.
static Vec2 thumbPlace(int index) { return {index % 2 ? rightColumn : leftColumn, rows[index % thumbsPerPage / 2]}; }

void LevelScreenNew::init() {
    hidePromotions();
    run(sequence(wait(2), demoClass::KivPromotion_ShowMoreButton));
    FromLevelScreen = true;

    background = createBackground(this, "LS_bg1.png");
    Create_PlayArea();
    addMoreGamesButton(3 * I5_Height, {0, 0}, {1, 1});

    after(2, &LevelScreenNew::EnabledKeyBack);
    listen(Sense::touch);
}

void LevelScreenNew::Create_PlayArea() {
    leftArrow = createSprite(this, "Next.png", {80, 850});
    rightArrow = createSprite(this, "Prev.png", {700, 850});
    addHomeButton();

    if (isIphone5) {
        setScaleY(0.8f);
        // Makes up for the layer's squeeze: 0.8 times 1.3 is 1.04, so the picture still fills the
        // height.
        background->setScaleY(1.3f);
    }

    for (int i = 0; i < entryCount; ++i)
        levelThumbs[i] = createSprite(this, format("Level_{}.png", i + 1), thumbPlace(i));
    levelThumbs.back()->setPosition(lastThumbPlace);
    MaintainLevel();
}

void LevelScreenNew::addHomeButton() {
    homeButton = createSprite(this, "home.png", {60, designSize.y - 60 + 2 * I5_Height}, 5);
    homeButton->setScale(0);
    homeButton->run(spinInAndWobble(Vec2(1.05f)));
}

void LevelScreenNew::MaintainLevel() {
    // Dimming the arrows at pages 0 and lastPage is what keeps countLevel in range, since turnPage
    // checks nothing itself.
    leftArrow->setOpacity(countLevel > 0 ? arrowOn : arrowOff);
    rightArrow->setOpacity(countLevel < lastPage ? arrowOn : arrowOff);

    ScaleZero();
    for (int i = 0; i < entryCount; ++i)
        if (i / thumbsPerPage == countLevel) levelThumbs[i]->run(scaleTo(0.5f, thumbScale));
}

void LevelScreenNew::ScaleZero() {
    for (Sprite* thumb : levelThumbs) thumb->setScale(0);
}

void LevelScreenNew::onTouchesBegan(const Touch& touch) {
    pressMoreGames(touch.at, "tap.mp3");

    if (isPressed(rightArrow, touch.at)) turnPage(1);
    else if (isPressed(leftArrow, touch.at)) turnPage(-1);
    else if (const int entry = entryAt(touch.at)) openEntry(entry);
    else if (homeButton->contains(touch.at)) pressHome();
}

bool LevelScreenNew::isPressed(const Sprite* arrow, Vec2 point) const {
    return arrow->contains(point) && arrow->opacity() == arrowOn && !background->isBusy();
}

int LevelScreenNew::entryAt(Vec2 point) const {
    for (int i = 0; i < entryCount; ++i)
        if (levelThumbs[i]->contains(point) && !levelThumbs[i]->isBusy()) return i + 1;
    return 0;
}

void LevelScreenNew::turnPage(int step) {
    TapSound();
    // Outlasts the 0.5 seconds in which thumbnails grow, so no growth from the old page is still
    // running when ScaleZero hides it.
    background->run(wait(0.6f));
    countLevel += step;
    MaintainLevel();
}

void LevelScreenNew::openEntry(int entry) {
    const Screen* screen = screenOfMapEntry(entry);
    if (!screen) return;

    TapSound();
    cancelAllTimers();  // the way home among them
    demoClass::KivPromotion_HideMoreButton();

    Sprite* thumb = levelThumbs[entry - 1];
    add(create<ParticleSetup>(), 100)->toolBurst(thumb->position(), 0.1f, 0.3f);
    thumb->run(pulse(0.5f, 0.4f, thumbScale));
    Touch_Disable(opening);

    trace("Level no:- {}", entry);
    WhichLevel = entry;
    goTo(screen->name);
}

void LevelScreenNew::pressHome() {
    TapSound();
    demoClass::KivPromotion_HideMoreButton();
    demoClass::setMultiTouchOn(false);
    homeButton->run(pressPulse());
    // Leaves time for the press to be seen. The gate stays open meanwhile, so a tap on a thumbnail
    // can still cancel this and win.
    after(0.5f, &LevelScreenNew::homeNevigate);
}

void LevelScreenNew::onKeyReleased(Key) {
    Touch_Disable(leaving);
    listen(Sense::keys, false);
    stopAllEffects();
    goTo("MainScreen", Fade::round, 1);
}

void LevelScreenNew::Touch_End_MovingSprite(Node* sprite, Vec2 place) {
    // A little longer than the 0.3 seconds of the move, so touches return only when the sprite has
    // arrived and is hidden.
    holdGateFor(0.4f, moving);
    sprite->run(sequence(backOut(moveTo(0.3f, place)), hide()));
}
