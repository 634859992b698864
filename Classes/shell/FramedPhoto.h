#pragma once

#include "shell/Basics.h"

// Where every photo is kept, in the writable folder. Each one replaces the last.
constexpr const char* photoFile = "Image_Save.png";

// A photo of the child's work: it fills the screen in its frame, tilts back to be admired, and flies away.
// It stands at its layer's origin and takes no touch itself: its layer offers it each one first.
class FramedPhoto : public Node {
public:
    struct Look {
        const char* backdrop = "Complete_PopupBg.png";  // or "" for none
        float pictureScale = 1;
        const char* frame = "frame.png";
        Rect window;  // the part of the screen that the photo shows, in design points; empty for all of it
    };

    explicit FramedPhoto(const Look& look) : look(look) {}

    // Draws the subjects in order, each by its own transform only, frames the picture, saves it and shows it. The
    // callback comes when it has gone.
    void FrameProcess(const std::vector<Node*>& subjects, Callback whenGone = {});

    // Sends the frame away early if the point is on its close button.
    void pressClose(Vec2 point);
    // From the click until the frame has gone. The layer ignores other touches meanwhile.
    bool isShown() const { return photoShown; }

private:
    void init() override;
    void save();
    void FrameAction();
    void FrameGoingProcess();
    // Hands the file to the gallery, unless this photo could not be written over the last one.
    void DelayMsg();
    void FrameGone();

    const Look look;
    Sprite *photoBackdrop = nullptr, *photoFrame = nullptr, *photoPicture = nullptr, *photoClose = nullptr;
    bool photoShown = false, canClose = false, saved = false;
    Callback whenGone;
};
