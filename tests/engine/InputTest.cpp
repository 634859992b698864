/*
 * Sends fingers and a key through input() and checks who hears them and how long holds keep them
 * out. Listeners write what reaches them into the fixture's diary, and heard() steps one frame and
 * takes the lines out, so each check sees only what came since the last. Times are counted in
 * frames: a hold of 0.5 still stands after 29 steps and is gone after 30. Holds at the shared gate
 * stop input for the whole scene, those at the ears stop one layer's touches, and those at a
 * node's own gate shut nothing else.
 */
#include "EngineTest.h"

#include "engine/scene/Menu.h"
#include "engine/scene/Transition.h"

namespace {

// Writes one line for each call it gets: its name, what happened, then each finger's previous and
// present x. A move from 50 to 60 reads "late move 50>60". Releases and keys come without
// positions.
struct Listener : Layer {
    Listener(const char* name, std::vector<std::string>& diary, Sense sense) : name(name), diary(diary) {
        listen(sense);
    }

    void hear(const char* what, std::span<const Touch> touches) {
        diary.push_back(format("{} {}", name, what));
        for (const Touch& touch : touches) diary.back() += format(" {}>{}", touch.previous.x, touch.at.x);
    }
    void onTouchesBegan(const Touch& touch) override { hear("down", {&touch, 1}); }
    void onTouchesMoved(const Touch& touch) override { hear("move", {&touch, 1}); }
    void onTouchesEnded(const Touch&) override { hear("up", {}); }
    void onFingersBegan(std::span<const Touch> touches) override { hear("down", touches); }
    void onFingersMoved(std::span<const Touch> touches) override { hear("move", touches); }
    void onKeyReleased(Key) override { hear("key", {}); }

    const char* name;
    std::vector<std::string>& diary;
};

struct Touches : EngineTest {
    Listener* listener(const char* name, Sense sense = Sense::touch, int z = 0) {
        return scene->add(create<Listener>(name, diary, sense), z);
    }

    // Moves given since the last frame arrive as one, so a test that needs them apart must call
    // this between them. The frame it steps counts towards any timed hold.
    std::vector<std::string> heard() {
        step();
        return std::exchange(diary, {});
    }
};

}  // namespace

// Touch listeners hear first, from the top down, and the one for all fingers comes after them in
// spite of its z of 9.
TEST_F(Touches, GoToTheTopmostFirstAndEachListenerFollowsOneFinger) {
    listener("all", Sense::fingers, 9);
    listener("top", Sense::touch, 1);
    listener("low");
    input().press(7, {1, 0});
    EXPECT_THAT(heard(), ElementsAre("top down 1>1", "low down 1>1", "all down 1>1"));

    // Finger 7 is still down and followed by "top" and "low", so the second finger goes to the
    // newcomer alone, besides "all".
    listener("late");
    input().press(3, {50, 0});
    EXPECT_THAT(heard(), ElementsAre("late down 50>50", "all down 50>50"));

    input().move(3, {55, 0});
    input().move(3, {60, 0});
    // Two moves in one frame join into 50>60. The listener for all fingers is also given the one
    // that stayed still, as 1>1.
    EXPECT_THAT(heard(), ElementsAre("late move 50>60", "all move 1>1 50>60"));
}

TEST_F(Touches, AFingerIsNeverLeftStuckByTheGateOrASwitch) {
    Listener* layer = listener("it");
    listener("keys", Sense::keys);
    // Three ways to shut the layer off and let it hear again: the shared gate, its listening
    // itself, and its ears.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { on ? layer->releaseInput() : layer->holdInput(); },
        [&](bool on) { layer->listen(Sense::touch, on); },
        [&](bool on) { on ? layer->releaseInput("closed", Gate::ears) : layer->holdInput("closed", Gate::ears); }};
    for (const auto& turn : switches) {
        input().press(1, {1, 0});
        EXPECT_THAT(heard(), ElementsAre("it down 1>1"));
        turn(false);
        input().move(1, {2, 0});
        EXPECT_THAT(heard(), IsEmpty());
        // The move to 2 went unheard but still counted, so the next one reads 2>3 and not 1>3.
        turn(true);
        input().move(1, {3, 0});
        EXPECT_THAT(heard(), ElementsAre("it move 2>3"));
        turn(false);
        input().release(1);
        EXPECT_THAT(heard(), IsEmpty());
        // The release went unheard too. The press that opens the next round shows that the layer
        // no longer follows the old finger.
        turn(true);
    }
    node->holdInput();
    // The same hold made twice is still one hold, so a single release below opens the gate. The
    // key let go meanwhile is dropped, not kept for later: just one is heard in the end.
    node->holdInput();
    input().releaseKey(Key::back);
    EXPECT_THAT(heard(), IsEmpty());
    node->releaseInput();
    input().releaseKey(Key::back);
    EXPECT_THAT(heard(), ElementsAre("keys key"));
}

// A layer that holds its ears hears no touch of any kind until the last such hold ends, and the rest hear on.
TEST_F(Touches, HeldEarsKeepTouchesFromTheirLayerAloneAndNotTheKeys) {
    Listener* deaf = listener("deaf", Sense::touch, 1);
    deaf->listen(Sense::fingers);
    deaf->listen(Sense::keys);
    listener("other");
    deaf->holdInput("closed", Gate::ears);
    deaf->holdInput("growing", Gate::ears);
    // Holds at the ears are told apart by name, so "growing" still keeps the layer deaf after
    // this.
    deaf->releaseInput("closed", Gate::ears);
    input().press(1, {1, 0});
    input().releaseKey(Key::back);
    EXPECT_THAT(heard(), ElementsAre("other down 1>1", "deaf key"));
    EXPECT_TRUE(input().isGateOpen());
    deaf->releaseInput("growing", Gate::ears);
    input().release(1);
    EXPECT_THAT(heard(), ElementsAre("other up")) << "the rest of a touch that came down while it was deaf";
    input().press(2, {5, 0});
    // The layer listens in two ways and so hears the press twice: first as the topmost touch
    // listener, then among those for all fingers.
    EXPECT_THAT(heard(), ElementsAre("deaf down 5>5", "other down 5>5", "deaf down 5>5"));
}

TEST_F(Touches, AMenuTakesEveryFingerThatLandsOnItAndActsOnRelease) {
    Image(40, 40, Color::white).save(files().fullPath("button.png"));
    listener("below");
    listener("all", Sense::fingers);
    scene->add(create<Menu>())
        ->add(create<MenuItem>("button.png", "button.png", note("tapped")))
        ->setPosition({100, 0});

    // Both fingers land on the button, and neither listener hears them. Letting both go taps it
    // once, not twice.
    input().press(1, {100, 0});
    input().press(2, {101, 0});
    EXPECT_THAT(heard(), IsEmpty());
    input().release(2);
    input().release(1);
    EXPECT_THAT(heard(), ElementsAre("tapped"));

    input().press(1, {100, 0});
    // Letting go away from the button taps nothing, and the touch stays the menu's to its end.
    // Only the new press at 300 reaches the listeners.
    input().move(1, {300, 0});
    input().release(1);
    input().press(1, {300, 0});
    EXPECT_THAT(heard(), ElementsAre("below down 300>300", "all down 300>300"));
}

TEST_F(Touches, ATransitionDeliversNothingIgnoresOtherChangesAndEndsTheHoldsOfItsScenes) {
    auto* next = create<Scene>();
    next->add(create<Listener>("next", diary, Sense::touch))->holdInputFor(5);
    next->after(0.9f, [next] { next->holdInput(); });
    node->holdInput();
    // The transition frees the old scene, so a handle is kept, which turns false then, where a
    // plain pointer would dangle.
    const Handle old = scene;
    scene->after(0.8f, note("old scene runs on"));
    director().replaceScene(create<TransitionFade>(1.f, next));
    director().endFrame();

    // The scenes change places halfway, at frame 30 of 60, so the new one is still hidden after
    // 29.
    step(29);
    EXPECT_FALSE(next->isVisible());
    next->releaseInput();
    EXPECT_FALSE(input().isGateOpen());
    director().replaceScene(create<Scene>());
    input().press(1, {0, 0});
    step();
    EXPECT_TRUE(next->isVisible() && !old->isVisible());

    // The end of the transition clears the listener's hold of 5 seconds long before its time,
    // along with any the new scene made at 0.9.
    step(30);
    EXPECT_EQ(director().runningScene(), next);
    EXPECT_FALSE(old);
    EXPECT_TRUE(input().isGateOpen());
    EXPECT_THAT(diary, ElementsAre("old scene runs on"));
}

TEST_F(Touches, HoldsEndOnlyThemselvesAndTheLastToEndOpensTheGate) {
    listener("keys", Sense::keys);
    Node* other = scene->add(create<Node>());
    // Each call steps a frame, so after the first one and step(30) the timed hold of 30 frames is
    // over, and only "popup" still shuts the gate.
    const auto keyHeard = [&] {
        input().releaseKey(Key::back);
        return !heard().empty();
    };
    node->holdInput();
    node->holdInput("popup");
    other->holdInputFor(0.5f);
    // A release counts for its own node's holds only, so this leaves the other node's "popup"
    // standing.
    other->releaseInput("popup");
    node->releaseInput();
    EXPECT_FALSE(keyHeard());
    step(30);
    EXPECT_FALSE(keyHeard());
    node->releaseInput("popup");
    EXPECT_TRUE(keyHeard());
}

TEST_F(Touches, AHeldAgainTimedHoldKeepsItsEndUnlessItIsRestarted) {
    struct Case {
        // A pointer to a member function carries no default arguments, so the call below has to
        // name all three.
        void (Node::*again)(float, std::string_view, Gate);
        int framesToOpen;
    };
    // Asked for again at frame 30 of 60, the first keeps its end and has 30 frames left, while the
    // second starts over with 60.
    for (const Case& heldAgain : {Case{&Node::holdInputFor, 30}, Case{&Node::reholdInputFor, 60}}) {
        node->holdInputFor(1);
        step(30);
        (node->*heldAgain.again)(1, {}, Gate::shared);
        step(heldAgain.framesToOpen - 1);
        EXPECT_FALSE(input().isGateOpen());
        step();
        EXPECT_TRUE(input().isGateOpen());
    }
}

// A hold begun while another of its owner's is about to end lasts only until then, or until its own release; of
// several about to end, the soonest sets it, in whatever order they are named; one that stands with no end takes theirs
// as it is asked for again; with no end of those pending, or one of another node's, it keeps to its own.
TEST_F(Touches, AHoldMadeWithinAnothersPendingEndEndsWithItAndOnlyThen) {
    Node* other = scene->add(create<Node>());
    const auto bothStand = [&] { return holds().has(*node, "work") && holds().has(*node, "popup"); };
    node->holdInputFor(0.5f, "entry");
    // No "carrying" is pending here, so it is passed over and the entry sets the end. The 2
    // seconds asked for below are cut to the entry's half second.
    node->holdInputWithin({"carrying", "entry"}, "work");
    node->holdInputForWithin({"entry"}, 2, "popup");
    step(29);
    EXPECT_FALSE(input().isGateOpen());
    EXPECT_TRUE(bothStand()) << "neither ends before the entry";
    step();
    EXPECT_TRUE(input().isGateOpen()) << "both end with the entry";

    node->holdInputFor(9, "entry");
    node->holdInputWithin({"entry"}, "work");
    // Ending the inner hold leaves the entry alone; ending the entry, below, takes the inner one
    // with it.
    node->releaseInput("work");
    EXPECT_TRUE(holds().has(*node, "entry"));
    node->holdInputWithin({"entry"}, "work");
    node->releaseInput("entry");
    EXPECT_TRUE(input().isGateOpen()) << "released early, the entry takes the work with it";

    node->holdInputFor(1, "entry");
    node->holdInputFor(0.5f, "carrying");
    // The names come in both orders, and either way the end is that of "carrying", at frame 30,
    // not the entry's at 60.
    node->holdInputWithin({"entry", "carrying"}, "work");
    node->holdInputForWithin({"carrying", "entry"}, 2, "popup");
    step(29);
    EXPECT_TRUE(bothStand());
    step();
    EXPECT_FALSE(holds().has(*node, "work") || holds().has(*node, "popup")) << "both end with the sooner, carrying";
    EXPECT_TRUE(holds().has(*node, "entry"));
    node->releaseInput("entry");

    node->holdInputWithin({"entry"}, "work");
    node->holdInputWithin({"entry"}, "popup");
    node->holdInputFor(0.5f, "entry");
    node->holdInputWithin({"entry"}, "work");
    node->holdInputForWithin({"entry"}, 2, "popup");
    step(29);
    EXPECT_TRUE(bothStand());
    step();
    EXPECT_TRUE(input().isGateOpen()) << "standing with no end, each takes the entry's when asked for within it";

    // This entry belongs to another node and sets no end: both holds outlive it at frame 30.
    // "popup" goes by its own second, and "work" stays until released.
    other->holdInputFor(0.5f, "entry");
    node->holdInputWithin({"entry"}, "work");
    node->holdInputForWithin({"entry"}, 1, "popup");
    step(31);
    EXPECT_TRUE(bothStand());
    step(30);
    EXPECT_FALSE(holds().has(*node, "popup"));
    node->releaseInput("work");
    EXPECT_TRUE(input().isGateOpen());
}

// A node's own gate, as a screen's lock: what it holds shuts nothing else, outlives a transition's end, and each hold
// ends by its own time or its owner's release, never by another's.
TEST_F(Touches, AnOwnGatesEarlierLongerHoldOutlastsALaterShorterOneAndEndsWhenItsOwnerEndsIt) {
    listener("keys", Sense::keys);
    Node* other = scene->add(create<Node>());
    const auto shut = [&] { return holds().count(*node, Gate::own) > 0; };
    node->reholdInputFor(1, "slide", Gate::own);
    node->reholdInputFor(0.25f, "page", Gate::own);
    other->releaseInput("slide", Gate::own);
    // With no gate named, this release is for the shared gate and leaves the slide at the node's
    // own.
    node->releaseInput("slide");
    input().releaseKey(Key::back);
    EXPECT_THAT(heard(), ElementsAre("keys key"));
    // With the frame that heard() stepped, 30 have gone: the page's 15 are over, but the slide's
    // 60 are not.
    step(29);
    EXPECT_TRUE(shut());
    step(30);
    EXPECT_FALSE(shut());

    node->reholdInputFor(9, "popup", Gate::own);
    node->reholdInputFor(0.5f, "slide", Gate::own);
    node->releaseInput("popup", Gate::own);
    EXPECT_TRUE(shut());
    step(30);
    EXPECT_FALSE(shut());

    auto* next = create<Scene>();
    Node* layer = next->add(create<Node>());
    layer->holdInputFor(5, "entry", Gate::own);
    director().replaceScene(create<TransitionFade>(0.5f, next));
    director().endFrame();
    step(31);
    EXPECT_EQ(director().runningScene(), next);
    EXPECT_TRUE(input().isGateOpen());
    // The transition's end clears shared holds, but this one at the layer's own gate still has
    // most of its 5 seconds to run.
    EXPECT_TRUE(holds().has(*layer, "entry", Gate::own));
}

TEST_F(Touches, ARemovedOrFreedOwnersHoldsEnd) {
    Node* child = node->add(create<Node>());
    child->holdInput();
    child->holdInputFor(9, "timed");
    // The child is not removed itself, yet both its holds end as its parent leaves the scene.
    node->removeFromParent();
    EXPECT_TRUE(input().isGateOpen());

    // The old node has left the scene, so a new one takes its place before the whole scene is
    // replaced.
    node = scene->add(create<Node>());
    scene->holdInput();
    node->holdInput();
    director().replaceScene(create<Scene>());
    director().endFrame();
    EXPECT_TRUE(input().isGateOpen());
}
