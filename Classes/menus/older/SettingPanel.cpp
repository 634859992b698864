/*
 * Builds a corner gear that folds four buttons out and in, with optional previous and next buttons
 * beside it. setSettingPanel must run first, since it fills the buttons array that folding and
 * sharing index. A tap then goes through ActionOnSettingPanel, which drops it while a share is
 * running or the parent shows a popup, and otherwise hands it to one method. isOpen tells the gear
 * which way to fold, and timers end the locks that opening and sharing set.
 */
#include "menus/older/SettingPanel.h"

#include "engine/platform/Files.h"
#include "engine/render/RenderTexture.h"
#include "menus/SoundSwitch.h"

namespace {

constexpr Vec2 topLeft{65, 954}, topRight{713, 964};
constexpr Vec2 down{0, -1}, right{1, 0}, left{-1, 0}, nowhere{0, 0};
constexpr int firstButtonTag = 1000;

// With opens at nowhere, a press of the gear only makes it pulse. lockTime is how many seconds the
// gear and the folding buttons ignore taps while they open.
struct Arrangement {
    Vec2 corner, opens;
    float lockTime;
    // Which way from the gear each stands; nowhere is at its own edge of the screen.
    Vec2 previous, next;
};

// In the order of SettingPanel::Layout.
constexpr Arrangement arrangements[] = {
    {topLeft, down, 1, right, nowhere}, {topLeft, right, 2, down, nowhere}, {topRight, down, 1, nowhere, left},
    {topRight, left, 2, nowhere, down}, {topLeft, nowhere, 0, down, right}, {topLeft, nowhere, 0, right, nowhere},
};

Action pressEffect() { return pulse(0.1f, 0.9f, isIphone || isIphone5 ? 1.05f : 1); }

}  // namespace

void SettingPanel::setSettingPanel(bool hasPrevious, bool hasNext, Layout newLayout,
                                   std::vector<Handle<Node>> toLeaveOut) {
    layout = newLayout;
    unshared = std::move(toLeaveOut);

    const Arrangement& places = arrangements[layout];
    // folded + 1 gives the picture's number, so musicButton, which is 1, loads Setting_2_1.png.
    // Scale 0 hides these until the first foldOut; foldIn leaves them at full size, disabled, on
    // the gear's spot.
    for (Button folded : {musicButton, effectsButton, shareButton, spareButton})
        addButton(folded, format("Setting_{}_1.png", folded + 1), places.corner)->setScale(0);
    buttons[musicButton]->setNormalPicture(musicSwitch.picture());
    buttons[effectsButton]->setNormalPicture(effectsSwitch.picture());

    // The gear's size plus a gap of 10. With a gear 80 square in shutWithStepsBeside, next stands
    // at x 65 + 90 = 155 and previous at y 954 - 90 = 864.
    const Vec2 pitch = addButton(gear, "Setting_1_1.png", places.corner)->size() + 10.f;
    const auto beside = [&](Vec2 way, float edge) {
        return way == nowhere ? Vec2{edge, places.corner.y} : places.corner + way * pitch;
    };
    if (hasPrevious) addButton(previousButton, "Setting_previous.png", beside(places.previous, 50));
    if (hasNext) addButton(nextButton, "Setting_next.png", beside(places.next, designSize.x - 50));
}

MenuItem* SettingPanel::addButton(Button which, std::string_view picture, Vec2 place) {
    MenuItem* button = menu->add(create<MenuItem>(picture, picture, [this, which] { ActionOnSettingPanel(which); }));
    button->setPosition(place);
    button->setTag(firstButtonTag + which);
    return buttons[which] = button;
}

// Covers the gear up to spareButton and leaves out previous and next, so step has to shut the
// whole menu as well.
void SettingPanel::enableButtons(bool enabled) {
    for (MenuItem* button : std::span(buttons).first(previousButton))
        if (button) button->enabled = enabled;
}

void SettingPanel::ActionOnSettingPanel(Button which) {
    if (isSharing || (parent() && parent()->childByTag(PopupTag))) return;

    switch (which) {
        case gear: return pressGear();
        case musicButton: return flip(buttons[which], musicSwitch);
        case effectsButton: return flip(buttons[which], effectsSwitch);
        case shareButton: return share();
        case spareButton: return;
        case previousButton: return step(buttons[which], -1);
        case nextButton: return step(buttons[which], 1);
    }
}

void SettingPanel::pressGear() {
    // With a lock of 1 second the gear answers again before spareButton lands at 1 + 0.2 * 4 = 1.8
    // seconds, and this drops a press in between.
    if (buttons[spareButton]->isBusy()) return;  // the last to arrive

    buttons[gear]->run(pulse(0.1f, 0.9f));
    const Arrangement& arrangement = arrangements[layout];
    if (!isOpen && arrangement.opens == nowhere) return;

    TapSound();
    if (isOpen) foldIn();
    else foldOut(arrangement.opens, arrangement.lockTime);
}

void SettingPanel::OpenSettingPanel() {
    if (buttons[gear]) foldOut(down, 1);
}

void SettingPanel::foldOut(Vec2 direction, float lockTime) {
    isOpen = true;
    DisabledPanel();
    restartTimer(lockTime, &SettingPanel::EnabledPanel);

    for (int n = musicButton; n <= spareButton; ++n) {
        // Each button stands its own number times 1.1 of its size from the gear: at 100 high and
        // opening down, 110, 220, 330 and 440 below it.
        const Vec2 place = buttons[gear]->position() + direction * buttons[n]->size() * (1.1f * float(n));
        buttons[n]->setScale(1);
        buttons[n]->stopAllActions();
        buttons[n]->run(backOut(moveTo(1 + 0.2f * float(n), place)));
    }
}

void SettingPanel::foldIn() {
    isOpen = false;
    // An unlock still waiting would enable the buttons while they fold away.
    cancel(&SettingPanel::EnabledPanel);
    for (int n = musicButton; n <= spareButton; ++n) {
        buttons[n]->enabled = false;
        buttons[n]->stopAllActions();
        buttons[n]->run(moveTo(1, buttons[gear]->position()));
    }
}

void SettingPanel::flip(MenuItem* button, const SoundSwitch& which) {
    which.flip();
    button->run(pressEffect());
    button->setNormalPicture(which.picture());
    // Tested after the flip, so switching the effects off makes no tap sound.
    if (which.on || &which == &musicSwitch) TapSound();
}

// The parent is what gets captured, so without one nothing happens. isSharing blocks every button
// for three seconds, and the sheet opens only if the picture was saved.
void SettingPanel::share() {
    if (!parent()) return;

    isSharing = true;
    after(3, &SettingPanel::Share_Manage_Click);
    demoClass::KivPromotion_HideMoreButton();
    isShare = true;
    after(1, &SettingPanel::setIsShare);

    buttons[shareButton]->run(pressEffect());
    TapSound();
    if (saveCapture()) demoClass::Open_Share_Sheet();
}

bool SettingPanel::saveCapture() {
    const auto showControls = [this](bool shown) {
        setVisible(shown);
        for (Node* node : unshared)
            if (node) node->setVisible(shown);
    };
    auto* picture = create<RenderTexture>(designSize);
    director().runningScene()->setScaleY(1);
    // The panel is a child of the node it captures, so it has to hide itself as well as the
    // unshared nodes.
    showControls(false);
    picture->capture(*parent());
    showControls(true);
    director().runningScene()->setScaleY(ScalePixels / 100);
    return picture->saveToFile(files().writablePath("Image_Save.png"), Alpha::drop);
}

// It freezes the owner and moves the level on, unchecked. Going there is the owner's business.
void SettingPanel::step(MenuItem* button, int levels) {
    if (!parent()) return;

    parent()->setUpdating(false);
    parent()->cancelAllTimers();
    button->run(pulse(0.1f, 0.9f));
    stopAllEffects();
    TapSound();
    trace("{}", levels < 0 ? "PREVIOUS" : "NEXT");

    menu->enabled = false;
    DisabledPanel();
    WhichLevel += levels;
    after(0.1f, &SettingPanel::OtherView_redirect);
}

void SettingPanel::Share_Manage_Click() {
    isSharing = false;
    menu->enabled = true;
}

void SettingPanel::setIsShare() {
    demoClass::KivPromotion_ShowMoreButton();
    isShare = false;
}

void SettingPanel::next_method() {
    // There is no next button when setSettingPanel was told hasNext is false.
    if (buttons[nextButton]) buttons[nextButton]->run(forever(pulse(0.3f, 0.9f)));
}

void SettingPanel::OpenLevelScreen() {
    demoClass::KivPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
}
