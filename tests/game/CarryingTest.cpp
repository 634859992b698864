#include "GameTest.h"

#include "shell/LevelPanel.h"
#include "story/ToolPhase.h"

#include <fstream>

namespace {

// Shown or not.
const Node* nodeWith(std::string_view picture) {
    for (const Node* node : drive::allNodes())
        if (drive::pictureOf(*node) == picture) return node;
    return nullptr;
}

}  // namespace

// Level 2's ring tool and level 9's violin are carried before the panel of tools comes, and have left the screen by the
// time a tool sends the panel away. The panel's slides move its own tools and nothing else.
TEST_F(GameTest, ThePanelSlidesWithoutWhatCameBeforeIt) {
    const struct {
        const char *play, *until, *picture, *slide;
    } levels[] = {
        {"/level2/through.play", "# The stone", "p2_ring_Tool_Panel_1.png", "drag p2_Panel_4.png 474,289\nwait 1.5"},
        {"/level9/through.play", "# A cloth", "P9_Violin_button.png", "drag P9_Panel_Tool_2.png 457,400\nwait 1.5"},
    };
    for (const auto& level : levels) {
        SCOPED_TRACE(level.play);
        std::ifstream file(std::string(PLAYS) + level.play);
        const std::string whole{std::istreambuf_iterator<char>(file), {}};
        play(whole.substr(0, whole.find(level.until)));

        const Node* before = nodeWith(level.picture);
        ASSERT_TRUE(before);
        const Vec2 at = before->position();
        play(level.slide);
        EXPECT_EQ(before->position().x, at.x);
        EXPECT_EQ(before->position().y, at.y);
    }
}

namespace {

// A bare level with two tools, of which only the first has a working tip, and one thing more beside them.
class TwoTools : public StoryPhase {
public:
    static constexpr std::array<Vec2, 2> homes{{{100, 700}, {100, 500}}};
    static constexpr Vec2 extraHome{100, 300};

    explicit TwoTools(const ToolCarrier::Manner& manner = {}) : StoryPhase({.number = 1}), manner(manner) {}
    using StoryPhase::carrier;
    using StoryPhase::showHomeButton;

    std::string used;  // the targets that the tools were used on, in turn
    void useOnA() { used += 'a'; }
    void useOnB() { used += 'b'; }
    void useOnC() { used += 'c'; }

private:
    void createContent() override {
        background = createBackground(this, "P1_bg.png");
        for (int tool : {0, 1}) {
            carrier.setIcon(tool, createSprite(this, "Common_Arrow.png", homes[tool]), homes[tool]);
            carrier.setTwin(tool, createSprite(this, "Common_Arrow.png", offScreen));
        }
        carrier.setExtra(createSprite(this, "Common_Arrow.png", extraHome),
                         createSprite(this, "Common_Arrow.png", offScreen), extraHome);
        manner.grips[0].tipSize = {40, 40};
        carrier.setManner(manner);
        addHomeButton(this);
    }

    ToolCarrier::Manner manner;
};

const Touch finger{.finger = 1, .at = {300, 300}, .previous = {300, 300}, .onScreen = {300, 300}};

// A twin that set off home from the finger a quarter of a second ago is halfway there.
void expectHalfwayHome(const Node& twin, Vec2 landing) {
    const Vec2 halfway = (finger.at + landing) / 2.f;
    EXPECT_NEAR(twin.x(), halfway.x, 3);
    EXPECT_NEAR(twin.y(), halfway.y, 3);
}

}  // namespace

// A tool with no tip of its own has none, however the tool before it was carried.
TEST_F(GameTest, AToolWithoutATipFindsNothingWhereTheLastOneWorked) {
    auto* level = blankScene()->add(create<TwoTools>());
    ToolCarrier& carrier = level->carrier;

    carrier.take(0, finger.at);
    carrier.move(finger);
    ASSERT_TRUE(carrier.isTipOn({300, 300}));
    carrier.putDown();

    carrier.take(1, finger.at);
    carrier.move(finger);
    EXPECT_TRUE(carrier.tip().isEmpty());
    EXPECT_FALSE(carrier.isTipOn({300, 300}));
}

// The thing carried beside the panel, let go in a level that gives it no way home of its own, flies to its own home;
// and only a finger that holds something lets go of it.
TEST_F(GameTest, TheExtraToolLetGoFliesToItsOwnHome) {
    auto* level = blankScene()->add(create<TwoTools>());
    ToolCarrier& carrier = level->carrier;
    EXPECT_FALSE(carrier.release());

    carrier.take(ToolCarrier::extra, finger.at);
    carrier.move(finger);
    EXPECT_TRUE(isGone(*carrier.icon(ToolCarrier::extra)));
    EXPECT_TRUE(carrier.release());
    EXPECT_FALSE(carrier.held());
    EXPECT_FALSE(carrier.release());

    play("wait 0.25");
    expectHalfwayHome(*carrier.twin(ToolCarrier::extra), TwoTools::extraHome);
    play("wait 0.5");
    EXPECT_TRUE(isLit(*carrier.icon(ToolCarrier::extra)));
}

// Of a tool's own targets, the first that its twin covers is used, and nobody else's.
TEST_F(GameTest, AToolIsUsedOnTheFirstOfItsOwnTargetsThatItsTwinCovers) {
    TwoTools* level = blankScene()->add(create<TwoTools>());
    const std::array<ToolTarget<TwoTools>, 4> targets{{{1, finger.at, &TwoTools::useOnA},
                                                       {0, {600, 600}, &TwoTools::useOnA},
                                                       {0, finger.at + Vec2{10, 20}, &TwoTools::useOnB},
                                                       {0, finger.at - Vec2{10, 20}, &TwoTools::useOnC}}};
    ToolCarrier& carrier = level->carrier;
    carrier.take(0, finger.at);
    EXPECT_TRUE(carrier.useTargetUnderTwin(*level, 0, targets));
    EXPECT_EQ(level->used, "b");

    carrier.twin(0)->setPosition({900, 900});
    EXPECT_FALSE(carrier.useTargetUnderTwin(*level, 0, targets));
    EXPECT_EQ(level->used, "b");
}

// Carrying hides the home button, and putting the tool down brings it back, however the level's own work has left it,
// where the level's manner says so; elsewhere the button is the level's alone.
TEST_F(GameTest, CarryingHidesAndBringsBackTheHomeButtonOnlyWhereTheLevelSaysSo) {
    for (bool hides : {true, false}) {
        SCOPED_TRACE(hides);
        TwoTools* level = blankScene()->add(create<TwoTools>(ToolCarrier::Manner{.hidesHomeButton = hides}));
        const Node* button = level->childByTag(HomePanelTag);

        level->carrier.take(0, finger.at);
        level->carrier.move(finger);
        EXPECT_EQ(button->isVisible(), !hides);
        level->showHomeButton(false);
        level->carrier.putDown();
        EXPECT_EQ(button->isVisible(), hides);
    }
}

// A tool that stands on the finger comes home onto its icon's foot where the level says so, and onto the icon's centre
// where it does not.
TEST_F(GameTest, ATwinComesHomeAsItIsHeldOnlyWhereTheLevelSaysSo) {
    const float iconHeight = pictureSize("Common_Arrow.png").y;
    for (bool landsAsHeld : {false, true}) {
        SCOPED_TRACE(landsAsHeld);
        ToolCarrier::Manner manner{.landsAsHeld = landsAsHeld};
        manner.grips[1].anchor = {0.5f, 0};
        ToolCarrier& carrier = blankScene()->add(create<TwoTools>(manner))->carrier;

        carrier.take(1, finger.at);
        carrier.putDown();
        play("wait 0.25");
        expectHalfwayHome(*carrier.twin(1), TwoTools::homes[1] - Vec2{0, landsAsHeld ? iconHeight / 2 : 0});
    }
}

namespace {

// A bare level of the kind whose touches mind a tool at work themselves.
class Minding : public ToolPhase {
public:
    Minding() : ToolPhase({.number = 1}, {}) {}
    using ToolPhase::isOccupied;
    using ToolPhase::putToolDown;

private:
    void createContent() override { background = createBackground(this, "P1_bg.png"); }
    void touchTool(int, Vec2) override {}
};

}  // namespace

// Its touches wait while a timer is to put a tool down, by whichever name of the level's the timer calls the one way.
TEST_F(GameTest, AToolPhaseMindsEveryTimerThatPutsAToolDown) {
    Minding* level = blankScene()->add(create<Minding>());
    ASSERT_FALSE(level->isOccupied());
    level->after(1, &Minding::putToolDown);
    EXPECT_TRUE(level->isOccupied());
}
