/*
 * Moves eye pictures towards the finger by an offset from where each eye rested when the look
 * began. `eye_Rotation_Begin` records those places and must come first, as `turnTo` does nothing
 * until `tracking` is set.
 */
#include "story/Gaze.h"

#include "story/StoryPhase.h"

void Gaze::addHisEyes(SkeletonAnimation* man, float reach) {
    add({man, "ball_l", "ball_l", "ball_l.png", reach});
    add({man, "ball_R", "ball_R", "ball_R.png", reach});
}

void Gaze::addHerEyes(SkeletonAnimation* girl, float reach) {
    const bool amber = isSecondArtSet();
    girl->ShowSlot("Eye_Ball_Blue", !amber);
    girl->ShowSlot("Eye_Ball_Red", amber);
    add({girl, "Eye_Ball_Blue", amber ? "Eye_Ball_Red" : "Eye_Ball_Blue", amber ? "p20.png" : "p10.png", reach});
}

void Gaze::eye_Rotation_Begin(Vec2 finger, float start) {
    tracking = true;
    for (Eye& eye : eyes)
        if (const auto* bone = eye.figure->findBone(eye.bone)) eye.rest = bone->worldPosition();
    turnTo(finger, start);
}

void Gaze::eye_Rotation_End() {
    // A strength of 0 brings the offset to zero wherever the finger is. It must run before
    // `tracking` is cleared.
    turnTo({}, 0);
    tracking = false;
}

void Gaze::turnTo(Vec2 finger, float strength) {
    if (!tracking) return;

    for (const Eye& eye : eyes) {
        // A finger 200 to the right with a reach of 0.05 shifts the eye by 10.
        const Vec2 way = eye.figure->fromScreen(finger) - eye.rest;
        eye.figure->EyeRotation_setTexture(eye.picture, eye.slot, way * eye.reach * strength);
    }
}
