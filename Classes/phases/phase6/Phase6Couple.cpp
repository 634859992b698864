#include "phases/phase6/Phase6.h"
#include "story/Actor.h"
#include "story/Looks.h"

namespace {

constexpr const char *hisSigh = "Man Phase4_Sad.mp3", *herSigh = "Girl_Sad.mp3";

// They sulk for two rests and two seconds more.
Mood sulking(const SkeletonAnimation* figure, std::vector<Mood::Cue> cues) {
    return {std::move(cues), true, 2 * figure->GetAnimationDuration("Idle") + 2};
}

}  // namespace

// They sit between the seats and the car's face, which hides all below their chests.
void Phase6::createCouple() {
    boySkeleton = createSkeletonAnimation(car, "man_Phase_4", 0.32f, {452, -292}, 3);
    girlSkeleton = createSkeletonAnimation(car, "girl", 0.47f, {281, -30}, 3);
    HideSlot();

    boy = add(create<Actor>(boySkeleton, Mood::voiced("", {"Idle_Down", "Idle_Left", "Idle_EB", "Idle_EB", "Idle_Right",
                                                           "Idle", "Idle", "Idle_EB"})));
    girl = add(create<Actor>(girlSkeleton, herIdling(-1.5f), 1.8f));
    boy->keepPlaying("Laugh");
    girl->keepPlaying("Laughing");

    gaze.addHerEyes(girlSkeleton, 0.002f);
    gaze.addHisEyes(boySkeleton, 0.005f);
}

void Phase6::HideSlot() {
    tintHisBrows(boySkeleton, {128, 0, 0});
    if (isSecondArtSet()) {
        wearSecondHair(boySkeleton);
        for (const char* ear : {"earHairWild", "earHairWild2"}) boySkeleton->setTexture("earHairWild2.png", ear);
    }
    tousle(boySkeleton);
    for (const char* shoe : {"R shoes", "L shoes"}) boySkeleton->HideSlot(shoe);
    seatHer(girlSkeleton);
}

void Phase6::ShoutAnimation() {
    playEffect("Man Shout.mp3");
    for (Actor* actor : {boy, girl}) actor->show(Mood::voiced("", {"Sad"}));
    boy->idleAfter(2);
    girl->idleAfter(1.8f);
}

void Phase6::HappyAnimation() {
    girl->showOnceUntilIdle(herHappiness());
    boy->show(hisHappiness("Man Phase4_Happy.mp3", "Man Phase4_Happy.mp3"));
}

void Phase6::SadAnimation() {
    boy->show(sulking(boySkeleton,
                      {{"Sad"}, {"Sad_Down"}, {"Sad_EB", hisSigh}, {"Sad_Right"}, {"Sad_Left", hisSigh}, {"Sad_EB"}}));
    girl->show(sulking(girlSkeleton,
                       {{"Sad"}, {"Sad_Down", herSigh}, {"Sad_Eb"}, {"Sad_Left", herSigh}, {"Sad_Right"}, {"Sad_Eb"}}));
}

// One who has only just glanced keeps still, until the tool has been used or put back.
void Phase6::glanceAtPanel() {
    for (Actor* actor : {boy, girl}) {
        actor->stopIdling();
        actor->SpecificAnimation("Idle_Left");
    }
}

// The eyes are turned every frame, since the car zooms under a finger that is still.
void Phase6::Eye_Rotation_Began() {
    gaze.eye_Rotation_Begin(touchPoint);
    every(0, &Phase6::Eye_Rotation_Move);
}

void Phase6::Eye_Rotation_End() {
    cancel(&Phase6::Eye_Rotation_Move);
    gaze.eye_Rotation_End();
    boySkeleton->clearTracks();
}
