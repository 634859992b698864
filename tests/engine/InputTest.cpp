#include "EngineTest.h"

#include "engine/scene/Menu.h"
#include "engine/scene/Transition.h"

namespace {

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

    std::vector<std::string> heard() {
        step();
        return std::exchange(diary, {});
    }
};

}  // namespace

TEST_F(Touches, GoToTheTopmostFirstAndEachListenerFollowsOneFinger) {
    listener("all", Sense::fingers, 9);
    listener("top", Sense::touch, 1);
    listener("low");
    input().press(7, {1, 0});
    EXPECT_THAT(heard(), ElementsAre("top down 1>1", "low down 1>1", "all down 1>1"));

    listener("late");
    input().press(3, {50, 0});
    EXPECT_THAT(heard(), ElementsAre("late down 50>50", "all down 50>50"));

    input().move(3, {55, 0});
    input().move(3, {60, 0});
    EXPECT_THAT(heard(), ElementsAre("late move 50>60", "all move 1>1 50>60"));
}

TEST_F(Touches, AFingerIsNeverLeftStuckByTheGateOrASwitch) {
    Listener* layer = listener("it");
    listener("keys", Sense::keys);
    const std::function<void(bool)> switches[] = {[](bool on) { input().gateOpen = on; },
                                                  [&](bool on) { layer->listen(Sense::touch, on); }};
    for (const auto& turn : switches) {
        input().press(1, {1, 0});
        EXPECT_THAT(heard(), ElementsAre("it down 1>1"));
        turn(false);
        input().move(1, {2, 0});
        EXPECT_THAT(heard(), IsEmpty());
        turn(true);
        input().move(1, {3, 0});
        EXPECT_THAT(heard(), ElementsAre("it move 2>3"));
        turn(false);
        input().release(1);
        EXPECT_THAT(heard(), IsEmpty());
        turn(true);
    }
    shutInputGate();
    shutInputGate();
    input().releaseKey(Key::back);
    EXPECT_THAT(heard(), IsEmpty());
    openInputGate();
    input().releaseKey(Key::back);
    EXPECT_THAT(heard(), ElementsAre("keys key"));
}

TEST_F(Touches, AMenuTakesEveryFingerThatLandsOnItAndActsOnRelease) {
    Image(40, 40, Color::white).save(files().fullPath("button.png"));
    listener("below");
    listener("all", Sense::fingers);
    scene->add(create<Menu>())
        ->add(create<MenuItem>("button.png", "button.png", note("tapped")))
        ->setPosition({100, 0});

    input().press(1, {100, 0});
    input().press(2, {101, 0});
    EXPECT_THAT(heard(), IsEmpty());
    input().release(2);
    input().release(1);
    EXPECT_THAT(heard(), ElementsAre("tapped"));

    input().press(1, {100, 0});
    input().move(1, {300, 0});
    input().release(1);
    input().press(1, {300, 0});
    EXPECT_THAT(heard(), ElementsAre("below down 300>300", "all down 300>300"));
}

TEST_F(Touches, ATransitionDeliversNothingIgnoresOtherChangesAndOpensTheGate) {
    auto* next = create<Scene>();
    next->add(create<Listener>("next", diary, Sense::touch))->after(0.1f, openInputGate);
    next->after(0.9f, shutInputGate);
    const Handle old = scene;
    scene->after(0.8f, note("old scene runs on"));
    director().replaceScene(create<TransitionFade>(1.f, next));
    director().endFrame();

    step(29);
    EXPECT_FALSE(next->isVisible());
    director().replaceScene(create<Scene>());
    input().press(1, {0, 0});
    step();
    EXPECT_TRUE(next->isVisible() && !old->isVisible());

    step(30);
    EXPECT_EQ(director().runningScene(), next);
    EXPECT_FALSE(old);
    EXPECT_TRUE(input().gateOpen);
    EXPECT_THAT(diary, ElementsAre("old scene runs on"));
}
