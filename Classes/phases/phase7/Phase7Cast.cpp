#include "phases/phase7/Phase7.h"

#include "story/Actor.h"
#include "story/Looks.h"

namespace {

constexpr float stepTime = 6;

// One step in three is voiced.
Mood everyThirdVoiced(const char* voice, std::initializer_list<const char*> animations, const char* rest) {
    Mood mood;
    for (const char* animation : animations)
        mood.cues.insert(mood.cues.end(), {{animation, voice}, {animation}, {animation}});
    mood.rest = rest;
    mood.lasts = stepTime;
    return mood;
}

Mood hisTiredness() { return everyThirdVoiced("Man 1 to 10_Nervous.mp3", {"Nervous_EB"}, "Nervous"); }

Mood hisRest() {
    Mood mood = Mood::voiced("", {"Idle_Down", "Idle_EB", "Idle_Left", "Idle_Right"});
    mood.lasts = stepTime;
    return mood;
}

Mood hisCheer() {
    Mood mood = Mood::voiced("Man 1 to 10_Happy.mp3", {"Happy", "Happy_Down", "Happy_EB", "Happy_Left", "Happy_Right"});
    mood.cues.push_back({"Laugh", "Man 1 to 10_Laugh.mp3"});
    mood.lasts = 2;
    return mood;
}

// While he is tired she is quiet, and any pose will do.
Mood herWaiting() {
    Mood mood = Mood::voiced("", {"Happy", "Happy_Down", "Happy_Eb", "Happy_Left", "Happy_Right", "Idle", "Idle_Down",
                                  "Idle_Eb", "Idle_Left", "Idle_Right"});
    mood.lasts = stepTime;
    return mood;
}

Mood herJoy() {
    return everyThirdVoiced("Girl_Happy.mp3", {"Happy", "Happy_Down", "Happy_Eb", "Happy_Left", "Happy_Right"}, "Idle");
}

}  // namespace

// He stands outside the picture, close up, until play starts; she sits in the car.
void Phase7::createCast() {
    girlSkeleton = createSkeletonAnimation(car, "girl", 0.35f, {104.5f, -53}, -2);
    girlSkeleton->setScaleX(-girlSkeleton->scale().x);
    boySkeleton = createSkeletonAnimation(background, "man_Phase_1_to_10", 1.7f, {1444, -863});
    boySkeleton->PrintAllSlots();
    hideSlot();

    hisGaze.addHisEyes(boySkeleton, 0.05f);
    herGaze.addHerEyes(girlSkeleton, 0.002f);
}

// In his everyday clothes, with his hair combed and no beard.
void Phase7::hideSlot() {
    seatHer(girlSkeleton);
    girlSkeleton->HideSlotSubStr("flower-");
    if (isSecondArtSet()) girlSkeleton->HideSlot("Hair_1_Back");

    tousle(boySkeleton);
    boySkeleton->HideSlotSubStr("massy_hair");
    boySkeleton->HideSlot("bundi");
    boySkeleton->ShowSlot("1");
    boySkeleton->ShowSlot("1 to 10 hair_df", !isSecondArtSet());
    boySkeleton->ShowSlot("11 to 20 hair_df", isSecondArtSet());
    if (isSecondArtSet()) wearSecondHair(boySkeleton);
    tintHisBrows(boySkeleton, {100, 200, 0});
}

// She takes her hands from her lap, and then waits. Her pose is not set back to rest, which would show her legs again.
void Phase7::startGirl() {
    constexpr const char *down = "Ring_Box_Hand_Down_Step", *up = "Ring_Box_Hand_Up_Step";
    girlSkeleton->run(sequence(
        wait(0.4f), [this] { girlSkeleton->setAnimation(1, down, false); },
        wait(girlSkeleton->GetAnimationDuration(down)), AddAnimation(girlSkeleton, up, false),
        wait(girlSkeleton->GetAnimationDuration(up)),
        [this] { girl = add(create<Actor>(girlSkeleton, boyTired ? herWaiting() : herJoy())); }));
}

// His sighs are not heard over a popup.
void Phase7::startBoy() {
    boy = add(create<Actor>(boySkeleton, boyTired ? hisTiredness() : hisRest()));
    boy->quietWhile([this] { return childByTag(PopupTag) != nullptr; });
}

void Phase7::boyAnimation() {
    if (boy) boy->idleAs(boyTired ? hisTiredness() : hisRest(), true);
    if (girl) girl->idleAs(boyTired ? herWaiting() : herJoy(), false);
}

void Phase7::boyHappy() {
    if (boy) boy->show(hisCheer());
}

void Phase7::playBoyAnimation(const char* name) {
    if (boy) boy->show(Mood::voiced("", {name}));
}

// Not while the scene zooms, for the eyes would be measured in a moving picture.
void Phase7::followFinger(Vec2 finger) {
    lastFinger = finger;
    if (background->isBusy()) return;

    eyesMoving = true;
    for (Gaze* gaze : {&hisGaze, &herGaze}) gaze->eye_Rotation_Move(finger);
}

// The scene zooms under a finger that stands still, so the eyes are turned every frame.
void Phase7::update(float) {
    if (eyesMoving) followFinger(lastFinger);
}
