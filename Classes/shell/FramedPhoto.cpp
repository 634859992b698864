/*
 * Shows a framed picture of some nodes, writes it to a file and then sends it away. Control runs
 * along timers: the photo stands for 2 seconds, FrameAction tilts it and brings the close button,
 * and FrameGoingProcess flies it off after 1.5 more or sooner if the button is pressed. A second
 * later the file goes to the gallery and the callback is made. The sprites are made once and wait
 * off screen between photos.
 */
#include "shell/FramedPhoto.h"

#include "engine/platform/Files.h"
#include "engine/render/RenderTexture.h"
#include "shell/Kit.h"

constexpr Vec2 closeButtonPlace{560.7f, 882.39f};
constexpr float tiltedScale = 0.7f, goneX = designSize.x + 900;

void FramedPhoto::init() {
    photoBackdrop = createSprite(this, look.backdrop, offScreen);
    photoFrame = createSprite(this, look.frame, offScreen);
    // As a child of the frame the picture tilts and flies with it and is captured with it; -1 puts
    // it behind the frame's border.
    photoPicture = createSprite(photoFrame, "", middleOf(photoFrame), -1);
    photoPicture->setScale(look.pictureScale);
    photoClose = createSprite(this, "Common_Close.png", offScreen);
}

void FramedPhoto::FrameProcess(const std::vector<Node*>& subjects, Callback gone) {
    // The back key stays locked until DelayMsg, and photoShown stands until FrameGone.
    photoShown = canClose = isKeybackTR = true;
    whenGone = std::move(gone);
    playEffect("camera click.mp3");

    auto* picture = create<RenderTexture>(designSize);
    for (Node* subject : subjects) picture->capture(*subject);
    photoPicture->setTexture(picture->texture());
    // The window is measured from the bottom and the texture's frame from the top. Were the design
    // 1000 tall, a window at y 200 and 300 high would have its top at 500, and so start 500 down.
    if (const Rect& shown = look.window; !shown.isEmpty())
        photoPicture->setFrame({picture->texture(), {shown.x, designSize.y - shown.top(), shown.width, shown.height}});

    photoBackdrop->setPosition(screenCentre);
    photoFrame->setPosition(screenCentre);
    // The frame is captured as it stands, so this comes after it is centred and before FrameAction
    // shrinks and tilts it.
    save();
    after(2, &FramedPhoto::FrameAction);
}

// A file that cannot be written is logged, and the child sees the photo all the same.
void FramedPhoto::save() {
    auto* framed = create<RenderTexture>(designSize);
    framed->capture(*photoFrame);
    saved = framed->saveToFile(files().writablePath(photoFile), Alpha::drop);
}

void FramedPhoto::FrameAction() {
    photoClose->run(sequence(wait(0.6f), place(closeButtonPlace)));
    photoFrame->run(
        sequence(together(scaleTo(0.3f, tiltedScale), rotateTo(0.3f, -10)), pulse(0.2f, 0.75f, tiltedScale)));
    after(1.5f, &FramedPhoto::FrameGoingProcess);
}

void FramedPhoto::pressClose(Vec2 point) {
    if (!canClose || !photoClose->contains(point)) return;

    // One press is enough: the flag turns away further ones while the button pulses.
    canClose = false;
    photoClose->run(pulse(0.3f, 1.05f));
    TapSound();
    restartTimer(0.6f, &FramedPhoto::FrameGoingProcess);
}

void FramedPhoto::FrameGoingProcess() {
    canClose = false;
    run(SoundAction("Tool Entry & Exit 4.mp3", 0.7f));
    photoBackdrop->setPosition(offScreen);
    // The last two steps take no time and happen out of sight; they leave the frame upright and at
    // full size for the next photo.
    photoFrame->run(sequence(backIn(moveTo(0.5f, {goneX, screenCentre.y})), scaleTo(0, 1), rotateTo(0, 0)));
    photoClose->run(backIn(moveTo(0.5f, {goneX, closeButtonPlace.y})));
    after(1, &FramedPhoto::DelayMsg);
    after(1, &FramedPhoto::FrameGone);
}

void FramedPhoto::DelayMsg() {
    isKeybackTR = false;
    if (saved) demoClass::saveToGallry(photoFile);
}

void FramedPhoto::FrameGone() {
    photoShown = false;
    // The member is emptied before the call, so a callback that starts another photo can leave a
    // new callback here without losing it.
    if (whenGone) std::exchange(whenGone, {})();
}
