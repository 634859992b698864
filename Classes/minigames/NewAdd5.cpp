/*
 * Plays the terrace round, in which holding the couple starts a present, a reaction and a swelling
 * heart, and letting go calms them. showActing draws one offer and one reaction and fills
 * actingLists; RandomAnimation then feeds each actor from those lists or from the idle ones, as
 * isActing says. The heart, the bubble and the beating background run on their own actions until
 * StopHeartEffect ends them.
 */
#include "minigames/NewAdd5.h"

namespace {

// clang-format off
const TimedGameValues terrace{
    .view = 5, .level = 11,
    .background = "Phase5_bg.png", .voice = "Phase5_Vocal.mp3",
    .meterLift = 0,
    .exclamation = {207, 664},
    .questionMarks = {{{194, 732}, {110, 691}, {274, 696}}},
    .look = "Idle_Right", .cycleResetsWatcher = false,
    .watcher = {.rig = "SideGirl", .position = {130, -125}, .z = 3, .scale = 0.85f, .opening = "Idle_EB",
                .idleList = {"Book", "Idle_EB", "Idle", "Idle", "Phone", "Idle", "Idle_EB", "Idle", "Selfie", "Idle"}},
    .girl = {.rig = "Girl_2", .position = {567, 175}, .z = 3, .scale = 0.8f, .opening = "Idle",
             .idleList = {"Use_Fon", "Idle2_EB", "Idle", "Idle2_EB", "Idle2", "Idle_EB"}},
    .boy = {.rig = "Boy_1", .position = {402, 102}, .z = 2, .scale = 0.9f, .opening = "Idle_Eb",
            .idleList = {"Rendom", "Idle", "Idle", "Idle_Eb", "P_5_Thinking", "Idle", "Idle_Eb"}},
};
// clang-format on

// What an actor does at the touch, and then for as long as it lasts.
struct Gesture {
    std::string_view first;
    Playlist then;
};

const Gesture swoons{"Happy_Flower", {"Happy_Flower_EB", "Happy_Flower", "Happy_Flower"}};
const Gesture claps{"Happy_Gift2", {"Happy_Gift2_EB", "Happy_Gift2", "Happy_Gift2"}};
const Gesture reaches{"Happy_Gift", {"Happy_Gift_EB", "Happy_Gift", "Happy_Gift", "Happy_Gift_EB"}};

// The names are crossed in the rig too: "Gift_Idle" holds the flower.
const Gesture givesFlower{"Give_a_Flower", {"Gift_Idle", "Gift_Idle_EB", "Gift_Idle"}};
const Gesture givesGift{"Give_A_gift", {"Flower_Idle_EB", "Flower_Idle", "Flower_Idle"}};

struct Beat {
    float peak, rest;
};
// Each beat takes 0.2 seconds to its peak and 0.2 back to its rest, with 0.1 between beats. Six
// beats make 6 * 0.4 + 5 * 0.1 = 2.9 seconds, and the background starts to beat after that.
constexpr Beat heartBeats[] = {{0.4f, 0.3f}, {0.7f, 0.6f}, {1.2f, 1.1f}, {1.5f, 1.4f}, {2, 1.9f}, {2.8f, 2.75f}};

Action bounceTo(float seconds, float scale) { return bounceInOut(scaleTo(seconds, scale)); }

}  // namespace

NewAdd5::NewAdd5() : TimedGame(terrace) {}

void NewAdd5::createScenery() {
    backing = createSprite(this, values.background, background->position(), -1);
    backing->setVisible(false);

    constexpr Vec2 foot{0.5f, 0};
    // Children of the background swell and tilt with it; the tree, a child of the layer, stays
    // still.
    createSprite(background, "Phase5_Light1.png", {86, 278})->setAnchor(foot);
    createSprite(background, "Phase5_Light2.png", {710, 280})->setAnchor(foot);
    createSprite(background, "Phase5_table.png", {384, 413});
    createSprite(this, "Phase5_treeFront.png", {384, -50 - 2 * I5_Width}, 5)->setAnchor(foot);
}

void NewAdd5::createProps() {
    heartSprite = createSprite(this, "Phase1New_Heart.png", {378, 487});
    heartSprite->setScale(0);
    hearts = AddParticle(this, "Heart_particles.plist", {475, 579}, 0, {.stopped = true});

    popupBubble = createSprite(this, "Phase1Popup.png", {650, 626}, 4);
    popupBubble->setAnchor({1, 0});
    popupBubble->setRotation(20);
    popupBubble->setScale(0);
}

void NewAdd5::RandomAnimation() {
    // After a catch the couple carry on until the watcher weeps.
    if (isActing && watcher->currentAnimation(mainTrack) == "Cry") {
        trace("You Have been caught");
        isActing = false;
    }
    // A new list goes in only once the old queue is empty, which is why calmDown clears the tracks
    // when the acting ends.
    keepQueued(watcher, isActing ? actingLists.watcher : values.watcher.idleList);
    keepQueued(girl, isActing ? actingLists.girl : values.girl.idleList);
    keepQueued(boy, isActing ? actingLists.boy : values.boy.idleList);
}

void NewAdd5::showActing() {
    playEffect("tap button.mp3");
    HeartTapEffect();
    girl->setZ(boy->z() - 1);  // so that his present shows in front of her

    // Named twice, swoons has two of the four places in the draw.
    const Gesture* reaction = pick({&swoons, &swoons, &claps, &reaches});
    const Gesture* offer = pick({&givesFlower, &givesGift});
    girl->setAnimation(mainTrack, reaction->first, false);
    boy->setAnimation(mainTrack, offer->first, false);
    // isActing is already set, so the lists must be filled before the next frame reads them.
    actingLists = {values.watcher.idleList, reaction->then, offer->then};
    actingLists.watcher.emplace_back("Idle_EB");
}

void NewAdd5::showWaiting() {
    // Back to 3, from the 1 that showActing set, one below the boy's 2.
    girl->setZ(values.girl.z);
    calmDown();
}

// isActing stays set here, so the boy goes on with his present until RandomAnimation sees the
// watcher cry.
void NewAdd5::showCaught() {
    queueCrying(watcher, 10);
    girl->setAnimation(mainTrack, "Cry", false);
    queueCrying(girl, 8);
}

void NewAdd5::tidyForPopup() {
    removeQuestionMarks();
    calmDown();
}

void NewAdd5::calmDown() {
    for (Skeleton* actor : {girl, boy, watcher}) interrupt(actor);
    StopHeartEffect();
}

void NewAdd5::HeartTapEffect() {
    hearts->restart();

    std::vector<Action> growth;
    for (const auto [peak, rest] : heartBeats) {
        if (!growth.empty()) growth.push_back(wait(0.1f));
        growth.push_back(sequence(bounceTo(0.2f, peak), bounceTo(0.2f, rest)));
    }
    // A shrink from StopHeartEffect may still be running if the player touches again within 0.3
    // seconds.
    heartSprite->stopAllActions();
    heartSprite->run(sequence(sequence(std::move(growth)), [this] { BackgroundPulse(); }));

    popupBubble->stopAllActions();
    if (pick({true, false})) popupBubble->run(bounceTo(0.3f, 1));
}

void NewAdd5::BackgroundPulse() {
    backing->setVisible(true);
    background->run(forever(
        sequence(together(bounceTo(0.2f, 1.2f), rotateBy(0.1f, 4)), together(bounceTo(0.2f, 1), rotateBy(0.1f, -4)))));
}

void NewAdd5::StopHeartEffect() {
    hearts->stop();
    for (Sprite* sprite : {heartSprite, popupBubble}) {
        // For the heart this also drops the waiting call to BackgroundPulse, when the player lets
        // go before the 2.9 seconds are up.
        sprite->stopAllActions();
        sprite->run(bounceTo(0.3f, 0));
    }
    background->stopAllActions();
    background->setScale(1);
    // rotateBy turns from the current angle, so a tilt left by a beat cut short would carry into
    // the next one.
    background->setRotation(0);
    backing->setVisible(false);
}
