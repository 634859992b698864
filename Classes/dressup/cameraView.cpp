/*
 * Plays the photo booth once init has built it. A touch goes to the photo popup while that has any
 * size, and otherwise to the back button, the thumbnails and the three turning buttons, in that
 * order. Thumbnails change the backdrop or switch a shower, and the camera button captures the
 * layer and opens the popup. Meanwhile update keeps the girl posing. Running actions double as
 * clocks here: a node counts as busy until its action ends.
 */
#include "dressup/cameraView.h"

#include "engine/platform/Files.h"
#include "engine/render/RenderTexture.h"
#include "shell/FramedPhoto.h"

// Panels, buttons and thumbnails share this time, so when cameraButton comes to rest the whole
// fold is over.
constexpr float foldTime = 0.4f;

// Springs up to that height, stays to be read, and drops out of sight.
static Action popUp(float y) {
    return sequence(elasticOut(moveTo(1, {screenCentre.x, y}), 0.5f), wait(2),
                    elasticOut(moveTo(0.5f, {screenCentre.x, -190}), 0.5f));
}

void cameraView::ShowFirstLabel() {
    // Chained behind the 3.5 seconds of popUp (1 rising, 2 waiting, 0.5 dropping), so the text
    // changes while the board is out of sight.
    captionBoard->run(sequence(popUp(140), [this] { ShowSecondLabel(); }));
}

void cameraView::ShowSecondLabel() {
    captionLabel->setText("Eva : thanks Sam, it was a pleasure meeting you.");
    captionBoard->run(popUp(100));
}

void cameraView::update(float) {
    demoClass::KivPromotion_HideMoreButton();
    if (!girlSkeleton->isBusy()) char_Random_Anim();
}

void cameraView::char_Random_Anim() {
    const char* pose = pick({"Happy", "Happy_EB"});
    girlSkeleton->setAnimation(track, pose, false);

    float length = girlSkeleton->GetAnimationDuration(pose);
    for (const char* rest : {"Idle", "Idle_EB"}) {
        girlSkeleton->addAnimation(track, rest, false);
        length += girlSkeleton->GetAnimationDuration(rest);
    }
    // This wait does nothing but keep her busy. With a pose of 1 second and two rests of 2 it
    // lasts 5, and then update finds her free and picks anew.
    girlSkeleton->run(wait(length));
}

void cameraView::BoyAnimation(SkeletonAnimation* boySkeleton) {
    struct Pose {
        const char *first, *then, *voice = "";
    };
    static constexpr Pose poses[] = {
        {"Happy_EB", "Idle_EB"},   {"Happy", "Idle"},         {"Idle_EB", "Idle"},  {"Idle_Smile_EB", "Idle"},
        {"Idle_Smile", "Idle_EB"}, {"Idle", "Idle_EB"},       {"Laugh_EB", "Idle"}, {"Laugh", "Idle_EB", "laugh.mp3"},
        {"Left", "Idle"},          {"Lookaround", "Idle_EB"}, {"Random", "Idle"},   {"Right", "Idle"}};
    if (!boySkeleton) return;

    const Pose pose = pick(poses);
    playEffect(pose.voice);
    boySkeleton->setAnimation(track, pose.first, false);
    boySkeleton->addAnimation(track, pose.then, false);
    const float length = boySkeleton->GetAnimationDuration(pose.first) + boySkeleton->GetAnimationDuration(pose.then);
    if (length <= 0) return;  // a rig without these poses would start again every frame
    // The next round is a timer of this layer that holds the bare pointer, so the rig must live as
    // long as the timer does. A second call for the same rig would start a second chain beside the
    // first.
    boySkeleton->after(length, [=, this] { BoyAnimation(boySkeleton); });
}

void cameraView::appreciation() {
    // Reads the old flag and raises it in one step. Praise asked for while the flag is up is
    // dropped, not queued: after a tap at 0 seconds, one at 1 gets no voice and one at 3 does.
    if (std::exchange(voiceBusy, true)) return;

    after(2.5f, &cameraView::funSoundON);
    playEffect(pick({"favourite one.mp3", "lovely.mp3", "marvelous.mp3", "nice.mp3", "superb.mp3", "too good.mp3",
                     "very good.mp3", "wonderful.mp3", "wow.mp3"}));
}

void cameraView::onTouchesBegan(const Touch& touch) {
    if (isTouch()) return;

    // Any scale but 0 counts, so a photo that is still growing already takes the touches.
    // pressPreview drops them until it is open, and nothing behind it reacts.
    if (photoPopup->scale().x != 0) pressPreview(touch.at);
    else if (backButton->contains(touch.at)) goHome();
    else if (!pressThumbnail(touch.at)) pressButton(touch.at);
}

void cameraView::onKeyReleased(Key key) {
    if (key != Key::back) return;

    if (isPreviewOpen()) photoPopup->setScale(0);
    else LevelRedirect();
}

// A thumbnail answers at its place even while its panel is folded, so the scene can be changed in full view.
bool cameraView::pressThumbnail(Vec2 finger) {
    for (int i = 0; i < backdropCount; ++i) {
        if (!galleryThumbs[i]->contains(finger)) continue;
        TapSound();
        answerThumbnail(galleryThumbs[i]);
        // The loop index becomes the Backdrop, so the thumbnails must stand in the order of the
        // enum.
        chooseBackdrop(Backdrop(i));
        return true;
    }
    for (int i = 0; i < std::ssize(themes); ++i) {
        if (!themes[i].thumb->contains(finger)) continue;
        playEffect(format("Sparkle {}.mp3", randomInt(1, 4)));
        answerThumbnail(themes[i].thumb);
        generateParticle(i);
        return true;
    }
    return false;
}

void cameraView::answerThumbnail(Sprite* thumb) {
    appreciation();
    ScaleInOutEffectOnce(thumb);
    HoldTouchOff(0.4f, thumbnailHold);
}

void cameraView::chooseBackdrop(Backdrop backdrop) {
    // The pictures count from 1: orchard, which is 0, shows camera_bg1.png, and night, which is 2,
    // shows camera_bg3.png.
    background->setPicture(format("camera_bg{}.png", backdrop + 1));
    for (Sprite* glitter : glitters) glitter->setVisible(backdrop == orchard);
    for (Sprite* star : stars) star->setVisible(backdrop == night);

    if (backdrop == orchard) treeParticle->restart();
    else treeParticle->stop();
}

// Switches the theme on if it is off, and off if it is on.
void cameraView::generateParticle(int themeIndex) {
    // A reference, because the new isOn has to be there for the next tap.
    Theme& theme = themes[themeIndex];
    theme.isOn = !theme.isOn;
    const char* picture = theme.isOn ? "camera_particleThumbselected%d.png" : "camera_particleThumb%d.png";
    theme.thumb->setPicture(getFormatedString(picture, themeIndex + 1));

    for (Particles* emitter : theme.emitters) {
        if (theme.isOn) emitter->restart();
        else emitter->stop();
    }
}

// The three buttons turn together, so while the camera's moves, none of them answers.
void cameraView::pressButton(Vec2 finger) {
    if (cameraButton->isBusy()) return;

    if (cameraButton->contains(finger)) take_Photo();
    else if (galleryButton->contains(finger) || particleButton->contains(finger)) btnTapAction();
}

void cameraView::btnTapAction() {
    TapSound();
    panelsFolded = !panelsFolded;

    for (Node* panel : {galleryPanel, particlePanel}) panel->run(scaleTo(foldTime, {panelsFolded ? 0.f : 1.f, 1}));
    // A whole turn in either direction leaves them upright, so folding again and again adds no
    // tilt.
    for (Node* button : {galleryButton, particleButton, cameraButton})
        button->run(rotateBy(foldTime, panelsFolded ? 360 : -360));
    for (Sprite* thumb : galleryThumbs) thumb->run(rotateBy(foldTime, 360));
    for (const Theme& theme : themes) theme.thumb->run(rotateBy(foldTime, 360));
}

void cameraView::take_Photo() {
    playEffect("camera click.mp3");
    ScaleInOutEffectOnce(cameraButton);

    const std::array<Node*, 7> controls{cameraButton,  particleButton, galleryButton, galleryPanel,
                                        particlePanel, backButton,     captionBoard};
    auto* picture = create<RenderTexture>(designSize);
    // The popup needs no hiding, since the camera button is reached only while its scale is 0.
    // Showing them again is unconditional, so a control that has to stay hidden must not join this
    // list.
    for (Node* control : controls) control->setVisible(false);
    picture->capture(*this);
    for (Node* control : controls) control->setVisible(true);

    // A file that cannot be written is logged, and the child sees the photo all the same.
    const std::string path = files().writablePath(photoFile);
    if (picture->saveToFile(path, Alpha::drop)) photoPreview->setPicture(path);
    else photoPreview->setTexture(picture->texture());
    photoPopup->run(sequence(wait(0.2f), backOut(scaleTo(0.5f, 1))));
}

void cameraView::pressPreview(Vec2 finger) {
    if (!isPreviewOpen()) return;

    if (photoCloseButton->contains(finger)) {
        TapSound();
        ScaleInOutEffectOnce(photoCloseButton);
        // Scale 0 is what closed means: onTouchesBegan goes by it and gives the next touch to the
        // booth again.
        photoPopup->setScale(0);
    } else if (photoSaveButton->contains(finger)) {
        TapSound();
        ScaleInOutEffectOnce(photoSaveButton);
        demoClass::saveToGallry(photoFile);
    }
}

void cameraView::goHome() {
    TapSound();
    ScaleInOutEffectOnce(backButton);
    // Without this hold, another tap in the 0.3 seconds before goTo would start the leaving a
    // second time.
    DisableTouch(leaving);
    after(0.3f, [] { goTo("LoadingScene", Fade::round, 1); });
}

void cameraView::LevelRedirect() {
    stopAllEffects();
    goTo("LevelScreenNew", Fade::round, 1);
}
