/*
 * Puts the violinist and the couple on the background and plays their moods. createCast builds the
 * three skeletons, dresses the couple through hideSlot and gives each of the two an actor, which
 * idles until cheer or sulk shows it another mood. The art set decides hair and eyes, so the slots
 * shown and the gaze set up must agree. The violinist has no actor: his playing is a loop that
 * schedules itself again.
 */
#include "phases/phase9/Phase9.h"
#include "story/Actor.h"
#include "story/Looks.h"

namespace {

constexpr float eyeReach = 0.005f;

// Here both of them have the same animations, and keep the same time.
Mood timed(float seconds, const char* voice, std::initializer_list<const char*> animations) {
    // The length given here replaces whatever the voiced mood came with, so moods given the same
    // seconds end together.
    Mood mood = Mood::voiced(voice, animations);
    mood.lasts = seconds;
    return mood;
}

Mood idling() { return timed(6, "", {"Idle_Down", "Idle_Eb", "Idle_Left", "Idle_Right"}); }
Mood sadness(const char* voice) { return timed(2, voice, {"Sad", "Sad_Down", "Sad_Eb", "Sad_Left", "Sad_Right"}); }

Mood happiness(const char* voice, Mood::Cue laugh) {
    Mood mood = timed(2, voice, {"Happy", "Happy_Down", "Happy_Eb", "Happy_Left", "Happy_Right"});
    mood.cues.push_back(laugh);
    return mood;
}

}  // namespace

// The couple's scales make their heads alike in size. They stand behind the table, which hides all below their waists.
void Phase9::createCast() {
    violinistSkeleton = createSkeletonAnimation(background, "Daddy_Stand", 0.44f, {443, 458});
    girlSkeleton = createSkeletonAnimation(background, "girl", 0.48f, {582, 276}, 2);
    // Negating the width mirrors her without changing her size.
    girlSkeleton->setScaleX(-girlSkeleton->scale().x);
    boySkeleton = createSkeletonAnimation(background, "Man_Dress_Up", 0.74f, {280, 232}, 2);
    // Both skeletons must exist by now, as their slots are set here.
    hideSlot();

    violinBoyAnimation();
    girl = add(create<Actor>(girlSkeleton, idling()));
    boy = add(create<Actor>(boySkeleton, idling()));

    hisGaze.add({boySkeleton, "L_Eye_Ball", "L_Eye_Ball", "L_Eye_Ball.png", eyeReach});
    hisGaze.add({boySkeleton, "R_Eye_Ball", "R_Eye_Ball", "R_Eye_Ball.png", eyeReach});
    // In both branches the second name is the eye slot that hideSlot leaves showing for that art
    // set, so the two choices must change together.
    if (isSecondArtSet()) herGaze.add({girlSkeleton, "Eye_Ball_Blue", "Eye_Ball_Red", "p20.png", eyeReach});
    else herGaze.add({girlSkeleton, "Eye_Ball_Blue", "Eye_Ball_Blue", "p10.png", eyeReach});
}

void Phase9::hideSlot() {
    const bool second = isSecondArtSet();
    seatHer(girlSkeleton);
    girlSkeleton->HideSlotSubStr("flower-");
    girlSkeleton->ShowSlot("Hair_1_Back", !second);
    girlSkeleton->ShowSlot("Eye_Ball_Blue", !second);
    girlSkeleton->ShowSlot("Eye_Ball_Red", second);

    // Whole families are hidden first and the worn pieces shown after; the other way round, the
    // worn ones would be hidden again.
    for (const char* family : {"Jacket_", "Shirt_", "Tie_", "Pent_", "Shoes_", "Beard_", "Mu6_"})
        boySkeleton->HideSlotSubStr(family);
    for (const char* garment : {"Jacket_1", "Shirt_1", "Tie_4"}) boySkeleton->ShowSlot(garment);
    for (const char* hair : {"Hair_1", "Beard_1", "Mu6_2"}) boySkeleton->ShowSlot(hair, second);
    if (!second) return;

    boySkeleton->HideSlot("Hair_2");
    for (const char* brow : {"1 to 10 L eyebrow", "11 to 20 R eyebrow"}) boySkeleton->SetSlotColor(brow, {0, 0, 0});
}

// He plays one of two passages, beginning it with a blink.
void Phase9::violinBoyAnimation() {
    const int passage = randomInt(1, 2);
    violinistSkeleton->setAnimation(1, format("Idle_{}_EB", passage), false);
    violinistSkeleton->addAnimation(1, format("Idle_{}", passage), true);
    // The second animation loops without end, so it is this call that brings the next passage,
    // which may be the same one again.
    after(passage == 1 ? 5 : 6, &Phase9::violinBoyAnimation);
}

void Phase9::cheer() {
    girl->show(happiness("Girl_Happy.mp3", {"Laughing", "Girl_Laughing.mp3"}));
    boy->show(happiness("Man DressUp_Happy.mp3", {"laugh", "Man DressUp_Laugh.mp3"}));
}

void Phase9::sulk() {
    girl->show(sadness("Girl_Sad.mp3"));
    boy->show(sadness("Man DressUp_Sad.mp3"));
}
