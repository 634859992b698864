/*
 * Drives a character's skeleton from a single timer. Each idle step plays a random cue, queues the
 * resting animation behind it and sets the timer for the next step. An order such as `show`
 * replaces the animation and restarts that timer with its own length, so idling comes back by
 * itself; `keepPlaying` cancels the timer instead. `play` stops the previous voice before it
 * starts a new one, and the free functions at the top build the lists of cues.
 */
#include "story/Actor.h"

constexpr int track = 1, restsBetweenIdleSteps = 2;

Mood Mood::voiced(const char* voice, std::initializer_list<const char*> animations, bool loops) {
    Mood mood{{}, loops};
    for (const char* animation : animations) mood.cues.push_back({animation, voice});
    return mood;
}

Mood hisIdling() { return Mood::voiced("", {"Idle_Down", "Idle_Left", "Idle_EB", "Idle_EB", "Idle_Right"}); }

Mood hisHappiness(const char* happyVoice, const char* laughVoice) {
    Mood mood = Mood::voiced(happyVoice, {"Happy", "Happy_Down", "Happy_EB", "Happy_Left", "Happy_EB", "Happy_Right"});
    // Four laughs beside six happy cues: a random pick laughs 4 times in 10.
    mood.cues.insert(mood.cues.end(), 4, {"Laugh", laughVoice});
    return mood;
}

Mood hisSadness(const char* voice, bool loops) {
    return Mood::voiced(voice, {"Sad", "Sad_Down", "Sad_EB", "Sad_Right", "Sad_Left", "Sad_EB"}, loops);
}

Mood herIdling(float linger) {
    Mood mood =
        Mood::voiced("", {"Idle_Down", "Idle_Left", "Idle", "Idle_Eb", "Idle_Right", "Idle_Eb", "Idle_Eb", "Idle"});
    mood.linger = linger;
    return mood;
}

Mood herHappiness() {
    Mood mood =
        Mood::voiced("Girl_Happy.mp3", {"Happy", "Happy_Down", "Happy_Eb", "Happy_Left", "Happy_Eb", "Happy_Right"});
    mood.cues.insert(mood.cues.end(), 3, {"Laughing", "Girl_Laughing.mp3"});
    return mood;
}

void Actor::playAnimation() {
    if (idleStep) idleStep();
    hasShownOnce = false;
    const float length = play(pick(idling.cues), false);
    if (idling.lasts > 0) {
        figure->addAnimation(track, idling.rest, true);
        // The rest loops here, so it fills whatever time `lasts` leaves after the cue.
        return idleAfter(idling.lasts);
    }
    for (int i = 0; i < restsBetweenIdleSteps; ++i) figure->addAnimation(track, idling.rest, false);
    // A cue of 2 s with a rest of 1 s gives 2 + 2 * 1 = 4 s; a linger of -0.5 makes it 3.5 s,
    // which cuts into the second rest.
    idleAfter(length + restsBetweenIdleSteps * figure->GetAnimationDuration(idling.rest) + idling.linger);
}

void Actor::show(const Mood& mood) {
    if (mood.ringsOn) stopEffect(ringingId);
    const float length = play(pick(mood.cues), mood.loops);
    // With the id moved out of `voiceId`, the `hush` in a later `play` has nothing of this voice
    // to stop.
    if (mood.ringsOn) ringingId = std::exchange(voiceId, 0);
    idleAfter(mood.lasts > 0 ? mood.lasts : length + mood.linger);
}

void Actor::showOnceUntilIdle(const Mood& mood) {
    if (!std::exchange(hasShownOnce, true)) show(mood);
}

// The next cue waits on the idling's timer, so any order that takes that over ends the dwelling.
void Actor::dwellOn(const Mood& mood) {
    restartTimer(play(pick(mood.cues), false), &Actor::playAnimation, [this, mood] { dwellOn(mood); });
    dwelling = true;
}

void Actor::keepPlaying(const char* animation) {
    stopIdling();
    play({animation}, true);
}

void Actor::SpecificAnimation(std::string_view name) {
    // The pending timer is itself the lock, so no separate flag is kept.
    if (isPending(&Actor::SpecificChange)) return;

    after(specificLock, &Actor::SpecificChange);
    figure->setAnimation(track, name, false);
    idleAfter(figure->GetAnimationDuration(name));
}

float Actor::play(const Mood::Cue& cue, bool loop) {
    // Cleared for every order that comes through here; `dwellOn` therefore sets it again after its
    // call.
    dwelling = false;
    hush();
    voiceId = isQuiet && isQuiet() ? 0 : playEffect(cue.voice);
    figure->setAnimation(track, cue.animation, loop);
    return figure->GetAnimationDuration(cue.animation);
}
