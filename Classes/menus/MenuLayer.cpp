/*
 * Places the more-games button and answers its press, and builds the actions with which the maps'
 * corner buttons appear and react.
 */
#include "menus/MenuLayer.h"

constexpr int aboveEverything = 100000000;

void MenuLayer::addMoreGamesButton(int raisedBy, Vec2 hiddenScale, Vec2 scale) {
    moreGamesButton = createSprite(this, "MoreAppBtn.png", designSize + Vec2{-80, raisedBy - 80}, aboveEverything);
    moreGamesScale = scale;
    moreGamesButton->setScale(hiddenScale);
    // The jumps have no net shift, so the button lands where it was placed.
    moreGamesButton->run(sequence(wait(1.1f), together(backOut(jumpBy(1, {0, 0}, 50, 3)), scaleTo(0.3f, scale))));
}

void MenuLayer::pressMoreGames(Vec2 point, std::string_view tapSound) {
    if (!moreGamesButton->contains(point)) return;

    TapEffect(moreGamesButton, moreGamesScale);
    playEffect(tapSound);
    Touch_Disable(moreGames);
    run(sequence(
        wait(0.4f), [this] { Touch_Enable(moreGames); }, openMoreGamesLink));
}

Action spinInAndWobble(Vec2 scale) {
    // The turns add up to zero (-3 + 6 - 3), so the endless repeat doesn't drift.
    const Action wobble = sequence(rotateBy(0.25f, -3), rotateBy(0.5f, 6), rotateBy(0.25f, -3));
    return sequence(together(scaleTo(0.5f, scale), rotateBy(0.5f, 360)), forever(wobble));
}

Action pressPulse(Vec2 scale) { return sequence(scaleTo(0.3f, scale * 1.05f), scaleTo(0.1f, scale)); }
