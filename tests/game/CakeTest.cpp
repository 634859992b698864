/*
 * Plays the spray and card popups over a bare phase and checks what they hand back to it. The
 * fixture sets the level, opens a popup and waits for it to settle; scripts then drag, tap and
 * pinch, and the tests compare the owner's record with the globals left behind. The last test
 * opens its popup by hand, because it has to watch the opening frame by frame.
 */
#include "GameTest.h"

#include "engine/platform/Files.h"
#include "story/StoryPhase.h"
#include "story/popups/MarryMePopup.h"
#include "story/popups/Spray_Popup.h"

#include <filesystem>

namespace {

// A bare phase that keeps what its popups hand over.
class Owner : public StoryPhase {
public:
    explicit Owner(int number) : StoryPhase({.number = number, .isSecondScene = true}) {}
    using StoryPhase::openPopup;

    // Empty until a colour is handed over, so that no call at all can be told from a call with
    // black.
    std::optional<Color> mix;
    // A count and not a flag, so that a task reported twice would show.
    int changes = 0;

private:
    void createContent() override {}
    void sprayChange(Color color) override { mix = color; }
    void Change() override { ++changes; }
    Sprite* cardHolder() override { return createSprite(this, "", screenCentre); }
};

class CakeTest : public GameTest {
protected:
    template <class Popup> Owner* openOver(int level) {
        // Set before the popup is made, so that the popup meets the right level from its
        // construction on.
        WhichLevel = level;
        auto* owner = blankScene()->add(create<Owner>(currentPhase()));
        owner->openPopup(create<Popup>(), screenCentre);
        play("wait 2");
        return owner;
    }
};

}  // namespace

TEST_F(CakeTest, AFourthBottleChangesNothingThatIsHandedOver) {
    for (int level : {4, 5, 18}) {
        SCOPED_TRACE(level);
        const Owner* owner = openOver<Spray_Popup>(level);
        for (int bottle : {1, 8, 3, 6}) play(format("drag P4_PanelBottal_{}.png P4_Bowl_2.png\nwait 3.1", bottle));
        play("drag P4ladle.png P4_Bowl_2.png\nuntil not node Spray_Popup within 6");

        EXPECT_EQ(owner->mix, (Color{61, 215, 52}));
        // The last bottle dragged still shows in BottleNo, while FinalBottleNo stays at 3 after
        // the fourth.
        EXPECT_EQ(FinalBottleNo, 3);
        EXPECT_EQ(BottleNo, 6);
        EXPECT_EQ(cakeColor, Color::black);
        EXPECT_TRUE(isSparyDone);  // nobody here clears it, and the next popup works all the same
    }
}

TEST_F(CakeTest, AMixOverAnotherLevelHandsNothingOver) {
    // Given a known value here, so that the check at the end does not rest on what an earlier test
    // left.
    cakeColor = Color::black;
    const Owner* owner = openOver<Spray_Popup>(6);
    for (int bottle : {1, 2, 3}) play(format("drag P4_PanelBottal_{}.png P4_Bowl_2.png\nwait 3.1", bottle));
    play("drag P4ladle.png P4_Bowl_2.png\nuntil not node Spray_Popup within 6");

    // The popup mixes and closes as usual over this level; only the calls to its owner are left
    // out.
    EXPECT_FALSE(owner->mix);
    EXPECT_EQ(owner->changes, 0);
    EXPECT_EQ(cakeColor, Color::black);
    EXPECT_EQ(FinalBottleNo, 3);
}

TEST_F(CakeTest, TwoFingersTurnAndStretchAStickerWithinBounds) {
    openOver<MarryMePopup>(10);
    // The picture's name holds a space, so it carries its own quotes to stay one word in the
    // script.
    const std::string name = "\"p2_Dimond__sticker_01 (1).png\"";
    play(format("tap P3_button3_0.png\nwait 0.6\ntap {0}\nwait 0.6\npinch {0} 40 200", name));

    const auto children = find<MarryMePopup>()->children();
    const Node* sticker = children[children.size() - 2];  // only the tick lies above it
    EXPECT_NEAR(sticker->rotation(), 90, 0.1);
    EXPECT_GT(sticker->scale().x, 1.3f);
    EXPECT_LT(sticker->scale().x, 1.5f);
}

TEST_F(CakeTest, ACardThatCannotBeSavedStillFinishesItsTask) {
    const Owner* owner = openOver<MarryMePopup>(20);
    // A directory that is not empty stands where the card's file should go, so neither writing nor
    // renaming a file onto that path can succeed.
    std::filesystem::create_directories(files().writablePath("MarryMeCardIMG.png/in the way"));
    play("tap CheckList_right.png\nwait 1");

    EXPECT_EQ(owner->changes, 1);
    EXPECT_TRUE(isMarryMeDone);
    EXPECT_EQ(owner->childByTag(PopupTag), nullptr);
}

// The card's own shade grows and shrinks with it; it must still cover the whole room, and be only as dark as the card
// is large, or a dark box is seen swelling out of the table and shrinking back into it.
TEST_F(CakeTest, TheCardsShadeCoversTheRoomAndDarkensAsTheCardGrows) {
    // The fixture's helper is not used here, because its two seconds of waiting would pass over
    // the whole growth.
    WhichLevel = 10;
    auto* owner = blankScene()->add(create<Owner>(currentPhase()));
    // Opened well away from the centre, so that the shade has much farther to reach on some sides
    // than on others.
    owner->openPopup(create<MarryMePopup>(), {120, 900});
    const auto* popup = find<MarryMePopup>();
    const Node* shade = nullptr;
    for (const Node* child : popup->children())
        if (drive::pictureOf(*child) == "Complete_PopupBg.png") shade = child;
    ASSERT_TRUE(shade);

    const Vec2 window = director().winSize();
    const auto expectCoveredAndNoDarker = [&](const char* moment) {
        const float grown = popup->scale().x;
        // The limit follows the scale, with 4 to spare: at half size the shade may be no darker
        // than 79.
        EXPECT_LE(shade->opacity(), 150 * grown + 4) << moment << " at scale " << grown;
        // A card this small is held to the limit on darkness alone, which is at most 11.5 here;
        // its shade need not cover the room yet.
        if (grown < 0.05f) return;
        const Rect box = shade->screenBox();
        EXPECT_LE(box.x, 1) << moment << " at scale " << grown;
        EXPECT_LE(box.y, 1) << moment << " at scale " << grown;
        EXPECT_GE(box.right(), window.x - 1) << moment << " at scale " << grown;
        EXPECT_GE(box.top(), window.y - 1) << moment << " at scale " << grown;
    };
    // Twenty frames are a third of a second, by whose end the shade must have its full opacity.
    for (int frame = 0; frame < 20; ++frame) {
        play("wait 0.0167");
        expectCoveredAndNoDarker("growing");
    }
    EXPECT_EQ(shade->opacity(), 150);

    play("wait 2\ntap CheckList_right.png");
    for (int frame = 0; frame < 15; ++frame) {
        play("wait 0.0167");
        if (popup->children().empty()) break;
        expectCoveredAndNoDarker("shrinking");
    }
}
