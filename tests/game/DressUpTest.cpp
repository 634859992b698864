/*
 * Plays the dressing rooms, the garden and the photo booth through scripts, then checks what the
 * figures wear, how they move and what happens to their photos. Clothes and moods are read from
 * the skeletons on screen, not from the wardrobe's numbers, so a choice that never reaches the
 * figure is noticed. A screen has to be entered before its figures can be looked up. Photos are
 * compared with the screen or with the gallery, and some tests block a path on disk to make the
 * writing fail.
 */
#include "GameTest.h"
#include "desktop/DesktopHost.h"
#include "dressup/Wardrobe.h"
#include "engine/platform/Files.h"
#include "engine/platform/Host.h"
#include "shell/FramedPhoto.h"

#include <algorithm>
#include <filesystem>
#include <set>

class DressUp : public GameTest {
protected:
    using Names = std::set<std::string>;

    void enter(const char* screen) { play(format("open {0}\nuntil scene {0}\nwait 1.6", screen)); }

    // Looks the figure up afresh at each call, since every screen has its own. If none is shown,
    // at() throws instead of giving a null pointer.
    static SkeletonAnimation* figureOf(const Wardrobe& wardrobe) {
        return dynamic_cast<SkeletonAnimation*>(drive::nodesShowing(format("{}.json", wardrobe.rig)).at(0));
    }

    // Collects the slots that are visible, both the plain clothes and the garments to choose from.
    // A slot that the rig lacks is passed over here, so a wrong name would go unnoticed without
    // the test that looks for every slot.
    static Names garmentsOn(const Wardrobe& wardrobe) {
        Names worn;
        const auto note = [&](const std::string& name) {
            const auto* slot = figureOf(wardrobe)->findSlot(name);
            if (slot && slot->color.a > 0) worn.insert(name);
        };
        for (int i = 0; i < Wardrobe::categoryCount; ++i) {
            for (const char* slot : wardrobe.categories[i].plain) note(slot);
            for (const auto& [name, garment] : wardrobe.garmentSlots(i)) note(name);
        }
        return worn;
    }

    // Looks twice a second of play, so an animation that begins and ends between two looks can be
    // missed. The result tells which ones were seen, not how often or in what order.
    Names animationsSeen(const Wardrobe& wardrobe, int seconds) {
        Names seen;
        for (int i = 0; i < 2 * seconds; ++i) {
            play("wait 0.5");
            seen.emplace(figureOf(wardrobe)->currentAnimation(1));
        }
        return seen;
    }

    static bool isSad(const Wardrobe& wardrobe) { return figureOf(wardrobe)->currentAnimation(1).starts_with("Sad"); }

    // Of the saved photo, at a point with y up.
    void expectScreenToMatchPhotoAt(Vec2 point) {
        const Image photo = Image::load(files().writablePath(photoFile));
        ASSERT_EQ(Vec2(photo.width, photo.height), designSize);
        // Rows of the image count from the top: in a photo 1024 high, y 720 is row 1023 - 720 =
        // 303.
        const Color color = photo.at(int(point.x), photo.height - 1 - int(point.y));
        play(format("expect pixel {},{} #{:02x}{:02x}{:02x}", point.x, point.y, color.r, color.g, color.b));
    }
};

TEST_F(DressUp, HerOutfitGoesWithHerToTheGardenAndTheBooth) {
    enter("GirlDressUp");
    // Nothing has been chosen yet, so these are the plain clothes alone.
    EXPECT_EQ(garmentsOn(herWardrobe()), (Names{"femaleShirt_default copy", "Defalt_Pent", "L", "R"}));

    play("tap GD_PanelCap2.png\nuntil input\ntap GD_PanelCap4.png\nuntil input\n"
         "tap GD_button5_0.png\nuntil input\ntap GD_PanelShoes1.png\ntap GD_PanelShoes3.png\nwait 0.6");
    // Each second choice has replaced the first, and the shoes have replaced the plain L and R.
    // One garment may fill several slots, as this cap does with its back part.
    const Names outfit{"hat_4", "hat_ back part 4", "femaleShirt_default copy", "Defalt_Pent", "shoe_3"};
    EXPECT_EQ(garmentsOn(herWardrobe()), outfit);

    for (const char* screen : {"PaintDressupView", "cameraView"}) {
        enter(screen);
        EXPECT_EQ(garmentsOn(herWardrobe()), outfit) << screen;
    }
}

// A slot that the rig lacks would be a garment that can never show, or one asked for in vain at every change.
TEST_F(DressUp, EverySlotTheWardrobesDressIsInTheirRigs) {
    enter("PaintDressupView");
    for (const Wardrobe* wardrobe : {&hisWardrobe(), &herWardrobe()}) {
        for (int i = 0; i < Wardrobe::categoryCount; ++i) {
            for (const char* slot : wardrobe->categories[i].plain)
                EXPECT_TRUE(figureOf(*wardrobe)->findSlot(slot)) << wardrobe->rig << " " << slot;
            for (const auto& [slot, garment] : wardrobe->garmentSlots(i))
                EXPECT_TRUE(figureOf(*wardrobe)->findSlot(slot)) << wardrobe->rig << " " << slot;
        }
    }
    // Guards the names with the odd space after the underscore: if these slots were left out of
    // the wardrobe, the loop above would have nothing to complain about.
    const auto hats = herWardrobe().garmentSlots(0);
    EXPECT_EQ(std::ranges::count_if(hats, [](const auto& slot) { return slot.first.starts_with("hat_ back"); }), 4);
}

TEST_F(DressUp, ATieFromAnEarlierVisitComesOffAtTheFirstTap) {
    // Set before the screen opens, as if chosen on an earlier visit. The screen has to know that
    // this tie is already worn, or the first tap on it would put it on again instead of taking it
    // off.
    BTeiNo = 3;
    BShoesNo = 2;
    enter("BoyDressUp");
    EXPECT_EQ(garmentsOn(hisWardrobe()), (Names{"Tie_3", "bundi", "pent", "L_Shoes_2", "R_Shoes_2"}));

    play("tap BD_PanelTie3.png\nuntil input");
    EXPECT_EQ(garmentsOn(hisWardrobe()), (Names{"bundi", "pent", "L_Shoes_2", "R_Shoes_2"}));
}

TEST_F(DressUp, TheOtherLookChangesTheirHairButNotInTheBooth) {
    const auto shows = [](const Wardrobe& wardrobe, const char* slot) {
        return figureOf(wardrobe)->findSlot(slot)->color.a > 0;
    };
    whichPaintView = 2;
    enter("PaintDressupView");
    EXPECT_TRUE(shows(hisWardrobe(), "Hair_1") && shows(herWardrobe(), "Hair_4"));
    EXPECT_FALSE(shows(hisWardrobe(), "Hair_2") || shows(herWardrobe(), "Hair_3"));

    // The look is still the second one here, so it is the booth that makes the difference to her
    // hair.
    enter("cameraView");
    EXPECT_TRUE(shows(herWardrobe(), "Hair_3"));
    EXPECT_FALSE(shows(herWardrobe(), "Hair_4") || shows(herWardrobe(), "HairBack_1"));
}

TEST_F(DressUp, HeStaysSadUntilATouchCheersHimUpForAWhile) {
    enter("BoyDressUp");
    // The two waits close in on the change: he is not yet sad after 36 seconds and is sad one
    // second later. After the touch the same is done with 39 and 41 seconds.
    play("wait 36");
    EXPECT_FALSE(isSad(hisWardrobe()));
    play("wait 1");
    for (const std::string& animation : animationsSeen(hisWardrobe(), 15)) EXPECT_TRUE(animation.starts_with("Sad"));

    play("tap 100,600\nwait 39");
    EXPECT_FALSE(isSad(hisWardrobe()));
    play("wait 2");
    EXPECT_TRUE(isSad(hisWardrobe()));
}

TEST_F(DressUp, TheBrideStrikesBothOfHerPoses) {
    enter("cameraView");
    // Two minutes give 240 looks, in which each pose has to turn up at least once.
    const Names seen = animationsSeen(herWardrobe(), 120);
    EXPECT_TRUE(seen.contains("Happy") && seen.contains("Happy_EB"));
}

// Once its back button is pressed the booth hears no touch, though it stays a moment longer, and leaves all the same.
TEST_F(DressUp, TheBoothHearsNothingAfterItsBackButton) {
    enter("cameraView");
    // The script makes sure that the booth is still the running scene after the taps; if it had
    // already gone, their silence would prove nothing.
    play("tap Setting_2_11.png\nmark\ntap camera_camerabutton.png\ntap camera_galleryThumb2.png\n"
         "expect scene cameraView\nexpect not played \"camera click.mp3\"\nexpect not shown camera_bg2.png\n"
         "until scene LevelScreenNew");
}

TEST_F(DressUp, PhotosAreUprightAndLeaveOutTheControls) {
    enter("BoyDressUp");
    play("tap save-button.png\nback\nuntil scene PaintDressupView");
    // The room is opened again so that the saved photo is compared with a fresh view of the same
    // scene.
    enter("BoyDressUp");
    for (Vec2 point : {Vec2{690, 720}, Vec2{220, 900}}) expectScreenToMatchPhotoAt(point);

    enter("cameraView");
    play("tap camera_galleryThumb2.png\nwait 12\ntap camera_camerabutton.png\nwait 0.8\nback\n"
         "tap camera_gallerybutton.png\nwait 0.5");
    for (Vec2 point : {Vec2{600, 1000}, Vec2{384, 349}, Vec2{450, 30}}) expectScreenToMatchPhotoAt(point);
}

// Only names the folder and does not create it, so a test can check that it does not exist. The
// cast throws if the host is of another kind.
static std::filesystem::path galleryFolder() {
    return std::filesystem::path(dynamic_cast<desktop::DesktopHost&>(host()).picturesFolder) / "Larkspell";
}

TEST_F(DressUp, AFramedPhotoIsKeptInTheGallery) {
    enter("BoyDressUp");
    play("tap save-button.png\nuntil host saveToGallery");
    const auto kept = std::filesystem::directory_iterator(galleryFolder());
    // Must stop the test when the gallery is empty, because the next line reads the entry.
    ASSERT_NE(kept, std::filesystem::directory_iterator());
    EXPECT_EQ(files().read(kept->path().string()), files().read(files().writablePath(photoFile)));
    // Copies of a directory_iterator may share their position, so this step to the next entry
    // comes after the last use of kept.
    EXPECT_EQ(std::next(kept), std::filesystem::directory_iterator());
}

TEST_F(DressUp, PlayGoesOnWhenAPhotoCannotBeWritten) {
    // A folder that is not empty has the photo's name, so no file can take its place.
    std::filesystem::create_directories(files().writablePath(photoFile) + "/in the way");

    enter("GirlDressUp");
    play("tap save-button.png\nexpect shown frame.png\nwait 4.6\ntap GD_PanelCap1.png\nexpect global GCapNo 1");
    enter("cameraView");
    play("tap camera_camerabutton.png\nwait 0.8\ntap stng_Close.png\nexpect not shown cameraView_frame.png");
}

// The photo on file is then an older one, which the gallery has already.
TEST_F(DressUp, APhotoThatCannotBeWrittenIsNotKeptInTheGallery) {
    files().replace(files().writablePath(photoFile), "an older photo");
    // Blocks only the temporary name, so the new photo fails while the older one stays readable
    // under its own name. That one is written first, while the path is still free.
    std::filesystem::create_directories(files().writablePath(photoFile) + ".tmp/in the way");

    enter("GirlDressUp");
    play("tap save-button.png\nwait 6\nexpect not host saveToGallery");
    EXPECT_FALSE(std::filesystem::exists(galleryFolder()));
}

TEST_F(DressUp, TheEaselShowsTheLastColouringIfItCanBeRead) {
    const std::string colouring = files().writablePath("paintViewIMG.png");
    enter("PaintDressupView");
    isPaintDone = true;

    // The file exists but is no picture, so the easel has to fall back to its plain board.
    files().replace(colouring, "garbled");
    enter("PaintDressupView");
    play("expect shown PDL_board_IMage.png");

    // As large as the whole screen and of one colour, so the point checked need not be exact: 200,
    // 30, 90 is c8, 1e, 5a in the script.
    Image(768, 1024, {200, 30, 90}).save(colouring);
    enter("PaintDressupView");
    play("expect pixel 100,620 #c81e5a");

    // The file is still readable and the painting still counts as done, so only the change of look
    // can bring the plain board back.
    whichPaintView = 2;  // it belongs to the other look
    enter("PaintDressupView");
    play("expect shown PDL_board_IMage.png");
}
