#pragma once

#include "shell/Kit.h"
#include "shell/SkeletonAnimation.h"

// The ways in which a character shows one feeling. One is picked at random, so listing it twice makes it likelier.
struct Mood {
    struct Cue {
        const char* animation;
        const char* voice = "";
    };
    std::vector<Cue> cues;
    bool loops = false;
    float linger = 0;           // seconds added to the wait before the next idle step
    float lasts = 0;            // if set, the next idle step comes after this long, whatever the animation's length
    bool ringsOn = false;       // its voice outlasts it, and only its own next showing cuts that off
    const char* rest = "Idle";  // of an idling: what is played between its cues

    // The same voice for each.
    static Mood voiced(const char* voice, std::initializer_list<const char*> animations, bool loops = false);
};

// The young man's moods, which all his rigs can play; the voices differ from level to level.
Mood hisIdling();
Mood hisHappiness(const char* happyVoice, const char* laughVoice);
Mood hisSadness(const char* voice, bool loops);

// Hers. With a linger below 0, each idle step cuts the last one's rest short.
Mood herIdling(float linger);
Mood herHappiness();

// Keeps a character alive: it idles, shows a mood when told to, and goes back to idling. The latest order wins.
class Actor : public Node {
public:
    // After a one-off animation, no other is played for `specificLock` seconds.
    Actor(SkeletonAnimation* figure, Mood idling, float specificLock = 5)
        : figure(figure), idling(std::move(idling)), specificLock(specificLock) {}

    // One idle step, which leads to the next. It starts by itself.
    void playAnimation();
    void show(const Mood& mood);
    // Asked for again before it is idling once more, it does nothing.
    void showOnceUntilIdle(const Mood& mood);
    // One cue after another, until the next order.
    void dwellOn(const Mood& mood);
    bool isDwelling() const { return dwelling; }
    // Over and over, until the next order.
    void keepPlaying(const char* animation);
    // Over and over, until the next idle step, which comes when it would have.
    void keepPlayingUntilIdle(const char* animation) { play({animation}, true); }
    // Cuts off its voice.
    void hush() { stopEffect(voiceId); }

    // A glance or a deed, played once, unless there has just been one. `SpecificChange` lifts that lock.
    void SpecificAnimation(std::string_view name);
    void SpecificChange() { cancel(&Actor::SpecificChange); }

    // From its next idle step on, or at once if told.
    void idleAs(Mood mood, bool now) {
        idling = std::move(mood);
        if (now) playAnimation();
    }
    // Its voices are not heard while this holds.
    void quietWhile(std::function<bool()> condition) { isQuiet = std::move(condition); }
    // Done as each idle step begins.
    void atEachIdleStep(Callback step) { idleStep = std::move(step); }

    // Goes back to idling then, and not before.
    void idleAfter(float seconds) { restartTimer(seconds, &Actor::playAnimation); }
    void stopIdling() { cancel(&Actor::playAnimation); }

private:
    void init() override { playAnimation(); }
    // Gives its length.
    float play(const Mood::Cue& cue, bool loop);

    SkeletonAnimation* figure;
    Mood idling;
    float specificLock;
    bool hasShownOnce = false, dwelling = false;
    SoundId voiceId = 0, ringingId = 0;
    std::function<bool()> isQuiet;
    Callback idleStep;
};
