/*
 * Shows the garden, with the couple in their current clothes and an easel with the last colouring,
 * and leads from there to either activity. init() builds the scene and holds touches for two
 * seconds. After that a touch on a figure, the easel or the painting plate ends in Nevigate(),
 * which locks input and changes the screen a second later; the dress-up plate just shakes and
 * speaks. Clouds renew themselves by a timer, poses by actions on the figures. The clothes come
 * from the shared wardrobes, the colouring from a saved image.
 */
#include "dressup/PaintDressupView.h"

#include "dressup/Wardrobe.h"
#include "engine/platform/Files.h"
#include "shell/LevelPanel.h"

enum { gardenZ = 3, handZ = 5, boardZ = 8, coupleZ = 9, plateZ = 10, burstZ = 100 };

// Touches are tested against these fixed areas, not against the figures' outlines, so moving a
// figure means moving its area too. His spans x 360 to 490 around feet at 427.
constexpr Rect boardArea{29, 498, 145, 240}, boyArea{360, 262, 130, 605}, girlArea{564, 281, 105, 620};
constexpr int track = 1;
constexpr float poseInterval = 6;

// The colouring book starts afresh at each visit.
static void resetColouring() {
    Select_Image = 3;
    setCanvasMode(CanvasMode::fill);
    isPaintImage = photo_fream_true = false;
    lastPaintView = whichPaintView;
}

void PaintDressupView::init() {
    isKeybackTR = false;
    hidePromotions();

    createBackground(this, "PDL_bg_1.png");
    AddParticle(this, "SkyParticle.plist", {screenCentre.x, designSize.y});
    after(1, [this] {
        setClouds();
        every(5, &PaintDressupView::setClouds);
    });
    createSprite(this, "PDL_bg_2.png", screenCentre, gardenZ);

    createCouple();
    createBoard();
    // Must follow createBoard(), which compares lastPaintView with whichPaintView.
    // resetColouring() makes the two equal, so if run earlier it would let a picture saved for
    // another view appear on the easel.
    resetColouring();
    createNamePlates();
    createHands();

    HoldTouchOff(2, entryHold);
    after(1.7f, &PaintDressupView::LevelButton);
    after(1.7f, [] { playEffect("time to get ready for the special day.mp3"); });
    after(2, &PaintDressupView::EnabledKeyBack);
    listen(Sense::touch);
}

void PaintDressupView::setClouds() {
    constexpr float margin = 300;
    const float y = randomFloat(780, designSize.y);
    Sprite* cloud = createSprite(this, "MS_Cloud.png", {designSize.x + margin, y});
    cloud->setScale(randomFloat(0.3f, 0.6f));
    // A crossing takes 21.1 to 25.5 s and a cloud starts every 5 s, so about five are under way at
    // once; removeSelf() keeps them from piling up.
    cloud->run(sequence(moveTo(randomFloat(21.1f, 25.5f), {-margin, y}), removeSelf()));
}

void PaintDressupView::createCouple() {
    girlSkeleton = createModel(this, herWardrobe(), {637, 262}, coupleZ);
    girlSkeleton->setScaleY(0.98f);
    girlAnimation();

    boySkeleton = createModel(this, hisWardrobe(), {427, 262}, coupleZ);
    boySkeleton->setAnimation(track, "Idle", true);
    // Both repeat every 6 s, so his start 3 s late makes them take turns: she poses at 0, 6 and 12
    // s, he at 3, 9 and 15.
    after(3, &PaintDressupView::boyAnimation);
}

static void strikePose(SkeletonAnimation* figure, const char* pose, Callback next) {
    figure->setAnimation(track, pose, false);
    figure->addAnimation(track, "Idle", true);
    // The wait runs on the figure itself, so stopping the figure's actions, as openDressUp() does,
    // also ends the chain of poses. The queued Idle fills what is left of the 6 s after the pose.
    figure->run(sequence(wait(poseInterval), std::move(next)));
}

void PaintDressupView::girlAnimation() {
    const char* pose = pick({"Down", "Happy", "Happy_Down", "Happy_EB", "Happy_Left", "Happy_Right", "Idle_EB", "Left",
                             "Right", "Sad", "Sad_Down", "Sad_EB", "Sad_Left", "Sad_Right"});
    strikePose(girlSkeleton, pose, [this] { girlAnimation(); });
}

void PaintDressupView::boyAnimation() {
    const char* pose = pick({"Happy", "Happy_Down", "Happy_Eb", "Happy_Left", "Happy_Right", "Idle_Down", "Idle_Eb",
                             "Idle_Left", "Idle_Right", "Sad", "Sad_Down", "Sad_Eb", "Sad_Left", "Sad_Right"});
    strikePose(boySkeleton, pose, [this] { boyAnimation(); });
}

// The picture lies under the easel, skewed to fit the window in it.
void PaintDressupView::createBoard() {
    board = createSprite(this, "PDL_board_1.png", {102, 518}, boardZ);

    const bool hasColouring = isPaintDone && lastPaintView == whichPaintView;
    // As a child of the board at -1 the picture is drawn behind the frame, and it swells with it
    // when the book is opened.
    Sprite* picture =
        createSprite(board, hasColouring ? files().writablePath("paintViewIMG.png") : "", {94, 230.5f}, -1);
    if (!picture->texture()) picture->setPicture("PDL_board_IMage.png");
    picture->setAnchor({0, 0});
    picture->setScale(0.235f);
    picture->setSkew({-4.5f, 7});
}

static Sprite* createNamePlate(Node* parent, const char* textKey, Vec2 foot) {
    Sprite* plate = createSprite(parent, "PDL_BordLable.png", foot, plateZ);
    plate->setAnchor({0.5f, 0});
    // Flat at first and anchored at the foot, the plate springs up from the ground. The wait takes
    // 1.5 s and the five steps together another 1.5 s. isPressed() refuses a busy plate, so it
    // answers from about 3 s on, later than the figures.
    plate->setScale({0.5f, 0});
    plate->run(sequence(wait(1.5f), scaleTo(0.1f, {1.05f, 1.1f}), scaleTo(0.2f, {0.95f, 0.9f}),
                        scaleTo(0.3f, {1.02f, 1.05f}), scaleTo(0.4f, {0.98f, 0.95f}), scaleTo(0.5f, 1)));

    const char* name = KivMultiLanguageString(textKey);
    const bool isForeign = languageNeedsSystemFont();
    const TextStyle style{.font = isForeign ? "arial" : "arial.ttf",
                          .size = isForeign ? 30.f : 35.f,
                          .color = {250, 250, 250},
                          .outlineColor = {230, 230, 230},
                          .outline = 2,
                          .box = {170, 0},
                          .lineSpacing = -10,
                          .align = Align::centre};
    Label* label = createLabel(plate, name, style, middleOf(plate) + Vec2(0, 10));
    label->setAnchor({0.5f, 0});
    label->setScale(0.8f);
    return plate;
}

void PaintDressupView::createNamePlates() {
    paintingPlate = createNamePlate(this, "PD_LevelName_1", {178, 97});
    dressUpPlate = createNamePlate(this, "PD_LevelName_2", {594, 25});
}

// Whoever comes back from dressing up knows the way already.
void PaintDressupView::createHands() {
    for (Vec2 tip : {Vec2{162, 778}, Vec2{487, 908}, Vec2{658, 887}}) {
        Sprite* hand = createSprite(this, "Common_Indication_Hand.png", tip, handZ);
        hand->setRotation(-90);
        hand->setAnchor({0, 1});
        hand->setScale(0.8f);
        // DressUpScreen::init() clears FromLevelScreen, which is what keeps the hands hidden after
        // a visit there.
        hand->setVisible(FromLevelScreen);
        hand->run(bob(1, {-15, -15}));
        pointingHands.push_back(hand);
    }
}

void PaintDressupView::LevelButton() { addHomeButton(this)->homeButton->setPosition({60, designSize.y - 60}); }

static bool isPressed(const Sprite* plate, Vec2 finger) { return plate->contains(finger) && !plate->isBusy(); }

static void shake(Sprite* plate, const char* voice) {
    plate->run(repeat(3, sequence(rotateBy(0.15f, -20), rotateBy(0.3f, 40), rotateBy(0.15f, -20))));
    stopAllEffects();
    playEffect(voice);
}

void PaintDressupView::onTouchesBegan(const Touch& touch) {
    if (isTouch()) return;

    // If the screen table has no Paint_Images, the easel and its plate ignore touches while
    // dress-up still works.
    const bool hasBook = findScreen("Paint_Images");
    if (hasBook && boardArea.contains(touch.at)) {
        openColouringBook(touch.at);
    } else if (boyArea.contains(touch.at)) {
        openDressUp(boySkeleton, "BoyDressUp", touch.at);
    } else if (girlArea.contains(touch.at)) {
        openDressUp(girlSkeleton, "GirlDressUp", touch.at);
    } else if (hasBook && isPressed(paintingPlate, touch.at)) {
        shake(paintingPlate, "be creative.mp3");
        openColouringBook(touch.at);
    } else if (isPressed(dressUpPlate, touch.at)) {
        shake(dressUpPlate, "choose your character.mp3");
    }
}

void PaintDressupView::onKeyReleased(Key key) {
    if (key == Key::back) goToMap();
}

void PaintDressupView::openColouringBook(Vec2 finger) {
    board->run(
        sequence(scaleTo(0.4f, {1.05f, 1.1f}), scaleTo(0.3f, 1), scaleTo(0.2f, {1.025f, 1.05f}), scaleTo(0.1f, 1)));
    Nevigate("Paint_Images", finger);
}

void PaintDressupView::openDressUp(Node* figure, const char* screen, Vec2 finger) {
    figure->stopAllActions();
    Nevigate(screen, finger);
}

void PaintDressupView::Nevigate(const char* screen, Vec2 finger) {
    // The hold far outlasts the 1 s until goTo(), so a second touch can't send for another screen
    // meanwhile.
    HoldTouchOff(20, leaving);
    add(create<ParticleSetup>(), burstZ)->toolBurst(finger, 0.1f, 0.4f);
    hideUI();
    // The pointer is captured, not the text, so screen has to outlive the delay; the string
    // literals passed by the callers do.
    after(1, [screen] { goTo(screen); });
}

void PaintDressupView::hideUI() {
    for (Sprite* hand : pointingHands) hand->setVisible(false);
    if (Node* homePanel = childByTag(HomePanelTag)) homePanel->removeFromParent();
}
