#pragma once

#include "minigames/TimedGameLayer.h"
#include "shell/SkeletonAnimation.h"

class TopPanel;

using Playlist = std::vector<std::string_view>;

// Who stands where, and what they do when left alone.
struct Role {
    std::string_view rig;
    Vec2 position;
    int drop = 0;  // how many times I5_Height lower they stand
    int z;
    float scale = 1;
    std::string_view opening;
    Playlist idleList = {};
};

struct TimedGameValues {
    int view, level;  // CurrentView and WhichLevel
    std::string_view background, voice;
    float timeLimit = 70;
    int homeZ = 10, panelZ = 5, signZ = 5;
    float meterLift = 3;
    Vec2 exclamation;
    std::array<Vec2, 3> questionMarks;
    std::string_view look;
    bool cycleResetsWatcher = true;
    Role watcher, girl, boy;
};

// Holding the boy or the girl fills the love meter, and letting go drains it. Every twelve seconds the watcher grows
// suspicious and then looks round. The game ends with a full meter, a full clock, or the couple caught in the act.
class TimedGame : public TimedGameLayer {
public:
    void init() override;

protected:
    explicit TimedGame(const TimedGameValues& values) : values(values) {}

    // What stands behind the three actors, and what is added after them.
    virtual void createScenery() {}
    virtual void createProps() = 0;

    virtual void showActing() = 0;
    virtual void showWaiting() = 0;
    virtual void showCaught() = 0;
    virtual void tidyForPopup() = 0;

    // Runs every frame, and keeps each actor's queue from running dry.
    virtual void RandomAnimation();

    SkeletonAnimation* createActor(const Role& role);
    static void keepQueued(Skeleton* actor, const Playlist& playlist);
    static void queueCrying(Skeleton* actor, int times);
    // The actor's list starts again on the next frame.
    static void interrupt(Skeleton* actor) { actor->clearTrack(mainTrack); }
    void removeQuestionMarks();

    static constexpr int mainTrack = 1;

    const TimedGameValues& values;
    Sprite* background = nullptr;
    SkeletonAnimation *watcher = nullptr, *girl = nullptr, *boy = nullptr;
    bool isActing = false;

private:
    void createTopPanel();

    void update(float /*seconds*/) override { RandomAnimation(); }
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onKeyReleased(Key key) override;

    void GenerateExclametry();
    void LookCheck();
    void EndLookCycle();
    void catchCouple();
    void GenerateQuestionMark();
    Sprite* createSign(std::string_view file, Vec2 top, int tag);
    void removeSign(int tag);

    void OnClockEnd();
    void OnMeterFull();
    void TimeOut() { showResult("Time is Up!"); }
    void LevelCompleted() { showResult("Love is in the air!"); }
    void LevelFailed() { showResult("You have been caught!"); }
    void showResult(std::string_view message);
    void endPlay();
    bool isGameOver() const { return tag() == GameOverTag; }

    TopPanel* topPanel = nullptr;
};
