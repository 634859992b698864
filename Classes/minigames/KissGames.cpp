/*
 * Runs the two kissing rounds, where a touch swaps the girl and boy for one rig of the couple and
 * loops a sound, and a release or a catch swaps them back. TimedGame calls the show methods; the
 * tables and overrides here hold what differs between park and theatre. The base class keeps a
 * table by reference, so each must outlive its game.
 */
#include "minigames/KissGames.h"

// showCouple touches the girl and boy too, so they must exist by now; TimedGame::init creates them
// before it calls createProps.
void KissGame::createCouple(const Role& role) {
    couple = createActor(role);
    showCouple(false);
}

void KissGame::showCouple(bool kissing) {
    couple->setVisible(kissing);
    girl->setVisible(!kissing);
    boy->setVisible(!kissing);
}

void KissGame::showActing() {
    showCouple(true);
    kissSoundId = loopEffect("kiss.mp3");
}

void KissGame::endKiss() {
    stopEffect(kissSoundId);
    showCouple(false);
}

// The 50 cries keep both queues filled, so keepQueued adds no idle list behind them while the
// popup is awaited.
void KissGame::breakUpInTears(Skeleton* weeper) {
    isActing = false;
    endKiss();
    weeper->setAnimation(mainTrack, "Cry", false);
    queueCrying(watcher, 50);
    queueCrying(weeper, 50);
}

// clang-format off
static const TimedGameValues park{
    .view = 2, .level = 8,
    .background = "Phase2_Bg_Ipad.png", .voice = "Phase3_Vocal.mp3",
    .exclamation = {237, 744},
    .questionMarks = {{{184, 782}, {100, 741}, {264, 746}}},
    .look = "Happy_EB",
    .watcher = {.rig = "Front_Boy", .position = {160, 150}, .drop = 3, .z = 1, .scale = 0.93f, .opening = "Back",
                .idleList = {"Back", "Back"}},
    .girl = {.rig = "Phase_2_Girl", .position = {440, 100}, .drop = 2, .z = 2, .scale = 0.9f, .opening = "Idle_EB",
             .idleList = {"Idle_EB", "Idle", "Idle2_EB", "Idle2", "Makeup", "Look_Boy", "Look_Boy"}},
    .boy = {.rig = "Boy_Red", .position = {660, 100}, .drop = 2, .z = 2, .scale = 0.9f, .opening = "Idle",
            .idleList = {"Idle_EB", "Idle", "Idle", "Rendom_1"}},
};

// Filling the meter from its start at 20 percent takes 24 seconds of holding. Letting go at each
// warning and holding again after each look gives 60, 78.7 and 97.3 percent at 12, 24 and 36
// seconds, and the clock ends at 40.
static const TimedGameValues theatre{
    .view = 6, .level = 12,
    .background = "Phase6_Ipad_Bg.png", .voice = "Phase6_Vocal.mp3",
    .timeLimit = 40,
    .homeZ = 30, .panelZ = 50, .signZ = 30,
    .exclamation = {169, 586},
    .questionMarks = {{{144, 632}, {60, 591}, {224, 596}}},
    .look = "Idle_Right_EB",
    .watcher = {.rig = "SideGirl", .position = {72, -347}, .z = 17, .opening = "Idle",
                .idleList = {"Idle", "Phone", "Idle_EB", "Idle", "Selfie", "Idle_EB", "Idle", "Idle", "Book", "Idle_EB",
                             "Idle", "Idle"}},
    .girl = {.rig = "Girl_2", .position = {560, -11}, .z = 17, .opening = "Idle",
             .idleList = {"Idle_EB", "Idle", "Happy_Gift2", "Idle", "Idle_EB", "Eating", "Idle", "Idle2"}},
    .boy = {.rig = "Boy_1", .position = {376, -67}, .z = 17, .opening = "Idle",
            .idleList = {"Idle", "Idle_Eb", "Idle", "Idle_Eb"}},
};
// clang-format on

NewAdd3::NewAdd3() : KissGame(park) {}

void NewAdd3::createProps() {
    createCouple({.rig = "Phase_2", .position = {500, 10}, .drop = 2, .z = 3, .scale = 0.9f, .opening = "Kiss"});
}

void NewAdd3::showCaught() {
    // Joins the female cry that catchCouple has already started.
    playEffect("male cry.mp3");
    breakUpInTears(girl);
}

NewAdd6::NewAdd6() : KissGame(theatre) {}

void NewAdd6::createProps() {
    hearts = AddParticle(this, "Heart_particles.plist", {483, 415}, 17, {.stopped = true});
    createCouple({.rig = "Kiss_In_Theater", .position = {400, -188}, .z = 17, .opening = "Kiss"});
}

void NewAdd6::showActing() {
    KissGame::showActing();
    // The one emitter is created stopped and used again for each kiss.
    hearts->restart();
}

void NewAdd6::showWaiting() {
    endKiss();
    hearts->stop();
}
