// The manicure and the pedicure, where their play-throughs cannot show enough: held fingers, exact counts, and turns
// of the tray at awkward moments.
#include "tests/game/GameTest.h"

#include <algorithm>
#include <fstream>

namespace {

struct Salon : GameTest {
    // A salon's play-through, up to the step whose comment begins so.
    void playUpTo(std::string_view salon, std::string_view step) {
        countLevel = 0;  // the map opens on its first page, as in a fresh game
        std::ifstream file(format("{}/{}/through.play", PLAYS, salon));
        std::string script;
        for (std::string line; std::getline(file, line) && !line.starts_with(format("# {}", step));)
            script += line + "\n";
        play(script);
    }

    static std::vector<Sprite*> showing(std::string_view picture) {
        std::vector<Sprite*> found;
        for (Sprite* sprite : drive::nodesOf<Sprite>())
            if (sprite->picture() == picture) found.push_back(sprite);
        return found;
    }

    static int rinsedSpots() {
        return int(std::ranges::count_if(showing("mediBubble.png"), [](Sprite* spot) { return spot->opacity() == 0; }));
    }
};

// The manicure's shower: its count of rinsed spots once meant "done" at 26.
TEST_F(Salon, TheShowerCanBeTakenAgainAfterAnyNumberOfRinsedSpots) {
    playUpTo("manicure", "The shower");
    play("down pedicureTool3.png");
    for (Sprite* spot : showing("mediBubble.png")) {
        const Vec2 under = spot->position() + Vec2{10, -100};  // the water lands 100 above the finger
        for (int wiggle = 0; spot->opacity() > 0 && rinsedSpots() < 26 && wiggle < 40; ++wiggle)
            play(format("move {},{}", under.x + (wiggle % 2 ? 2 : -2), under.y));
        if (rinsedSpots() == 26) break;
    }
    ASSERT_EQ(rinsedSpots(), 26);
    play("up\nwait 0.5\ndown pedicureTool3.png\nmove 300,500\nmove 310,500");
    EXPECT_FALSE(showing("pedicureToolUse2.png").front()->position() == offScreen);
    play("rub 140,360 320,620 12\nrub 480,360 640,600 12\nup");
    EXPECT_EQ(rinsedSpots(), 34);
}

// Touches come back 1.8 s after a cut, while the tip is still in sight; a finger that stays on it must not cut it
// again.
TEST_F(Salon, ATipIsCutOnceThoughTheFingerStaysOnIt) {
    playUpTo("manicure", "The cutter");
    play("mark\ndown pedicureTool5.png\nmove 92,412\nwait 1.83\nmove 95,415\nmove 92,412\nmove 95,415\nwait 2");
    play("move 249,311\nwait 2.5\nmove 521,307\nwait 2.5");
    play("expect not played \"looks good.mp3\"");
    play("move 631,330\nwait 2.5\nup\nexpect played \"looks good.mp3\" 1");
}

// The nail art is taken at once after the remover, whose picture is still shrinking where the home button comes down.
TEST_F(Salon, TheNailArtPanelPaintsOneDesignAndTakesItOffAgain) {
    playUpTo("manicure", "The nail-art panel");
    Sprite* home = showing("Setting_2_11.png").front();
    Sprite* lastPicture = showing("NailViewHint6.png").front();
    play("tap pedicureTool8.png");
    for (int frame = 0; frame < 30; ++frame) {
        play("wait 0.02");
        ASSERT_FALSE(lastPicture->scale().x > 0 && home->overlaps(lastPicture)) << "frame " << frame;
    }
    play("until shown NailPaintThumb3.png\nwait 0.4\ntap NailPaintThumb4.png\ntap 726,980");
    play("expect shown NailPaintThumb7.png\ntap NailPaintThumb7.png\nexpect shown MedicureNailPaint_7_1.png");
    play("expect shown MedicureNailPaint_7_10.png\nexpect not shown MedicureNailPaint_4_1.png\nexpect not shown "
         "left1.png");
    play("tap NailPaintThumb7.png\nexpect not shown MedicureNailPaint_7_1.png\nexpect shown left1.png");
    play("tap 46,980\nexpect shown NailPaintThumb1.png\nexpect not shown NailPaintThumb7.png");
}

// The circle that shows the tool in hand stands clear of the home button, both where the button rests and where it
// steps down to while the nail-art panel is in.
TEST_F(Salon, TheToolCircleLiesClearOfTheHomeButtonInBothItsPlaces) {
    playUpTo("manicure", "The nail-art panel");
    Sprite* home = showing("Setting_2_11.png").front();
    Sprite* circle = showing("NailViewHint6.png").front();
    const auto clear = [&] {
        circle->setScale(1);
        return !home->overlaps(circle);
    };
    EXPECT_TRUE(clear());
    play("tap pedicureTool8.png\nuntil shown NailPaintThumb3.png\nwait 0.5");
    EXPECT_TRUE(clear());
}

// A turn of the tray stops its icons' own actions, so nothing that must happen later may wait on them.
TEST_F(Salon, TheCutterComesBackThoughTheTrayIsTurnedWhileItSnips) {
    playUpTo("pedicure", "Three long edges");
    play("down medi_paneltool3.png\nmove 593,200 in 0.2\nmove 593,291 in 0.4\nup\nwait 1.4");
    for (int tap = 0; tap < 6; ++tap) play("tap 728,155");
    play("wait 0.5\ntap 44,155\nwait 1\nexpect shown medi_paneltool3.png");
    play("down medi_paneltool3.png\nmove 536,160 in 0.2\nmove 536,248 in 0.4\nup\nwait 2.5");
    play("expect not shown medi_NailOuterPart1.png\nexpect not shown medi_NailOuterPart2.png");
}

// The remover's end turns the tray half a second later; a tap on the arrow in that time must not turn it off the end.
TEST_F(Salon, ATurnJustAfterTheRemoverStaysOnTheTraysTwoPagesAndLightsThePaint) {
    playUpTo("pedicure", "The remover");
    play("down medi_paneltool4.png\nrub 350,205 385,235 2.5\nrub 475,225 505,255 2.5\nrub 270,222 300,252 2.5");
    Sprite* lastMark = showing("medi_injury4.png").front();
    for (int move = 0; lastMark->opacity() > 0 && move < 200; ++move) play(move % 2 ? "move 550,265" : "move 575,280");
    play("up\ntap 728,155\nwait 1\nexpect shown pedicureTool8.png");
    play("tap pedicureTool8.png\nuntil shown NailPaintThumb3.png within 1\nwait 0.4\ntap done.png\nwait 1");
    play("expect shown medi_paneltool5.png");
}

// Patches 3 and 4 lie so close that one move takes both; the step still ends, once, when two were gone before.
TEST_F(Salon, TheDeadSkinStepEndsThoughTwoPatchesGoInOneMove) {
    playUpTo("pedicure", "The pusher");
    play("mark\ndown medi_paneltool5.png\nmove 441,272 in 0.4\nwait 1\nmove 652,573 in 0.4\nwait 1\nmove 363,313\nwait "
         "1\nup");
    play("expect played \"feels much better .mp3\" 1\nexpect shown medi_whiteDirt.png at 218,429");
}

// The feet go into a tub as the finger still holds it, and the lift that follows is lost to the touch lock: the tub's
// picture must not stay up through the soak and beyond it.
TEST_F(Salon, TheTubsPictureGoesWhenTheFeetGoIn) {
    playUpTo("pedicure", "The flower bath");
    play("expect not shown MediHint6.png");
}

// The bare toenails in a tub ride on the feet in it, at their places on the feet out of it.
TEST_F(Salon, TheToenailsInATubAreOnItsFeet) {
    play("open leg_Menicure\nuntil scene leg_Menicure");
    for (int toe = 1; toe <= 5; ++toe) {
        for (const auto& file : {format("Medi_leftLeg{}.png", toe), format("medi_rigthLeg{}.png", toe)}) {
            const auto nails = showing(file);
            ASSERT_EQ(nails.size(), 3u) << file;
            for (Sprite* nail : nails) {
                const auto* feet = dynamic_cast<const Sprite*>(nail->parent());
                ASSERT_TRUE(feet && feet->picture() == "medi_leg.png") << file;
                EXPECT_EQ(nail->position(), nails.front()->position()) << file;
            }
        }
    }
}

// A prompt asked for while the opening line's timer is pending plays at once, and that timer still plays it again.
TEST_F(Salon, AnEarlyPromptIsHeardAtOnceAndAgainAfterTheOpeningLine) {
    play("open leg_Menicure\nuntil scene leg_Menicure\nmark\ndown medi_paneltool1.png\nup\nwait 0.1");
    play("expect played \"use the soap.mp3\" 1\nwait 7\nexpect played \"use the soap.mp3\" 2");
}

}  // namespace
