/*
 * Runs a dressing room from entry to farewell, driven by DressUpValues. init() builds the figure
 * and the tray, then schedules the greeting, the entry and the sadness. A touch picks a category,
 * page or garment; chooseGarment() records the number in the wardrobe, fly() sends a picture from
 * the finger, and putOn() changes the figure on landing. One category index serves rails,
 * wardrobe, tabs and tray rows alike, so their orders must agree.
 */
#include "dressup/DressUpScreen.h"

#include "shell/LoadingScreen.h"

enum { trayZ = 5, burstZ = 50, photoZ = 50 };

constexpr float floorY = 368, buttonY = designSize.y - 70, hiddenButtonY = designSize.y + 70;

void DressUpScreen::init() {
    hidePromotions();
    FromLevelScreen = false;

    bursts = add(create<ParticleSetup>(), burstZ);
    background = createBackground(this, "BDGD_Bg.png");
    saveButton = createSprite(this, "save-button.png", {60, hiddenButtonY});
    doneButton = createSprite(this, "right-button.png", {designSize.x - 60, hiddenButtonY});
    createFigure();
    createPanel();
    photo = add(create<FramedPhoto>(FramedPhoto::Look{}), photoZ);

    HoldTouchOff(3, entryHold);  // the screen's own lock, which only its touches consult, not the gate
    after(1, [this] { playEffect(values.greeting); });
    after(1, &DressUpScreen::EnabledKeyBack);
    after(1.2f, &DressUpScreen::ViewEntry);
    after(values.patience, &DressUpScreen::SadAnimation);
    listen(Sense::touch);
}

void DressUpScreen::createFigure() {
    figure = createModel(this, values.wardrobe, {1380, floorY});
    figure->setScale(0.87f);
    actor = add(create<Actor>(figure, values.idling));

    for (Gaze::Eye eye : values.eyes) {
        eye.figure = figure;
        gaze.add(eye);
    }
}

void DressUpScreen::createPanel() {
    const ItemTray::Layout layout{.trayY = 231.56f, .arrowY = values.arrowY, .itemY = 291.43f, .scale = 0.98f};
    tray = add(create<ItemTray>(layout), trayZ);
    tray->addTabs({values.tab, values.chosenTab, {130, 255, 380, 505, 630}, 168.7f});

    for (int i = 0; i < Wardrobe::categoryCount; ++i) {
        tray->tab(i)->setScale(0.88f);
        tray->addRow({values.rails[i].items, values.wardrobe.garmentsEach, values.itemScale, values.itemX});
    }
}

void DressUpScreen::ViewEntry() {
    const char* whoosh = "Tool Entry & Exit 1.mp3";
    run(sequence(sound(whoosh), wait(0.3f), sound(whoosh)));

    saveButton->run(moveTo(0.2f, {saveButton->x(), buttonY}));
    figure->run(moveTo(0.4f, {380, floorY}));
    doneButton->run(sequence(wait(0.4f), moveTo(0.2f, {doneButton->x(), buttonY})));
}

void DressUpScreen::onTouchesBegan(const Touch& touch) {
    // The photo gets the touch before the lock is asked, so it can be closed even during a hold;
    // while it is shown, nothing beneath it reacts.
    photo->pressClose(touch.at);
    if (photo->isShown() || isTouch()) return;

    cheerUp();
    // The first match wins. Each tray test is on the optional and not on its value, so tab 0 and
    // item 0 count as hits. Items count from 0 but garments from 1, since 0 means none, hence the
    // + 1.
    if (doneButton->contains(touch.at)) finish();
    else if (saveButton->contains(touch.at)) takePhoto();
    else if (const auto category = tray->tabAt(touch.at)) chooseCategory(*category);
    else if (const auto step = tray->arrowAt(touch.at)) *step < 0 ? PrevAction() : NextAction();
    else if (const auto item = tray->itemAt(touch.at)) chooseGarment(tray->shownRow(), *item + 1, touch.at);
}

void DressUpScreen::onKeyReleased(Key key) {
    if (key == Key::back) ReplaceScene();
}

// Unlike the opening's hold, this one holds the back key too.
void DressUpScreen::HoldTouchOFF(float seconds) { reholdInputFor(seconds, tapping); }

void DressUpScreen::chooseCategory(int category) {
    Tap_Sound();
    HoldTouchOFF(values.tabLock);

    // A pulse still running on another tab would go on changing its size, so every tab is stopped
    // and reset before the chosen one starts.
    for (int i = 0; i < Wardrobe::categoryCount; ++i) {
        tray->tab(i)->stopAllActions();
        tray->tab(i)->setScale(1);
    }
    tray->tab(category)->run(pulse(0.2f, 1, values.chosenTabScale));
    tray->highlightTab(category);

    announce(category);
    if (!values.railsKeepTheirPage) tray->setPage(category, 0);
    tray->showRow(category);
}

// A line is not started over while it is being said.
void DressUpScreen::announce(int category) {
    if (announced == category) return;

    // His coat line lasts 2.17 s but his tab lock just 1 s, so a second tap at 1.5 s shows the
    // rail again without restarting the voice.
    announced = category;
    playSound(values.rails[category].voice);
    after(values.rails[category].voiceTime, "ChangeOnlyOnce", [this] { announced.reset(); });
}

void DressUpScreen::turnPage(int step) {
    TapSound();
    HoldTouchOFF(0.5f);
    tray->turnPage(step);
}

void DressUpScreen::chooseGarment(int category, int number, Vec2 finger) {
    const Wardrobe::Category& kind = values.wardrobe.categories[category];
    const float flightTime = kind.comesOff() ? 0.3f : 0.5f;

    playEffect("Tap Button (2nd panel).mp3");
    // An empty timer used as a flag: takePhoto() refuses while it is pending. A 0.5 s flight gives
    // 0.7 s, and a further tap starts it anew.
    if (values.photoAwaitsGarment) restartTimer(flightTime + 0.2f, "landing", [] {});
    if (kind.comesOff()) HoldTouchOFF(0.4f);

    // Tapping what is already worn takes it off, with no flight or cheer. The 0.4 s lock outlasts
    // the 0.3 s wait, so no other tap comes in between.
    if (kind.comesOff() && kind.worn == number) {
        kind.worn = 0;
        after(flightTime, [this, category] { values.wardrobe.change(figure, category, 0); });
        return;
    }
    // Recorded at take-off, not at landing. Garments that don't come off set no lock, so several
    // may be in the air at once; their equal flight times land them in tap order, and the last one
    // tapped stays on.
    kind.worn = number;
    fly(category, number, finger, flightTime);
    for (int i = 0; i < values.wardrobe.garmentsEach; ++i) tray->item(category, i)->setScale(1);
}

void DressUpScreen::fly(int category, int number, Vec2 from, float seconds) {
    const Rail& rail = values.rails[category];
    Sprite* garment = createSprite(this, getFormatedString(rail.flying, number), from);
    garment->setScale(0.3f);
    // putOn() comes before removeSelf(), so the figure wears the garment before the flying picture
    // goes. The numbers are captured by copy because fly() has long returned by then.
    garment->run(sequence(
        together(moveTo(seconds, rail.flightEnd), scaleTo(seconds, 1)), [=, this] { putOn(category, number); },
        removeSelf()));
}

void DressUpScreen::putOn(int category, int number) {
    changeGarment(category, number);
    bursts->toolBurst(values.rails[category].burstAt, 0, values.rails[category].burstScale);
    HappyAnimation();
    Appreciations();
}

void DressUpScreen::cheerUp() {
    // A new sadness is scheduled here just when one is ended, so ordinary taps neither add timers
    // nor put the sadness off.
    if (!actor->isDwelling()) return;

    actor->playAnimation();
    after(values.patience, &DressUpScreen::SadAnimation);
}

void DressUpScreen::Appreciations() {
    if (isRested("compliment", 2)) voiceId = playEffect(pick(values.compliments));
}

void DressUpScreen::takePhoto() {
    if (isPending("landing")) return;

    TapSound();
    saveButton->run(pulse(0.3f, 1.05f));
    photo->FrameProcess({background, figure});
}

void DressUpScreen::finish() {
    shutInputForGood();
    TapSound();
    playSound(values.farewell);
    doneButton->run(pulse(0.3f, 1.05f));
    run(sequence(wait(0.2f), SoundAction("Kiss.mp3", 1.42f)));
    HappyAnimation();

    add(create<ParticleSetup>(), CompletionParticleZ)->phaseBurst(0);
    after(4, [this] { add(create<LoadingScreen>(), LoadingOverlayZ); });
    after(5, &DressUpScreen::ReplaceScene);
}
