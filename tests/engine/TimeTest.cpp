/*
 * Pins down when timers and actions run, by moving the engine on a counted number of frames and
 * reading what they left behind. Callbacks made by note write a word into the shared diary, so its
 * order is the order of firing, while other checks read a node's own position, scale or opacity. A
 * frame is a sixtieth of a second, so a time of 0.1 is due on the sixth step, and several counts
 * here stop one frame short of such an edge.
 */
#include "EngineTest.h"

#include "engine/scene/ProgressBar.h"

using Timing = EngineTest;

TEST_F(Timing, APendingOneShotKeepsItsFirstTimeAndCallback) {
    node->after(0.1f, "key", note("first"));
    node->after(0.05f, "key", note("second"));
    // Five frames make 0.083 seconds, past the 0.05 of the second request, so an empty diary shows
    // that its shorter time was not taken.
    step(5);
    EXPECT_THAT(diary, IsEmpty());
    step(1);
    EXPECT_THAT(diary, ElementsAre("first"));
}

TEST_F(Timing, TimersFireInTheOrderAskedAndMayAskForThemselvesAgain) {
    Node* other = scene->add(create<Node>());
    // The key must be free again by the time its callback runs, or this request would be dropped
    // as one still pending. Even with no delay it waits for the next frame.
    other->after(0.1f, "key", [&] { other->after(0, "key", note("again")); });
    other->after(0.1f, note("a"));
    // Its time falls between frames five and six, so it comes up in the same frame as the others
    // and stands second only because it was asked for second.
    node->after(0.09f, note("b"));
    other->after(0.1f, note("c"));
    step(6);
    EXPECT_THAT(diary, ElementsAre("a", "b", "c"));
    step();
    EXPECT_EQ(diary.back(), "again");
}

TEST_F(Timing, RepeatsFireOnceMoreThanTheirCountAndTakeANewInterval) {
    node->every(0.1f, "tick", note("tick"), 2);
    step(6);
    // A live key takes the new interval but keeps its callback and its count, so the next 59
    // frames bring no tick and "ignored" is never written.
    node->every(1, "tick", note("ignored"));
    step(59);
    EXPECT_EQ(diary.size(), 1u);
    step(600);
    EXPECT_THAT(diary, ElementsAre("tick", "tick", "tick"));
}

TEST_F(Timing, AnActionAndATimerOfOneLengthEndTogetherWhereverTheyStart) {
    const Callback startBoth = [&] {
        node->run(sequence(wait(0.6f), [&] { diary.push_back(format("{:.3f}", director().time())); }));
        node->after(0.6f, [&] { diary.push_back(format("{:.3f}", director().time())); });
    };
    startBoth();
    node->run(sequence(wait(1), startBoth));
    node->after(2, startBoth);
    step(200);
    EXPECT_THAT(diary, ElementsAre("0.600", "0.600", "1.600", "1.600", "2.600", "2.600"));
}

TEST_F(Timing, NothingRunsBeforeItsSceneEntersAndAStallIsCutShort) {
    const auto waiting = keep(create<Node>());
    waiting->run(moveBy(1, {100, 0}));
    waiting->after(0.1f, note("timer"));
    step(60);
    EXPECT_THAT(diary, IsEmpty());

    scene->add(waiting.get());
    // Thirty seconds in one frame count as a tenth: at 100 units a second that is 10. The second
    // spent outside the scene adds nothing.
    director().step(30);
    EXPECT_FLOAT_EQ(waiting->x(), 10);
}

TEST_F(Timing, ActionsLandExactlyAndPassOnTheirLeftOverTime) {
    node->run(
        sequence(moveTo(0.025f, {0.1f, 7}), moveBy(1, {0, 120}), together(scaleTo(0.1f, 0.3f), rotateTo(0.33f, 350))));
    // Two frames are 0.0333 seconds. The first move uses 0.025, and the 0.0083 left over, at 120 a
    // second, carries y from 7 to about 8.
    step(2);
    EXPECT_NEAR(node->y(), 8, 0.01);
    // The whole takes 0.025 + 1 + 0.33 = 1.355 seconds, or 81.3 frames: still busy after 81, done
    // after 82.
    step(79);
    EXPECT_TRUE(node->isBusy());
    EXPECT_LT(node->rotation(), 360);
    step();
    EXPECT_FALSE(node->isBusy());
    EXPECT_EQ(node->position(), Vec2(0.1f, 127));
    EXPECT_EQ(node->scale(), Vec2(0.3f));
    EXPECT_EQ(node->rotation(), 350);
}

TEST_F(Timing, RelativeMovesAddUpAndFadesTruncate) {
    node->setOpacity(254);
    node->run(together(moveBy(0.5f, {60, 0}), fadeIn(0.5f)));
    node->run(jumpBy(0.25f, {0, 30}, 100));
    // One frame before its end the fade stands near 254.97, which truncates to 254.
    step(29);
    EXPECT_EQ(node->opacity(), 254);
    step();
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_NEAR(glm::distance(node->position(), {60, 30}), 0, 0.001);
}

TEST_F(Timing, EveryEaseLandsAndFiresACallbackInsideItOnce) {
    // Some of these curves overshoot, so the eased time can cross the middle of the sequence more
    // than once; the callback there must still fire once.
    const std::function<Action(Action)> eases[] = {backIn,
                                                   backOut,
                                                   backInOut,
                                                   bounceOut,
                                                   bounceInOut,
                                                   sineIn,
                                                   sineOut,
                                                   [](Action action) { return elasticOut(std::move(action)); },
                                                   [](Action action) { return elasticOut(std::move(action), 0); },
                                                   [](Action action) { return easeOut(std::move(action), 3); }};
    for (const auto& ease : eases) {
        diary.clear();
        node->run(ease(sequence(moveTo(0.2f, {50, 0}), note("middle"), moveTo(0.3f, {0, 9}), note("end"))));
        step(30);
        EXPECT_THAT(diary, ElementsAre("middle", "end"));
        EXPECT_EQ(node->position(), Vec2(0, 9));
    }
}

TEST_F(Timing, HugeRepeatsKeepTimeAndWhatTakesNoTimeStillHappens) {
    node->run(repeat(endless, sequence(wait(0.07f), note("turn"))));
    auto* bar = scene->add(create<ProgressBar>(""));
    bar->run(together(fillTo(0, 40), forever(moveBy(0, {1, 0}))));
    // A turn is 4.2 frames long. Were the left-over time dropped, each would take five and only
    // 840 would fit. The move of no length happens once a frame, hence 4200.
    step(60 * 70);
    EXPECT_EQ(diary.size(), 1000u);
    EXPECT_EQ(bar->percent(), 40);
    EXPECT_NEAR(bar->x(), 60 * 70, 1);
}

// Some nodes hold megabytes of pixels, and a process-wide handle may outlive one by a whole scene.
struct Weighty : Node {
    static inline int freed = 0;
    // Runs when the storage itself is released, so it tells memory given back from a node merely
    // destroyed.
    static void operator delete(void* memory) {
        ++freed;
        ::operator delete(memory);
    }
};

TEST_F(Timing, ARemovedNodesMemoryGoesBackAtTheFramesEndThoughAHandleToItIsKept) {
    const Handle kept = scene->add(create<Weighty>());
    kept->removeFromParent();
    step();
    EXPECT_FALSE(kept);
    EXPECT_EQ(Weighty::freed, 1);
}

TEST_F(Timing, ACallbackMayStopOrRemoveItsOwnNode) {
    writeAsset("hum.mp3", "");
    const Handle doomed = node;
    Node* child = node->add(create<Node>());
    child->loopEffect("hum.mp3");
    child->after(0.1f, note("child's timer"));
    // The first callback stops the very sequence that is running it, so the step after it must not
    // follow.
    scene->run(forever(sequence([&] { scene->stopAllActions(); }, note("after the stop"), wait(1))));
    node->run(sequence(wait(0.1f), removeSelf(), note("after the removal")));
    // Due in the same frame as the removal: the node must last through that frame, while its
    // child's timer, due then too, stays silent.
    scene->after(0.1f, [&] { diary.emplace_back(doomed ? "alive to the frame's end" : "freed early"); });
    step(6);
    EXPECT_THAT(diary, ElementsAre("alive to the frame's end"));
    EXPECT_FALSE(doomed);
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}
