/*
 * Runs the title menu. init builds the pieces, most of them small or still, and a row of timers
 * brings them in while the gate is held. After that a touch is tried on the play button, the
 * title, the couple and the two switches. The title and the couple share one lock, the busy
 * background, so that neither interrupts the other, while the play button and the switches go on
 * answering.
 */
#include "menus/MainScreen.h"

#include "shell/SkeletonAnimation.h"

constexpr Vec2 playPlace{661, 469};
constexpr float titleScale = 0.65f;
// The switches swell for ever once they are in, so isBusy could not tell whether one is being
// pressed. The tag tells it instead.
constexpr int switchBusyTag = 10, switchFreeTag = 1;

static Vec2 switchScale() { return {1, isIphone5 ? 0.8f : 1}; }

void MainScreen::init() {
    countLevel = 0;
    isKeybackTR = false;
    isMainScreen = true;
    // Has to be set before the pieces are added, because the couple and the play button take their
    // scale from it at once.
    if (isIphone5) layoutScale = {1.1f, 0.9f};

    background = createBackground(this, "MS_bg.png");
    effectsToggle = addSwitch(effectsSwitch, {90, 748}, 1.7f);
    musicToggle = addSwitch(musicSwitch, {90, 648}, 2);
    addTitle();
    addCouple();
    addWings();
    addPlayButton();
    addMoreGamesButton(3 * I5_Width, {0, 0.8f}, {1, 0.8f});

    after(0.3f, &MainScreen::initialButtonAction);
    after(0.5f, &MainScreen::TitleInitialEffect);
    after(0.8f, &MainScreen::ShowPopup);
    after(1.3f, &MainScreen::Start_Vocal);
    // The last piece timed here, the music switch, is in at 2.5 seconds, so nothing can be pressed
    // while it is still arriving.
    holdInputFor(3.5f, entering);
    listen(Sense::touch);
}

Sprite* MainScreen::addSwitch(const SoundSwitch& which, Vec2 place, float entersAt) {
    Sprite* toggle = createSprite(this, which.picture(), place, 10);
    which.apply();

    const Vec2 rest = switchScale(), swollen = rest + 0.1f;
    toggle->setScale(0);
    toggle->run(
        sequence(wait(entersAt), backOut(scaleTo(0.5f, rest)),
                 repeat(endless, sequence(wait(randomFloat(2, 4)), scaleTo(0.5f, swollen), scaleTo(0.5f, rest)))));
    return toggle;
}

void MainScreen::addTitle() {
    titleSprite = createSprite(this, "title.png", {361, 730});
    // Anchored at the foot, so the title grows upwards from its place.
    titleSprite->setAnchor({0.5f, 0});
    titleSprite->setScale(0);
}

void MainScreen::addCouple() {
    couple = createSkeletonAnimation(this, "Love_Story", 1, {339, -2});
    couple->setScale(0.7f * layoutScale);
    couple->setAnimation(1, "Idle_EB", true);
    // The last step starts a looping animation, so she and he go on idling after the sequence has
    // ended.
    couple->run(sequence(wait(getAnimationDuration("Idle_EB")), perform("Idle", true), perform("Idle_EB", true)));
}

void MainScreen::addPlayButton() {
    playButton = createSprite(this, "MS_Button5_0.png", playPlace);
    playButton->setScale(layoutScale);
    playBurst = AddParticle(this, "MS_Par.plist", playPlace, 100, {.stopped = true});
}

// The music starts over on every visit, and plays on through all the other screens.
void MainScreen::ShowPopup() {
    for (Particles* shine : chandelierShine) shine->restart();
    audio().stopMusic();
    audio().playMusic("MAIN SCREEN.mp3");

    demoClass::KivPromotion_ShowMoreButton();
    demoClass::KivPromotion_ShowHomeScreenPopup(true);
    Popup = true;
}

void MainScreen::TitleInitialEffect() { titleSprite->run(scaleTo(0.3f, titleScale * layoutScale)); }

void MainScreen::initialButtonAction() {
    growSideButtons();
    playButton->run(sequence(wait(1.1f), moveTo(0.3f, playPlace)));
    // The button's move ends 1.4 seconds from here, so its hops begin from the resting place.
    after(1.5f, &MainScreen::IdleEffects);
}

void MainScreen::IdleEffects() {
    // The waits are drawn when the action is built and then repeat. The button hops every 3.4 to
    // 5.4 seconds and the title every 4.5 to 7, so they seldom move together.
    const auto hops = [](float before, float seconds, float rest) {
        return forever(sequence(wait(before), jumpBy(seconds, {0, 0}, 20), wait(rest)));
    };
    pulseSideButtons();
    playButton->run(hops(randomFloat(1, 2), 0.4f, randomFloat(2, 3)));
    titleSprite->run(hops(randomFloat(0.5f, 2), 1, randomFloat(3, 4)));
}

void MainScreen::onTouchesBegan(const Touch& touch) {
    pressMoreGames(touch.at, "Tap Button.mp3");

    if (playButton->contains(touch.at)) pressPlay();
    else if (titleSprite->contains(touch.at) && !background->isBusy()) singTitle();
    else if (couple->contains(touch.at) && !background->isBusy()) propose();
    else if (musicToggle->contains(touch.at)) flip(musicToggle, musicSwitch);
    else if (effectsToggle->contains(touch.at)) flip(effectsToggle, effectsSwitch);
}

void MainScreen::pressPlay() {
    playEffect("Tool Complate Particle.mp3");
    playButton->run(sequence(pulse(0.2f, 1.1f * layoutScale, 0.8f * layoutScale), &MainScreen::Navigate));
    // The button may be in the middle of a hop, so the burst goes to where it is now and not to
    // playPlace.
    playBurst->setPosition(playButton->position());
    playBurst->restart();

    holdInput(leaving);
    demoClass::KivPromotion_HideMoreButton();
}

void MainScreen::singTitle() {
    Start_Vocal();
    // Locks out the title and the couple for 3 seconds.
    background->run(wait(3));
    titleSprite->run(pulse(0.3f, 0.75f * layoutScale, titleScale * layoutScale));
}

void MainScreen::propose() {
    background->run(wait(7));
    couple->clearTracks();
    // The opening sequence of addCouple may still have steps to come, and they would replace the
    // proposal halfway.
    couple->stopAllActions();
    couple->run(sequence(perform("Proposal_Step_1", false), perform("Proposal2", false),
                         perform("Proposal_Step_2", false), perform("Idle_EB", true), perform("Idle", true)));
}

void MainScreen::flip(Sprite* toggle, const SoundSwitch& which) {
    if (toggle->tag() == switchBusyTag) return;

    Tap_Sound();
    toggle->setTag(switchBusyTag);
    toggle->run(sequence(pulse(0.2f, 1.1f * switchScale(), switchScale()), TagChange(switchFreeTag)));
    which.flip();
    // Asked for after the flip, so that the picture shows the new state.
    toggle->setPicture(which.picture());
}

float MainScreen::getAnimationDuration(std::string_view name) const { return couple->GetAnimationDuration(name); }

Action MainScreen::perform(std::string_view name, bool loop) {
    // A looping animation is also waited for only once, which lets a sequence move on from it. The
    // length is looked up as the action is built, so the couple must exist by then.
    return sequence(SetAnimation(couple, name, loop), wait(getAnimationDuration(name)));
}

void MainScreen::playAnimation() {
    const std::string_view first = randomBelow(3) == 1 ? "proposal_Step_1" : "Idle_EB";
    couple->setAnimation(1, first, false);
    couple->addAnimation(1, "Idle", false);
    couple->addAnimation(1, "Idle", false);
    // Both queued idles are counted: with a first animation of 3 seconds and an idle of 2, the
    // next round begins after 7.
    restartTimer(getAnimationDuration(first) + 2 * getAnimationDuration("Idle"), &MainScreen::playAnimation);
}

void MainScreen::TitleTapEffect() {
    if (LanguageID != English) return;

    // The letters start at 0.2, 0.25, 0.3 seconds and so on. Each swings for 0.6, so neighbours
    // overlap and the movement runs along as a wave.
    for (float delay = 0.2f; Sprite * letter : titleLetters) {
        letter->run(sequence(wait(delay), rotateTo(0.2f, -8), rotateTo(0.2f, 8), rotateTo(0.2f, 0)));
        delay += 0.05f;
    }
}
