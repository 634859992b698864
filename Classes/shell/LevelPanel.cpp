/*
 * Puts a home button in the corner away from the tools, drops it in, and on a touch leaves for the
 * loading scene.
 */
#include "shell/LevelPanel.h"

#include "shell/Kit.h"

#include <algorithm>

// These have their tools on the right.
constexpr std::array levelsWithHomeOnTheLeft{1, 3, 10, 11, 13, 20};

void LevelPanel::init() {
    const bool onTheLeft = std::ranges::count(levelsWithHomeOnTheLeft, WhichLevel) > 0;
    homeButton = createSprite(this, "Setting_2_11.png", {onTheLeft ? 60 : designSize.x - 60, designSize.y - 60});
    if (isIphone5) homeButton->setScaleY(0.8f);

    // The panel starts 200 too high and moves down by 200, so it comes to rest at 0.
    setY(200);
    run(together(SoundAction("Tool Entry & Exit 1.mp3", 0.42f), backIn(moveBy(0.5f, {0, -200}))));
    HoldTouchOff(1, dropInHold);
    listen(Sense::touch);
}

void LevelPanel::onTouchesBegan(const Touch& touch) {
    if (Popupopen || parent()->childByTag(PopupTag) || !homeButton->contains(touch.at)) return;

    stopAllEffects();
    // Set before goTo and far longer than any transition, so the panel stays marked busy until the
    // scene is gone.
    HoldTouchOff(10000, leaving);
    TapSound();
    goTo("LoadingScene");
}

LevelPanel* addHomeButton(Node* parent) {
    auto* panel = parent->add(create<LevelPanel>(), HomePanelZ);
    panel->setTag(HomePanelTag);
    return panel;
}
