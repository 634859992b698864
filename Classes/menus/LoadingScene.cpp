/*
 * Fills a bar while the letters hop, asks for a full-screen ad after one second, and then moves on
 * to the map. Nothing is really being loaded: the bar and the change of screen are two separate
 * clocks.
 */
#include "menus/LoadingScene.h"

#include "shell/GoogleAnalytics.h"

constexpr float fillDelay = 0.2f, fillTime = 2;
constexpr float letterXs[] = {143, 202, 277, 348, 391, 449, 524, 590, 642};

void LoadingScene::init() {
    GoogleAnalytics::sendScreen("Larkspell : LoadingScene");
    hidePromotions();

    createBackground(this, "Loading_BG.png");
    addLark();
    addLetters();
    addProgressBar();

    // Built from the same two constants as the bar's action, so the map is called at 2.2 seconds,
    // just as the bar reaches 100.
    after(fillDelay + fillTime, &LoadingScene::Redirect);
    run(sequence(wait(1), demoClass::ShowFullScreenAd));
}

void LoadingScene::addLark() {
    constexpr Vec2 tall{1, 1.1f}, wide{1.1f, 1};
    createSprite(this, "Loading_Remote.png", {396, 714})
        ->run(forever(sequence(wait(0.5f), scaleTo(0.5f, 1.1f), scaleTo(0.5f, tall), scaleTo(0.5f, wide),
                               scaleTo(0.5f, tall), scaleTo(0.5f, 1))));
}

// Each letter keeps a beat of its own.
void LoadingScene::addLetters() {
    createSprite(this, "Loading_Shadow.png", {393, 486});
    for (const float x : letterXs) {
        Sprite* letter = createSprite(this, format("Loading_Text_{}.png", loadingLetters.size() + 1), {x, 553});
        const Action hop = together(scaleTo(0.4f, {1, 1.3f}), jumpBy(0.4f, {0, 10}, 25));
        // A hop ends 10 higher and stretched to 1.3, so the letter is put back and its scale
        // reset. Without that it would climb with every round.
        letter->run(forever(sequence(wait(randomFloat(1.2f, 2)), hop, place(letter->position()), scaleTo(0, 1))));
        loadingLetters.push_back(letter);
    }
}

void LoadingScene::addProgressBar() {
    createSprite(this, "Loading_ProgressBG.png", {403, 290});
    createSprite(this, "Loading_Text.png", {398, 352});

    auto* progressBar = add(create<ProgressBar>("Loading_Progress.png"), 3);
    progressBar->setAnchor({0.5f, 0});
    progressBar->setPosition({403, 268});
    progressBar->run(sequence(wait(fillDelay), fillTo(fillTime, 100)));
}

void LoadingScene::TextEffect() {
    // Once every letter is jumping, further calls do nothing.
    if (jumpCounter < loadingLetters.size())
        loadingLetters[jumpCounter++]->run(forever(sequence(jumpBy(0.7f, {0, 0}, 50), wait(2.3f))));
}
