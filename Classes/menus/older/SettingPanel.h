#pragma once

#include "shell/Kit.h"

struct SoundSwitch;

// A corner button that folds out the sound switches and a share button. No screen has one.
class SettingPanel : public Layer {
public:
    enum Layout { leftDown, leftAcross, rightDown, rightAcross, shutWithStepsBeside, shut };

    static Scene* scene() { return createScene<SettingPanel>(); }

    // Called once, to build it. The owner names the nodes that a shared picture should leave out.
    void setSettingPanel(bool hasPrevious, bool hasNext, Layout layout, std::vector<Handle<Node>> unshared = {});

    void OpenSettingPanel();
    void EnabledPanel() { enableButtons(true); }
    void DisabledPanel() { enableButtons(false); }
    void ShowSettingPanel() { menu->setVisible(true); }
    void HideSettingPanel() { menu->setVisible(false); }

    // Sets the next button pulsing.
    void next_method();
    static void OpenLevelScreen();

    // The share button answers again.
    void Share_Manage_Click();
    void setIsShare();
    // What follows a step and going to a level are left to the owner.
    void OtherView_redirect() {}
    void go_level() {}

private:
    enum Button { gear, musicButton, effectsButton, shareButton, spareButton, previousButton, nextButton };

    void init() override { menu = add(create<Menu>()); }
    MenuItem* addButton(Button which, std::string_view picture, Vec2 place);
    void enableButtons(bool enabled);
    void ActionOnSettingPanel(Button which);

    void pressGear();
    void foldOut(Vec2 direction, float lockTime);
    void foldIn();
    void flip(MenuItem* button, const SoundSwitch& which);
    void share();
    bool saveCapture();
    void step(MenuItem* button, int levels);

    Layout layout = leftDown;
    Menu* menu = nullptr;
    std::array<MenuItem*, nextButton + 1> buttons{};
    std::vector<Handle<Node>> unshared;
    bool isOpen = false, isSharing = false;
};
