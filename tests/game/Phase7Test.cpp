#include "GameTest.h"

#include "phases/phase7/JuiceMaking.h"
#include "story/StoryPhase.h"

#include <fstream>
#include <optional>

namespace {

// A bare phase of level 7, for its popups to open over.
class Owner : public StoryPhase {
public:
    Owner() : StoryPhase({.number = 7, .isSecondScene = true}) {}
    using StoryPhase::openPopup;

private:
    void createContent() override {}
};

constexpr Vec2 fruitHomes[] = {{216, 647}, {365, 644}, {527, 649}, {212, 509}, {536, 504}, {373, 501}};

}  // namespace

// The hand first points from the first fruit that the panel asks for. One of the first two is always asked for first;
// dropped into the jug before the hand appears, the hand must start from the next one that is still wanted.
TEST_F(GameTest, TheFirstJuiceHintStartsFromAFruitStillWanted) {
    for (const uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        WhichLevel = 7;
        blankScene()->add(create<Owner>())->openPopup(create<JuiceMaking>(), screenCentre);
        play("wait 0.65\ndrag P7_fruit_1.png 230,330 in 0.1\ndrag P7_fruit_2.png 230,330 in 0.1\nwait 0.15");

        const auto hands = drive::nodesShowing("Common_Indication_Hand.png");
        ASSERT_EQ(hands.size(), 1u);
        const Vec2 at = hands.front()->position();
        const auto isNear = [at](Vec2 home) { return glm::distance(at, home) < 3; };
        EXPECT_TRUE(isNear(fruitHomes[2]) || isNear(fruitHomes[3])) << at.x << "," << at.y;
    }
}

// Breathing, the last task, is rewarded and hands its tool back in the same frame, and both ask for the ending. The
// tools leave with one small swing towards the edge; asked twice, the panel would swing out twice as far.
TEST_F(GameTest, Level7SlidesItsPanelOutOnceAtItsEnd) {
    std::ifstream file(PLAYS "/level7/reordered.play");
    const std::string whole{std::istreambuf_iterator<char>(file), {}};
    play(whole.substr(0, whole.rfind("until scene LevelScreenNew")));  // up to the last breath

    // Where the panel turns back from its swing, before it slides away for good.
    constexpr float home = 100, swing = 70;
    std::optional<float> turn;
    for (float was = home; !turn && !drive::nodesShowing("Common_Panel.png").empty(); play("wait 0.0167")) {
        const float x = drive::nodesShowing("Common_Panel.png").front()->position().x;
        if (x > was) turn = was;
        was = x;
    }
    ASSERT_TRUE(turn);
    EXPECT_NEAR(*turn, home - swing, 15);
}
