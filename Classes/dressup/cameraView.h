#pragma once

#include "shell/Kit.h"
#include "shell/SkeletonAnimation.h"
#include "shell/TouchLockLayer.h"

// The photo booth: the couple pose before a backdrop, under showers that the child switches on and off.
// cameraViewLayout.cpp builds it, and cameraView.cpp plays it.
class cameraView : public TouchLockLayer {
public:
    // Poses for a groom who is a rig. Ours is a still picture, so nothing starts them.
    void BoyAnimation(SkeletonAnimation* boySkeleton);

private:
    // Its hold on the gate while it comes in, and the pieces that hold its own lock: a thumbnail for a moment, and
    // leaving by the back button for good, which stops every touch, even the rest of the one that pressed it.
    static constexpr std::string_view entering = "entry", thumbnailHold = "thumbnail", leaving = "leaving";

    enum Backdrop { orchard, beach, night, backdropCount };
    struct Theme {
        Sprite* thumb = nullptr;
        std::vector<Particles*> emitters;
        bool isOn = false;
    };
    static constexpr int track = 1;

    void init() override;
    // The last step of building the booth: all its outfit and looks are in place by then.
    void InitMaintain() {}
    void createScenery();
    void createCouple();
    void createPanels();
    void createShowers();
    void createPreview();
    void createCaption();

    void ShowFirstLabel();
    void ShowSecondLabel();
    void update(float seconds) override;
    void char_Random_Anim();
    void appreciation();
    void funSoundON() { voiceBusy = false; }

    void onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;
    bool pressThumbnail(Vec2 finger);
    void pressButton(Vec2 finger);
    void pressPreview(Vec2 finger);
    void answerThumbnail(Sprite* thumb);
    void chooseBackdrop(Backdrop backdrop);
    void generateParticle(int themeIndex);
    void btnTapAction();
    void take_Photo();
    bool isPreviewOpen() const { return photoPopup->scale().x >= 0.5f && !photoPopup->isBusy(); }
    void goHome();
    void LevelRedirect();

    Sprite* background = nullptr;
    std::vector<Sprite*> glitters, stars;
    Particles* treeParticle = nullptr;
    SkeletonAnimation* girlSkeleton = nullptr;

    Layer *galleryPanel = nullptr, *particlePanel = nullptr;
    std::array<Sprite*, backdropCount> galleryThumbs{};
    std::array<Theme, 6> themes;
    Sprite *galleryButton = nullptr, *particleButton = nullptr, *cameraButton = nullptr, *backButton = nullptr;
    bool panelsFolded = false, voiceBusy = true;

    Layer* photoPopup = nullptr;
    Sprite *photoPreview = nullptr, *photoCloseButton = nullptr, *photoSaveButton = nullptr;
    Sprite* captionBoard = nullptr;
    Label* captionLabel = nullptr;
};
