/*
 * Builds the manicure screen and runs its tray, hints and voices. The scene is created first, and
 * its nail sprites are then handed to the nail-art panel. Much of the state sits in the sprites
 * themselves: a lit tray image can be picked up and a dimmed one cannot, while scale or visibility
 * hides what is not yet in use. Steps open and close their tools through live and dim, and paging
 * changes what is in sight without touching what is lit.
 */
#include "salon/NailView.h"

#include "shell/HintAnimation.h"

// Spots 9 and 10 lie on 7 and 8, so those two places take twice the rubbing.
constexpr std::array<Vec2, 34> soapPlaces{{
    {181, 564}, {220, 578}, {258, 560}, {171, 607}, {209, 622}, {263, 614}, {181, 701}, {233, 706}, {181, 701},
    {233, 706}, {238, 752}, {186, 759}, {209, 804}, {628, 567}, {594, 552}, {527, 559}, {606, 603}, {554, 587},
    {519, 609}, {575, 629}, {592, 689}, {584, 727}, {526, 731}, {581, 767}, {530, 775}, {141, 648}, {273, 685},
    {301, 619}, {126, 584}, {495, 673}, {468, 603}, {619, 667}, {542, 676}, {631, 608},
}};

// In the hands' own layer. The left hand is on the right of the screen.
constexpr std::array<Vec2, 5> leftNailAt{{{417, 500}, {520, 327}, {584, 324}, {630, 349}, {678, 427}}};
constexpr std::array<Vec2, 5> rightNailAt{{{353, 503}, {251, 330}, {185, 327}, {140, 349}, {93, 428}}};
// Two nails of the left hand, then three of the right. pointAtOldPaint lists its arrows in this
// same order, so the two must change together.
constexpr std::array<Vec2, 5> oldPaintAt{{{518, 330}, {630, 345}, {254, 327}, {185, 321}, {89, 421}}};
constexpr std::array<Vec2, 4> deadSkinAt{{{138, 374}, {201, 340}, {574, 348}, {669, 443}}};
// Tip i is cut along snips[i] and pointed at by arrow i in pointAtTips; a new order here needs the
// same order there.
constexpr std::array<Vec2, 4> nailTipAt{{{92, 412}, {249, 311}, {521, 307}, {631, 330.5f}}};
// From the little finger of the right hand to its thumb, then from the left thumb out again.
constexpr std::array<Vec2, 10> nailPaintAt{{{92, 424},
                                            {138, 344},
                                            {185, 321},
                                            {251, 325},
                                            {357, 492},
                                            {418, 498},
                                            {520, 322},
                                            {584, 318},
                                            {632, 343},
                                            {680, 422}}};

struct TrayPlace {
    Vec2 at;
    float scale;
};
// Tool k stands at index k - 1. The first five share one page and the last five the other, so
// places may overlap between the pages.
constexpr std::array<TrayPlace, 10> trayPlaces{{{{177, 159}, 1},
                                                {{174, 158}, 1},
                                                {{297, 220}, 0.9f},
                                                {{484, 159}, 1},
                                                {{647, 205}, 1},
                                                {{182, 181}, 1},
                                                {{169, 234}, 1},
                                                {{358, 197}, 1},
                                                {{483, 236}, 1},
                                                {{619, 220}, 0.9f}}};

// The two gaps in the file name take the design and then the nail, as in the names that
// createHands loads for design 1.
static const NailPanelValues panelValues{
    .hiddenY = 300, .shownY = 0, .lift = 0, .arrowsY = 980, .design = "MedicureNailPaint_{}_{}.png"};

void NailView::init() {
    demoClass::KivPromotion_ShowHomeScreenPopup(false);
    demoClass::KivPromotion_HideMoreButton();

    background = createBackground(this, "NailViewBackground.png");
    particles = add(create<ParticleSetup>(), 100);
    for (auto& hint : hints) hint = add(create<HintAnimation>(), 100);
    showerParticle = AddParticle(this, "shower_view1_particle_forall.plist", {500, 500}, 6, {.stopped = true});
    Create_PlayArea();

    // Comes after Create_PlayArea, because the panel takes the home button's pointer by value and
    // that is null until then.
    paintPanel = add(create<NailPanel>(panelValues, homeButton, [this] { nailArtDone(); }), 20);
    paintPanel->placeThumbnails();
    // Left hand first, while nailPaint starts at the right little finger, so equal indexes in the
    // two lists do not mean the same nail.
    std::vector<Sprite*> bare{leftNail.begin(), leftNail.end()};
    bare.insert(bare.end(), rightNail.begin(), rightNail.end());
    paintPanel->paints(nailPaint, bare);
    paintPanel->PanelAction();

    after(1, &NailView::Start_Vocal);
    startListening(2);
}

void NailView::Create_PlayArea() {
    pillow = createSprite(this, "NailView_pillow.png", {390, 504});
    shadow[0] = createSprite(this, "shedow2.png", {240, 515});
    shadow[1] = createSprite(this, "shedow.png", {540, 515});
    trayLayer = add(create<Layer>());
    trayLayer->setPosition({0, 10});
    handsLayer = add(create<Layer>());
    // soak sends the hands back to this same point, {10, 30}, after lifting them away.
    handsLayer->setPosition({10, 30});
    createClock();
    // Slot 0 stays null, which is how a step with .carried = 0 has no image: putDown and release
    // test the pointer before moving it.
    for (int k = 1; k <= 8; ++k)
        dragTool[k] = createSprite(this, getFormatedString("pedicureToolUse%d.png", k), offScreen, 8);
    dragTool[2]->setAnchor({0, 1});

    // There are 34 places, and the soap's and the shower's goals are both 34. Adding or removing a
    // place means changing both, or those steps end early or not at all.
    soapSpot = createFoam(soapPlaces, 5);
    handDust[0] = createSprite(this, "nailview_dust.png", {194, 664}, 4);
    handDust[1] = createSprite(this, "nailview_dust.png", {569, 661}, 4);
    handDust[1]->setFlippedX(true);
    // An unseen probe that marks where a tool really works. The shower, the remover and the
    // dead-skin tool move it near the finger and test their targets against it.
    pimpleDummy = createSprite(this, "pimplyeDumy.png", {}, 100);
    pimpleDummy->setVisible(false);
    createSoakThings();
    hintPanel = createSprite(this, "NailViewHint1.png", {73, 680});
    hintPanel->setScale(scale::hidden);
    homeButton = createSprite(this, "Setting_2_11.png", {60, 951}, 10);
    if (isIphone5) homeButton->setScaleY(0.8f);

    createHands();
    createTray();
}

void NailView::createHands() {
    createSprite(handsLayer, "NailView_L_hand.png", {554, 661}, 4);
    createSprite(handsLayer, "NailView_R_hand.png", {220, 664}, 4);
    for (int i = 0; i < 5; ++i) {
        leftNail[i] = createSprite(handsLayer, getFormatedString("left%d.png", i + 1), leftNailAt[i], 4);
        rightNail[i] = createSprite(handsLayer, getFormatedString("NailRight%d.png", i + 1), rightNailAt[i], 4);
    }
    for (int i = 0; i < 5; ++i)
        oldPaint[i] = createSprite(handsLayer, getFormatedString("NailPaintDust%d.png", i + 1), oldPaintAt[i], 5);
    for (int i = 0; i < 4; ++i) deadSkin[i] = createSprite(handsLayer, "sceendirt2.png", deadSkinAt[i], 5);
    for (int i = 0; i < 4; ++i)
        nailTip[i] = createSprite(handsLayer, getFormatedString("NailCut%d.png", i + 1), nailTipAt[i], 4);
    // All ten start unseen with the first design's pictures.
    for (int i = 0; i < 10; ++i) {
        nailPaint[i] = createSprite(handsLayer, format("MedicureNailPaint_1_{}.png", i + 1), nailPaintAt[i], 5);
        nailPaint[i]->setVisible(false);
    }
}

void NailView::createTray() {
    toolTray = createSprite(trayLayer, "pendleview_penal.png", {384, 90}, 6);
    trayNext = createSprite(trayLayer, "pBtn_next.png", {730, 152}, 6);
    trayPrev = createSprite(trayLayer, "pBtn_prev.png", {48, 152}, 6);
    trayPrev->setOpacity(opacity::dimmed);
    for (int k = 1; k <= 10; ++k) {
        Sprite* tool = createSprite(trayLayer, getFormatedString("pedicureTool%d.png", k), trayPlaces[k - 1].at, 7);
        tool->setScale(scale::hidden);
        tool->setVisible(false);
        // Not lit, so pickUp passes the tool over until a step's end or the soak lights it.
        tool->setOpacity(opacity::dimmedTray);
        trayTool[k] = tool;
    }
    for (int k = dish; k <= cutter; ++k) {
        trayTool[k]->setScale(trayPlaces[k - 1].scale);
        trayTool[k]->setVisible(true);
    }
    // The dish is lit for show: pickUp starts its search at the soap.
    trayTool[dish]->setOpacity(opacity::lit);
    // No step comes before the soap to light it, so it is done here.
    live(soap);
}

void NailView::createSoakThings() {
    bowl = createSprite(this, "milk.png", offScreen, 5);
    bowl->setScale(0.8f);
    milkSurface = createSprite(this, "MilkAnim1.png", {358, 512}, 6);
    milkSurface->setScale(scale::hidden);
    // Runs from the start although the surface is shrunk out of sight, so soak need only place it
    // and set its scale.
    milkSurface->run(forever(frames(0.04f, numbered("MilkAnim%d.png", 1, 20))));
    const std::array<Vec2, 2> dropAt{{{207, 639}, {569, 629}}};
    for (int i = 0; i < 2; ++i) {
        waterDrop[i] = createSprite(this, "Pedicure_water_drop_image.png", dropAt[i], 4);
        waterDrop[i]->setOpacity(opacity::gone);
        milkDrop[i] = createSprite(this, "milk_d.png", dropAt[i], 6);
        milkDrop[i]->setOpacity(opacity::gone);
    }
    // Hidden by scale and not by opacity: placeCream takes a shrunk tube as a hand still without
    // its dab, and rubCream makes the tube transparent once it is spread.
    creamTube[0] = createSprite(this, "Nail_tube.png", {202, 648}, 7);
    creamTube[1] = createSprite(this, "Nail_tube.png", {559, 661}, 7);
    for (Sprite* tube : creamTube) tube->setScale(scale::hidden);
}

// The tray's pages.

bool NailView::turnPage() {
    // Only a lit arrow answers. showPage lights just the one that leads to the other page, which
    // keeps trayPage at 0 or 1.
    Sprite* arrow = trayNext->contains(touchPoint) && isLit(*trayNext)   ? trayNext
                    : trayPrev->contains(touchPoint) && isLit(*trayPrev) ? trayPrev
                                                                         : nullptr;
    if (!arrow) return false;

    TapButtonSound();
    arrow->run(sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1)));
    ToolHide();
    trayPage += arrow == trayNext ? 1 : -1;
    showPage(trayPage);
    return true;
}

void NailView::showPage(int page) {
    if (page != 0 && page != 1) return;
    // Page 0 gives tools 1 to 5, page 1 gives 6 to 10.
    for (int k = 1 + 5 * page; k <= 5 + 5 * page; ++k) {
        trayTool[k]->setVisible(true);
        trayTool[k]->run(scaleTo(0.2f, 1));
    }
    trayNext->setOpacity(page == 0 ? opacity::lit : opacity::dimmedTray);
    trayPrev->setOpacity(page == 0 ? opacity::dimmedTray : opacity::lit);
}

// Opacity is left alone, so a tool that is due is still lit when its page returns. Visibility
// matters too: pickUp checks it, and a lit tool on the other page could otherwise be taken.
void NailView::ToolHide() {
    for (int k = 1; k <= 10; ++k) {
        trayTool[k]->setVisible(false);
        trayTool[k]->setScale(scale::hidden);
    }
}

void NailView::live(Tool tool, bool pulsing) {
    trayTool[tool]->setOpacity(opacity::lit);
    if (pulsing) trayTool[tool]->run(forever(pulse(0.5f, 1.1f)));
}

void NailView::lightNext(const Step& step) {
    // Unused places in next hold none, which is 0 and is skipped. The cutter's row fills both,
    // lighting the two remover bottles.
    for (Tool next : step.next)
        if (next) live(next, step.nextPulses);
}

void NailView::dim(Tool tool) {
    // Once set, isOver is false for this tool, so its step cannot end twice, and release dims the
    // image instead of lighting it again.
    done[tool] = true;
    // The pulse set by live repeats forever and would go on under the dimmed image.
    trayTool[tool]->stopAllActions();
    trayTool[tool]->setOpacity(opacity::dimmedTray);
}

// Apart from live, because soak fades the towel in itself and starts this pulse five seconds after
// the soak begins.
void NailView::scaleOutMethod() { trayTool[towel]->run(forever(pulse(0.5f, 1.1f))); }

void NailView::goHome() {
    // Before the tap sound, which it would otherwise cut off.
    stopAllEffects();
    TapButtonSound();
    TapEffect(homeButton, homeButton->scale());
    DisableTouch(leaving);
    run(sequence(wait(0.42f), [] { goTo("LevelScreenNew", Fade::round, 0.5f); }));
}

// Runs five seconds after the second hand's cream is rubbed in, which leaves room for the closing
// line of 4.48 seconds.
void NailView::Redirection() { goTo("LevelScreenNew", Fade::round, 0.5f); }

// Voices and hints.

void NailView::voice(Voice line) { run(SoundAction(line.file, line.seconds)); }

// Said at the first pick-up only, if the tool has anything to say.
void NailView::prompt(const Step& step) {
    // The cutter has no line of its own; the towel's end speaks for it.
    if (step.prompt.file.empty() || prompted[step.tool]) return;
    prompted[step.tool] = true;
    voice(step.prompt);
}

void NailView::showHintPicture(std::string_view file) {
    // The soap's row names no picture, so the one set in Create_PlayArea is shown.
    if (!file.empty()) hintPanel->setPicture(file);
    hintPanel->run(scaleTo(0.5f, 1));
}

// The background is free only when the last rub sound has had its time.
bool NailView::isRubFree(float seconds) {
    // The wait on the background is a timer shared by the rub sounds and the shower. After lather
    // gets true with 1.43, calls in the next 1.43 seconds get false. Getting true starts the wait,
    // so ask last, as wipe does after checking which drop it has.
    if (background->isBusy()) return false;
    background->run(wait(seconds));
    return true;
}

// The count must not pass 5, the size of hints.
void NailView::hideArrows(int count) {
    for (int i = 0; i < count; ++i) hints[i]->HideArrowHint();
}

void NailView::Touch_End_MovingSprite(Sprite* sprite, Vec2 target) {
    Touch_Method(0.4f, moving);
    sprite->run(sequence(backOut(moveTo(0.3f, target)), hide()));
}
