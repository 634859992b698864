#include "GameTest.h"

#include "phases/phase7/JuiceMaking.h"
#include "shell/SkeletonAnimation.h"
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

// The one of the two rigs that has that slot.
SkeletonAnimation* rigWith(std::string_view slot) {
    for (auto* rig : drive::nodesOf<SkeletonAnimation>())
        if (rig->findSlot(slot)) return rig;
    return nullptr;
}

bool isShown(SkeletonAnimation* rig, std::string_view slot) { return rig->findSlot(slot)->color.a > 0; }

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

// Each art set has its own hair on both of them, his brows tinted its way, and her eyes of its colour, which are the
// ones that follow the finger.
TEST_F(GameTest, Level7And17DressTheCoupleInTheirArtSet) {
    using Choice = std::array<const char*, 2>;  // the slot that is shown, and the one that is not
    const struct {
        int level;
        std::array<float, 3> brows;  // as they stand, which is drawn as a brown and a dark grey
        Choice hisHair, herHair, herEyes;
        const char* herEyePicture;
        bool hasBackHair;
    } looks[] = {
        {7,
         {100, 200, 0},
         {"1 to 10 hair_df", "11 to 20 hair_df"},
         {"Hair_3", "Hair_4"},
         {"Eye_Ball_Blue", "Eye_Ball_Red"},
         "p10.png",
         true},
        {17,
         {200, 200, 200},
         {"11 to 20 hair_df", "1 to 10 hair_df"},
         {"Hair_4", "Hair_3"},
         {"Eye_Ball_Red", "Eye_Ball_Blue"},
         "p20.png",
         false},
    };
    for (const auto& look : looks) {
        SCOPED_TRACE(look.level);
        play(format("open Phase7 {}\nuntil scene Phase7\nwait 3.2\nback\nuntil shown P7_Panel_Tool_5_1.png at "
                    "101,240\nwait 1\ndown 200,300\nmove 600,800 in 0.3",
                    look.level));

        SkeletonAnimation *him = rigWith("ball_l"), *her = rigWith("Eye_Ball_Blue");
        ASSERT_TRUE(him && her);
        const auto expectWorn = [](SkeletonAnimation* rig, const Choice& choice) {
            EXPECT_TRUE(isShown(rig, choice[0])) << choice[0];
            EXPECT_FALSE(isShown(rig, choice[1])) << choice[1];
        };
        expectWorn(him, look.hisHair);
        for (const char* brow : {"R eyebrow", "L eyebrow", "R eyebrow_sad", "l eyebrow_sad"}) {
            const glm::vec4 colour = him->findSlot(format("1 to 10 {}", brow))->color;
            EXPECT_EQ((std::array{colour.r, colour.g, colour.b}), look.brows) << brow;
        }
        expectWorn(her, look.herHair);
        expectWorn(her, look.herEyes);
        EXPECT_EQ(isShown(her, "Hair_1_Back"), look.hasBackHair);
        EXPECT_EQ(her->findSlot(look.herEyes[0])->picture.texture.get(), textures().get(look.herEyePicture).get())
            << look.herEyePicture;
        play("up");
    }
}
