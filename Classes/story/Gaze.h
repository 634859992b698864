#pragma once

#include "shell/Kit.h"
#include "shell/SkeletonAnimation.h"

// Eyes that follow the finger. Its points are on the screen (`Touch::onScreen`), so a zoom does not make them squint.
class Gaze {
public:
    struct Eye {
        SkeletonAnimation* figure;
        const char *bone, *slot, *picture;
        float reach;  // how much of the way to the finger it moves
        Vec2 rest = {};
    };

    void add(const Eye& eye) { eyes.push_back(eye); }
    // The young man's two, in any of his rigs.
    void addHisEyes(SkeletonAnimation* man, float reach);
    // The girl's, which are one picture in the colour of the art set.
    void addHerEyes(SkeletonAnimation* girl, float reach);

    // Notes where the eyes are in the present pose, and turns them, if need be further than they will follow.
    void eye_Rotation_Begin(Vec2 finger, float start = 1);
    // Does nothing unless a look has begun.
    void eye_Rotation_Move(Vec2 finger) { turnTo(finger, 1); }
    void eye_Rotation_End();

private:
    void turnTo(Vec2 finger, float strength);

    std::vector<Eye> eyes;
    bool tracking = false;
};
