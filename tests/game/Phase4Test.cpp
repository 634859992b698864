/*
 * Drives level 4, and level 14 with the second art set, by scripted touches and checks how the man
 * looks, what the popups show and which global flags remain. Each test opens the scene with
 * enter(); offer() then brings a styled task to its choosing popup, and win() goes on through the
 * pick and the rub. Results are read from the rig's slots by worn(), from the colours of pictures,
 * or by expectations inside the scripts. The steps are timed, so the waits between them matter as
 * much as their order.
 */
#include "phases/phase4/Phase4.h"

#include "story/Looks.h"
#include "tests/game/GameTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// How to get through each styled task's popups. The rub ends just after the close-up has been won.
struct Styled {
    // toTarget and rub are script text that is pasted unchanged into play(), the rub being several
    // lines long; choosing and making are node names that the scripts wait for.
    const char *toTarget, *choosing, *making, *rub;
};
constexpr Styled haircut{"drag P4_PTool1.png 560,530", "ChooseHairStyle_Popup", "MakeHairStyle_Popup",
                         "down P4_MoveTool1.png\nrub 420,470 480,510 1.1\nup"},
    beardTrim{"drag P4_PTool2.png 570,110", "ChooseBeard_Popup", "MakeBeard_Popup",
              "down P4_BeardTreamer.png\nrub 380,200 520,300 2.15\nup"},
    shave{"drag P4_PTool4.png 590,210", "ChooseMustache_Popup", "MakeMustache_Popup",
          "down P4_Razor.png\nrub 430,290 530,310 0.9\nup"};

// Ends as soon as the flag is up, while Spray_Popup may still be open, so a caller that needs it
// gone must wait for that. The closing line break lets further script lines be appended directly.
constexpr auto mixScent = R"(
tap P4_PTool3.png
until node Spray_Popup
until input
drag P4_PanelBottal_1.png P4_Bowl_2.png
wait 3.1
drag P4_PanelBottal_2.png P4_Bowl_2.png
wait 3.1
drag P4_PanelBottal_3.png P4_Bowl_2.png
wait 3.1
drag P4ladle.png P4_Bowl_2.png
expect global isSparyDone true
)";

class Level4 : public GameTest {
protected:
    void enter(int level = 4) { play(format("open Phase4 {}\nuntil scene Phase4\nback\nwait 4.1", level)); }
    // Stops with the popup open and nothing picked. Waiting for input first lets it follow a win()
    // or a closed popup.
    void offer(const Styled& task) {
        play(format("until input\n{}\nuntil node {}\nuntil input", task.toTarget, task.choosing));
    }
    // The tap at 255,316 picks the third style, which is why the expectations in these tests name
    // hair_03, beard_03 or pictures ending in 3. It returns right after the rub, before the result
    // is on him, so callers wait before they look at the rig.
    void win(const Styled& task) {
        offer(task);
        play(format("tap 255,316\nuntil node {}\nuntil input\n{}", task.making, task.rub));
    }

    // Every task of the level, the shave last.
    void groomFully() {
        for (const Styled& task : {haircut, beardTrim}) {
            win(task);
            play("wait 4");
        }
        play(std::string(mixScent) + "until not node Spray_Popup\ndrag P4_PTool3.png 424,160\nwait 3.1");
        // One drag for each ear: the first point clears earHairWild, the second earHairWild2.
        play("drag P4_PTool5.png 327,310\nwait 1.4\ndrag P4_PTool5.png 630,312");
        // No wait follows, so that a caller can act or watch from the very start of the level's
        // ending.
        win(shave);
    }

    // All that can be seen of his hair, his beard and his moustache.
    static std::vector<std::string> worn() {
        // The order of this list is the order of the result, and ElementsAre compares in order, so
        // expectations must name the cut's stages first, then the ears, then hair, beard and
        // moustache.
        std::vector<std::string> slots{"procces/1",   "procces/2",   "procces/1-2",
                                       "procces/2-2", "earHairWild", "earHairWild2"};
        // Slots of both art sets are looked at whichever level is open, so a piece from the wrong
        // set turns up as an extra name and fails the test.
        for (const char* set : {"1 to 10", "11 to 20"}) {
            for (const char* wild : {"hair_df", "massy_hair", "beard_0", "mustache_0"})
                slots.push_back(format("{} {}", set, wild));
            for (const char* styles : {"hair_0%d", "beard_0%d", "mustache_0%d"})
                for (const auto& style : numbered(styles, 1, 4)) slots.push_back(format("{} {}", set, style));
        }
        // Anything not wholly transparent counts as worn, even halfway through a fade. Every name
        // listed must exist in the rig, since the slot is dereferenced unchecked.
        std::erase_if(slots, [](const auto& slot) { return find<SkeletonAnimation>()->findSlot(slot)->color.a == 0; });
        return slots;
    }
    static float zoom() { return find<SkeletonAnimation>()->parent()->scale().x; }

    // How a picture looks on the whole under a tint: the mean of its solid pixels, multiplied.
    static Color drawn(const TexturePtr& picture, Color tint) {
        const Image image = Image::load(picture->name());
        int r = 0, g = 0, b = 0, n = 0;
        for (const Color& pixel : image.pixels) {
            // Soft edges are left out, as their colour would shift the mean.
            if (pixel.a < 250) continue;
            r += pixel.r, g += pixel.g, b += pixel.b, ++n;
        }
        EXPECT_GT(n, 0) << picture->name();
        // The expectation above does not stop the function, so this keeps the divisions below from
        // dividing by zero.
        n = std::max(n, 1);
        // Whole-number arithmetic, multiplied before the division by 255: a mean of 200 under a
        // tint of 128 gives 25600 / 255 = 100.
        return {uint8_t(r / n * tint.r / 255), uint8_t(g / n * tint.g / 255), uint8_t(b / n * tint.b / 255)};
    }
};

}  // namespace

TEST_F(Level4, HeWearsWhatWasChosenInEitherArtSet) {
    for (const int level : {4, 14}) {
        enter(level);
        EXPECT_THAT(worn(), ElementsAre("earHairWild", "earHairWild2", hairSlot("hair_df"), hairSlot("massy_hair"),
                                        hairSlot("beard_0"), hairSlot("mustache_0")));
        for (const Styled& task : {haircut, beardTrim, shave}) {
            win(task);
            play("wait 4");
        }
        // Just one ear is trimmed, so earHairWild2 must still be in the list below. The list is
        // exact, which also proves that no stage of the cut and no wild piece was left visible.
        play("drag P4_PTool5.png 327,310");
        EXPECT_THAT(worn(),
                    ElementsAre("earHairWild2", hairSlot("hair_03"), hairSlot("beard_03"), hairSlot("mustache_03")));
    }
}

// And the beard or moustache that the popup does not work on, as he wears it out there.
TEST_F(Level4, TheMirrorInTheShavingPopupsShowsTheHairThatHeWears) {
    for (const char* set : {"P4", "P14"}) {
        // The view compares the text; two plain const char pointers would be compared by address.
        enter(set == std::string_view("P4") ? 4 : 14);
        const auto expectMirror = [&](const char* popup, std::initializer_list<const char*> shown,
                                      std::initializer_list<const char*> hidden) {
            play(format("tap 255,316\nuntil node {}\nuntil input", popup));
            for (const char* picture : shown) play(format("expect shown {}_{}.png", set, picture));
            for (const char* picture : hidden) play(format("expect not shown {}_{}.png", set, picture));
        };
        offer(beardTrim);
        // The tap has just picked beard 3, which must not bring up hair 3 or moustache 3 in the
        // mirror.
        expectMirror("MakeBeard_Popup", {"MirrorHair0", "DefaultMustache"}, {"MirrorHair3", "ActualMustache3"});
        play("tap Common_Close.png\nwait 1");
        offer(shave);
        // DefaultBeard also shows that the beard picked in the popup closed before was dropped, as
        // it had not been rubbed in.
        expectMirror("MakeMustache_Popup", {"MirrorHair0", "DefaultBeard"}, {"ActualBeard3"});
        play("tap Common_Close.png\nwait 1");
        for (const Styled& task : {haircut, beardTrim}) {
            win(task);
            play("wait 4");
        }
        offer(shave);
        expectMirror("MakeMustache_Popup", {"MirrorHair3", "ActualBeard3"}, {"MirrorHair0", "DefaultBeard"});
    }
}

// The haircut's mirror used to show him clean-shaven, whatever grew on his face out there.
TEST_F(Level4, TheHaircutsMirrorShowsTheBeardAndMoustacheThatHeWears) {
    for (const char* set : {"P4", "P14"}) {
        enter(set == std::string_view("P4") ? 4 : 14);
        // Opens the popup and closes it again without cutting, so the haircut is still to be done
        // and the check can be repeated after the beard trim.
        const auto expectMirror = [&](std::initializer_list<const char*> shown,
                                      std::initializer_list<const char*> hidden) {
            offer(haircut);
            play("tap 255,316\nuntil node MakeHairStyle_Popup\nuntil input");
            for (const char* picture : shown) play(format("expect shown {}_{}.png", set, picture));
            for (const char* picture : hidden) play(format("expect not shown {}_{}.png", set, picture));
            play("tap Common_Close.png\nwait 1");
        };
        expectMirror({"DefaultBeard", "DefaultMustache"}, {"ActualBeard3"});
        win(beardTrim);
        play("wait 4");
        expectMirror({"ActualBeard3", "DefaultMustache"}, {"DefaultBeard"});
    }
}

// The tufts in his ears used to be thin dark strokes, the same in both art sets.
TEST_F(Level4, HisEarHairIsSolidTuftsInTheColourOfHisHair) {
    for (const auto& [level, hair] : {std::pair{4, Color{116, 67, 42}}, std::pair{14, Color{54, 64, 79}}}) {
        enter(level);
        for (const char* ear : {"earHairWild", "earHairWild2"}) {
            // The tuft is a part of a larger picture, so the loops below stay inside its rectangle
            // and index the whole image by rows.
            const SpriteFrame& tuft = find<SkeletonAnimation>()->findSlot(ear)->picture;
            const Image image = Image::load(tuft.texture->name());
            int r = 0, g = 0, b = 0, solid = 0;
            for (int y = int(tuft.rect.y); y < int(tuft.rect.y + tuft.rect.height); ++y)
                for (int x = int(tuft.rect.x); x < int(tuft.rect.x + tuft.rect.width); ++x)
                    if (const Color& pixel = image.pixels[y * image.width + x]; pixel.a >= 250)
                        r += pixel.r, g += pixel.g, b += pixel.b, ++solid;
            // Thin strokes would fill too little of the rectangle. Being fatal, this also guards
            // the divisions by solid that follow.
            ASSERT_GT(solid, int(tuft.rect.width * tuft.rect.height) / 6) << level << " " << ear;
            const Color mean{uint8_t(r / solid), uint8_t(g / solid), uint8_t(b / solid)};
            // The three channel differences are added up: a mean of 130,80,60 against 116,67,42
            // gives 14 + 13 + 18 = 45 and passes.
            EXPECT_LT(std::abs(mean.r - hair.r) + std::abs(mean.g - hair.g) + std::abs(mean.b - hair.b), 60)
                << level << " " << ear << ": " << int(mean.r) << "," << int(mean.g) << "," << int(mean.b);
        }
    }
}

// Tints multiply, so a tint of his dark hair on brown pictures came out all but black.
TEST_F(Level4, TheSecondArtSetsClippingsHaveTheColourOfHisHair) {
    const auto nearHisHair = [](Color color) {
        constexpr Color hair{54, 64, 79};  // his hair's own colour in this art set
        // Each channel has its own margin, so red, for one, may run from 31 to 77.
        return std::abs(color.r - hair.r) < 24 && std::abs(color.g - hair.g) < 24 && std::abs(color.b - hair.b) < 24;
    };
    enter(14);
    std::vector<Color> seen;
    // Sees just the bursts that have live particles at this moment, so it has to be called shortly
    // after the tool reaches its target.
    const auto look = [&] {
        for (const Particles* clippings : drive::nodesOf<Particles>())
            if (const std::string& name = clippings->emission.texture->name();
                (name == "hair_snippet.png" || name == "P14_Clipping.png") && clippings->particleCount() > 0)
                seen.push_back(drawn(clippings->emission.texture, clippings->emission.startColors.front()));
    };
    play("drag P4_PTool5.png 327,310\nwait 0.3");
    look();
    // The extra 1.1 lets the first ear's burst die out; if it were still alive, look() would add
    // it a second time and the count of four would be wrong.
    play("wait 1.1\ndrag P4_PTool5.png 630,312\nwait 0.3");
    look();
    play("wait 1.1\ndrag P4_PTool1.png 560,530\nwait 0.15");
    look();
    for (const engine::Node* node : drive::allNodes())
        if (drive::pictureOf(*node).ends_with("ExtraHair1.png")) {
            const auto* tuft = dynamic_cast<const Sprite*>(node);
            seen.push_back(drawn(tuft->texture(), tuft->color()));
        }
    EXPECT_EQ(seen.size(), 4u);  // the scissors', each ear's, and the tuft on the trimmer
    // The count checked above keeps this loop from passing on an empty list.
    for (const Color& color : seen)
        EXPECT_TRUE(nearHisHair(color)) << int(color.r) << "," << int(color.g) << "," << int(color.b);
}

TEST_F(Level4, TheCutGoesInStagesAndTheSecondArtSetKeepsItsFirstUnderItsSecond) {
    for (const int level : {4, 14}) {
        enter(level);
        win(haircut);
        std::vector<std::vector<std::string>> seen;  // his hair, each time that it changes
        // 250 rounds of 0.02 make five seconds, enough to follow the cut from the end of the rub
        // to the finished style.
        for (int frame = 0; frame < 250; ++frame) {
            auto hair = worn();
            // The search is case-sensitive, so earHairWild, with its capital H, is dropped along
            // with beard and moustache.
            std::erase_if(
                hair, [](const auto& slot) { return slot.find("hair") == slot.npos && !slot.starts_with("procces"); });
            if (seen.empty() || seen.back() != hair) seen.push_back(hair);
            play("wait 0.02");
        }
        const auto stage = [level](int n) { return format("procces/{}{}", n, level == 4 ? "" : "-2"); };
        using Slots = std::vector<std::string>;
        // In level 4 the second stage takes the place of the first; in level 14 both slots are
        // visible together, in the order in which worn() lists them.
        const Slots second = level == 4 ? Slots{stage(2)} : Slots{stage(1), stage(2)};
        EXPECT_THAT(seen, ElementsAre(Slots{hairSlot("hair_df"), hairSlot("massy_hair")}, Slots{stage(1)}, second,
                                      Slots{hairSlot("hair_03")}));
    }
}

TEST_F(Level4, TheViewStaysCloseBehindAPopupAndDrawsBackIfItIsClosed) {
    enter();
    offer(beardTrim);
    // Compared almost exactly, so the view must have finished moving by the time the popup takes
    // input, and again one second after it closes.
    EXPECT_FLOAT_EQ(zoom(), 1.2f);
    play("tap Common_Close.png\nwait 1");
    EXPECT_FLOAT_EQ(zoom(), 1);
}

TEST_F(Level4, TheBackKeyThrowsAwayAResultThatWasNotHandedOver) {
    enter();
    offer(haircut);
    // The pick alone raises the flag, and the back key comes before any rubbing.
    play("tap 255,316\nexpect global isHairselected true\nback\nexpect global isHairselected false");
    win(shave);
    play("until input\nexpect global isMustacheDone true\nback\nexpect global isMustacheDone false");
    play(std::string(mixScent) + "back\nexpect global isSparyDone false");
}

TEST_F(Level4, AMixedScentOutlivesTheBackKeyButNotTheVisit) {
    enter();
    // The closing sound means that the popup is already leaving by itself. A back key from then on
    // removes it but keeps the scent, unlike one pressed straight after the mixing.
    play(std::string(mixScent) + "until played \"pop up Window close.mp3\"\nback\nexpect not node Spray_Popup\nwait 1");
    offer(shave);
    play("back\nexpect global isSparyDone true");

    // Set by hand, so that the new visit has a stale flag to clear besides the one left by the
    // scent.
    isBeardDone = true;
    enter();
    play("expect global isSparyDone false\nexpect global isBeardDone false");
}

TEST_F(Level4, TheHaircutSurvivesTheBackKeyAndATouchOnTheScissors) {
    enter();
    win(haircut);
    // Waiting for the flag to fall again puts the back key after the result has been handed over,
    // so the cut must stay.
    play("until global isHairStyleDone false\nback\nexpect not node MakeHairStyle_Popup\nwait 0.3\nuntil input within "
         "0.5");
    play("tap 96,775\nwait 2.5");
    EXPECT_THAT(worn(), testing::Contains("1 to 10 hair_03"));
}

TEST_F(Level4, AFinishedShaveCannotBeFinishedAgain) {
    enter();
    win(beardTrim);
    // Input is back while the popup still stands, which leaves room for a second rub. The trimmer
    // must stay silent and must not raise isBeardDone again.
    play(
        "until input\ndown P4_BeardTreamer.png\nexpect not looping \"Trimmer Shave.mp3\"\nrub 380,200 520,300 1.5\nup");
    play("expect not node MakeBeard_Popup\nexpect global isBeardDone false");
}

// Picking a tool makes him glance at it for two seconds; his next idle pose cuts the razor short.
TEST_F(Level4, TheRazorFallsSilentWhenHeMovesOnToHisNextPose) {
    enter();
    play("down P4_PTool4.png\nmove 300,300 in 1.4\nmove 590,210\nexpect looping \"Razor shaving.mp3\"");
    // 1.4 of moving and 0.65 here make 2.05 seconds since the tool was picked up, just past the
    // glance.
    play("wait 0.65\nexpect not looping \"Razor shaving.mp3\"\nexpect not node ChooseMustache_Popup");
    play("until node ChooseMustache_Popup within 0.5");
}

TEST_F(Level4, AChecklistThatIsOpenAtTheEndLeavesTheHomeButtonAlive) {
    enter();
    groomFully();
    play("until not node MakeMustache_Popup\ntap Common_CheckPanel.png\nexpect global Popupopen true");
    play("until scene LevelScreenNew within 19\nexpect global Popupopen false\nexpect input");
}

// The closing page used to show one haircut, no beard and one moustache, whatever he had been given.
TEST_F(Level4, TheClosingPageShowsHimAsHeWasGroomed) {
    for (const int level : {4, 14}) {
        enter(level);
        groomFully();
        play(format("until shown story_phase_{}_end.png within 12\nwait 0.6", level));
        // Piece 3 of each kind, since win() picks the third style in every task.
        for (const char* piece : {"beard3", "moustache3", "hair3"})
            play(format("expect shown story_phase_{}_end_{}.png", level, piece));
        play(format("expect not shown story_phase_{}_end_hair1.png", level));
    }
}
