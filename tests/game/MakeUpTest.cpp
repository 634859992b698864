#include "engine/platform/Files.h"
#include "phases/makeover/LipStick_Popup.h"
#include "tests/game/GameTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace {

// A make-up scene, with places on the screen.
struct Salon {
    const char* scene;
    int level;
    float seat, squeeze;
    float lipLine;  // how far down her painted lips the line between them crosses their middle

    Vec2 onScreen(Vec2 onHer) const { return {onHer.x + seat, screenCentre.y + (onHer.y - screenCentre.y) * squeeze}; }
    std::string place(Vec2 point) const {
        return format("{},{}", point.x, screenCentre.y + (point.y - screenCentre.y) * squeeze);
    }
    Rect around(Vec2 onHer, Vec2 size) const { return Rect::centredOn(onScreen(onHer), {size.x, size.y * squeeze}); }
};

void PrintTo(const Salon& salon, std::ostream* out) { *out << "level" << salon.level; }

// Level 8 cuts the hole in her lips 4 points higher than it lays the snapshot under it.
constexpr Salon levelFive{"Phase5_part2", 5, 0, 0.8f, 0.3f}, levelEight{"Phase8", 8, 50, 1, 0.4f};

// Where the screen has the bright green crayon, which nothing else in the salon comes near.
std::vector<Vec2> greenPixels() {
    const Image screen = director().snapshot();
    std::vector<Vec2> found;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            if (const Color pixel = screen.at(x, y); pixel.g > 190 && pixel.r < 50 && pixel.b < 50)
                found.emplace_back(x, screen.height - 1 - y);
    return found;
}

int countIn(const std::vector<Vec2>& pixels, Rect area) {
    return int(std::ranges::count_if(pixels, [&](Vec2 pixel) { return area.contains(pixel); }));
}

}  // namespace

class MakeUpTest : public GameTest {
protected:
    void enter(const Salon& chosen) {
        salon = chosen;
        play(format("open {} {}\nuntil shown P5_MainPanelTool_4.png\nwait 1.5", salon.scene, salon.level));
    }

    void openLips() { openPopup("P5_MainPanelTool_2.png", {380, 380}, "LipStick_Popup"); }
    void openEye() { openPopup("P5_MainPanelTool_4.png", {340, 520}, "EyeShadow_Popup"); }

    // All over the popup, far beyond her lips or eyelid.
    void scribbleGreen() {
        play("tap Common_DoublePanel_right.png\nwait 0.6\ntap Paint_BrushPanel_8.png");
        play(format("down {0}\nrub {0} {1} 12\nup", salon.place({124, 483}), salon.place({674, 850})));
    }

    void closePopup() { play("tap CheckList_right.png\nwait 4"); }

    Salon salon{};

private:
    void openPopup(const char* tool, Vec2 onHer, const char* popup) {
        const Vec2 target = salon.onScreen(onHer);
        play(format("drag {} {},{}\nuntil node {} within 2\nwait 1.6", tool, target.x, target.y, popup));
    }
};

class PaintedFaceTest : public MakeUpTest, public testing::WithParamInterface<Salon> {};

TEST_P(PaintedFaceTest, PaintShowsOnHerLipsAndEyelidsAndNowhereElse) {
    enter(GetParam());

    // The first popup changes the order of her layers for the second, so the two art sets take them in turn.
    for (const bool isLips : {salon.level<10, salon.level> 10}) {
        isLips ? openLips() : openEye();
        scribbleGreen();

        const Rect feature = isLips ? Rect{230, 550, 340, 170} : Rect{230, 600, 420, 240};
        const Rect inPopup = salon.around(feature.centre() - Vec2{salon.seat, 0}, feature.size());
        std::vector<Vec2> painted = greenPixels();
        std::erase_if(painted, [](Vec2 pixel) { return pixel.y < 420; });  // the crayon itself
        EXPECT_GT(painted.size(), 8000u);
        EXPECT_EQ(countIn(painted, inPopup), std::ssize(painted));
        closePopup();
    }

    const std::vector<Vec2> green = greenPixels();
    const int onLips = countIn(green, salon.around({415, 388}, {102, 52}));
    const int onLeftLid = countIn(green, salon.around({336, 556}, {104, 58}));
    const int onRightLid = countIn(green, salon.around({497, 556}, {104, 58}));
    EXPECT_GT(onLips, 700);
    EXPECT_GT(onLeftLid, 700);
    EXPECT_NEAR(onRightLid, onLeftLid, onLeftLid / 10);
    EXPECT_EQ(onLips + onLeftLid + onRightLid, std::ssize(green));

    // The line between her lips is in the snapshot and the lips' outline is the hole, so where the line crosses the
    // painted lips shows whether the snapshot lies straight under the hole.
    const int middle = int(salon.onScreen({415, 388}).x);
    std::vector<float> column;
    for (const Vec2& pixel : green)
        if (int(pixel.x) == middle) column.push_back(pixel.y);
    std::ranges::sort(column);
    ASSERT_GT(column.size(), 10u);
    std::vector<float> gaps;  // as fractions of the way down; her outline and the shine on her lower lip make others
    for (size_t i = 1; i < column.size(); ++i)
        if (column[i] - column[i - 1] > 1)
            gaps.push_back((column.back() - (column[i] + column[i - 1]) / 2) / (column.back() - column.front()));
    EXPECT_THAT(gaps, testing::Contains(testing::FloatNear(salon.lipLine, 0.04f)));
}

INSTANTIATE_TEST_SUITE_P(Levels, PaintedFaceTest,
                         testing::Values(levelFive, Salon{"Phase5_part2", 15, 0, 0.8f, 0.3f}, levelEight,
                                         Salon{"Phase8", 18, 50, 1, 0.4f}));

TEST_F(MakeUpTest, OnlyAFinishedPopupReplacesHerLips) {
    enter(levelEight);
    openLips();
    scribbleGreen();
    closePopup();

    openLips();
    play("back\nexpect not node LipStick_Popup\nwait 1");
    EXPECT_GT(greenPixels().size(), 700u);

    openLips();
    closePopup();
    EXPECT_TRUE(greenPixels().empty());
}

TEST_F(MakeUpTest, SheKeepsHerOwnLipsWhenTheSnapshotCannotBeSaved) {
    std::filesystem::create_directories(files().writablePath("lipIMG.png/in the way"));
    enter(levelEight);
    openLips();
    closePopup();
    play("expect shown P5_Character_10.png\nexpect not shown P8_dirtLip.png");
}

TEST_F(MakeUpTest, AStickerKeepsUnderTheFingerInTheSqueezedPopupAndIsLetGoForASecondFinger) {
    enter(levelFive);
    openLips();
    play("tap P5_LP_button2_0.png\nwait 0.6");
    const auto place = [&](int kind, Vec2 to) {
        const std::string picture = getFormatedString(Stickers::pictures, kind);
        play(format("tap \"{}\"\nwait 0.6", picture));
        Node* sticker = drive::nodesShowing(picture).back();  // the one under its icon
        play(format("drag {} {}", salon.place(sticker->position()), salon.place(to)));
        EXPECT_LT(glm::distance(sticker->position(), to), 1);
        return sticker;
    };
    Node* first = place(1, {230, 820});
    Node* second = place(2, {570, 820});

    play(format("down {}", salon.place(first->position())));
    EXPECT_TRUE(first->isBusy());
    play(format("down {} finger 2\nup finger 2\nup", salon.place(second->position())));
    EXPECT_FALSE(first->isBusy());
    EXPECT_FALSE(second->isBusy());

    // Fingers side by side turn its top to the side.
    play(format("down {}\ndown 670,758 finger 2\nmove 700,758 in 0.3 finger 2", salon.place(second->position())));
    EXPECT_NEAR(second->scale().x, 1.3f, 0.02f);
    EXPECT_NEAR(second->rotation(), -90, 1);
}
