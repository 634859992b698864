/*
 * Checks the decorating parts in two ways: the canvas, the tray and the stickers are built on a
 * blank scene and called directly, while the designer as a whole is played through scripts of taps
 * and waits. The scripted tests call openDesigner first, because the pictures they tap belong to
 * the screen it opens. Results are then read from the scene's nodes, from the log or from the
 * global pointers to the overlays.
 */
#include "GameTest.h"
#include "engine/platform/Files.h"
#include "phases/phase2/Phase2_DimondZoom.h"
#include "phases/phase2/Phase2_PencileView.h"
#include "story/Checklist.h"
#include "story/StoryView.h"
#include "story/decor/ItemTray.h"
#include "story/decor/PaintCanvas.h"
#include "story/decor/Stickers.h"

#include <filesystem>

class Decor : public GameTest {
protected:
    static constexpr const char* heart = "p2_Dimond__sticker_01 (1).png";

    void openDesigner() {
        play("open Phase2_RingDimond 2\nuntil scene Phase2_RingDimond\ntap p2_Ring_button-02.png\nwait 1.1");
    }
    // The quotes in the script keep a name with spaces, such as heart's, in one piece.
    void tap(const std::string& picture) { play(format("tap \"{}\"\nwait 1.1", picture)); }
};

TEST_F(Decor, AStrokeThatLeavesItsBoxFollowsTheRuleOfItsCanvas) {
    using enum PaintCanvas::Edge;
    // The box spans x 50 to 550 and y 100 to 300, and the stroke climbs at 45 degrees, leaving
    // through the top at (200, 300). Clamped stamps follow it through (175, 275) and then slide
    // along the top past (250, 299). Clamped ends draw a flatter line to (400, 300) instead, which
    // at x 325 has reached y 275.
    constexpr std::array<Vec2, 3> probes{{{175, 275}, {325, 275}, {250, 299}}};
    const std::pair<PaintCanvas::Edge, std::array<bool, 3>> cases[] = {
        {clampStamps, {true, false, true}}, {clampEnds, {false, true, false}}, {breakStroke, {false, false, false}}};

    for (const auto& [edge, painted] : cases) {
        auto* canvas = blankScene()->add(create<PaintCanvas>(Rect{50, 100, 500, 200}, edge));
        canvas->beginStroke({100, 200});
        canvas->strokeTo({400, 500});
        const Image image = canvas->image();
        for (size_t i = 0; i < probes.size(); ++i)
            EXPECT_EQ(image.at(int(probes[i].x), image.height - int(probes[i].y)).a > 0, painted[i]) << int(edge) << i;
        // (300, 400) is on the stroke as the finger drew it, but above the box, so no rule may
        // paint there.
        EXPECT_EQ(image.at(300, image.height - 400).a, 0);
    }
}

TEST_F(Decor, EachRowOfATrayKeepsItsOwnPage) {
    auto* tray = blankScene()->add(create<ItemTray>(ItemTray::Layout{250, 330, 310}));
    tray->addRow({Stickers::pictures, 12});
    tray->addRow({Stickers::pictures, 10});
    constexpr Vec2 secondSlot{284, 310}, lastSlot{584, 310}, back{100, 330}, on{660, 330};
    EXPECT_FALSE(tray->arrowAt(back));

    // Two turns of five slots bring the first row to items 10 and 11, the last of its twelve. The
    // second slot then holds 11, the last slot is empty, and only the way back is open.
    tray->turnPage(1);
    tray->turnPage(1);
    tray->showRow(1);
    EXPECT_EQ(tray->itemAt(secondSlot), 1);
    EXPECT_EQ(tray->arrowAt(on), 1);

    tray->showRow(0);
    EXPECT_EQ(tray->itemAt(secondSlot), 11);
    EXPECT_FALSE(tray->itemAt(lastSlot));
    EXPECT_EQ(tray->arrowAt(back), -1);
    EXPECT_FALSE(tray->arrowAt(on));
}

TEST_F(Decor, TheNewestStickerIsHeldAndKeepsToItsSizes) {
    Stickers stickers(blankScene(), 2, {300, 300, 1, 1});
    stickers.place(0);
    const Sprite* newest = stickers.place(1);
    ASSERT_TRUE(stickers.grab({300, 300}));
    EXPECT_EQ(stickers.held(), newest);

    // One finger rests at the origin while the other goes from `from` to `to`, so a step asks for
    // a factor of to / from. The first gives 1.25; a repeat would give 1.56, and 100 to 30 would
    // give 0.375, yet both leave 1.25. The pair of zeros has no ratio at all and must not spoil
    // the scale.
    const auto spread = [&](float from, float to) {
        stickers.pinch({0, {}, {}, {}}, {1, {to, 0}, {from, 0}, {}});
        return newest->scale().x;
    };
    EXPECT_FLOAT_EQ(spread(100, 125), 1.25f);
    EXPECT_FLOAT_EQ(spread(100, 125), 1.25f);
    EXPECT_FLOAT_EQ(spread(0, 0), 1.25f);
    EXPECT_FLOAT_EQ(spread(100, 30), 1.25f);

    stickers.clear();
    EXPECT_FALSE(stickers.held());
}

TEST_F(Decor, AStickerDraggedUnderTheDesignersTickDoesNotTakeItsTaps) {
    openDesigner();
    // The closed painter must not be mistaken for the first sticker.
    for (const char* picture : {"p2_Dimond__button05.png", "CheckList_right.png", "p2_Dimond__button03.png", heart})
        tap(picture);

    // More than one node can show this picture, since the one tapped shows it too; the sticker is
    // the last.
    const Node* sticker = drive::nodesShowing(heart).back();
    play(format("drag {},{} 70,954", sticker->x(), sticker->y()));
    EXPECT_EQ(sticker->position(), Vec2(70, 954));
    play("tap 70,954\nuntil shown DParentViewIMG.png within 1");
}

TEST_F(Decor, TheLevelGoesOnWhenASnapshotCannotBeWritten) {
    // A folder with something in it stands where the picture should go, so the file cannot be
    // created or replaced.
    std::filesystem::create_directories(files().writablePath("DParentViewIMG.png/in the way"));
    std::string problems;
    const LogSink before = setLogSink([&](Severity severity, const std::string& line) {
        if (severity == Severity::problem) problems += line;
    });

    openDesigner();
    tap("CheckList_right.png");
    play("tap CheckList_right.png\nuntil scene LevelScreenNew within 8");
    // The sink writes to a local string, so the earlier one must be back before this test returns.
    setLogSink(before);
    EXPECT_NE(problems.find("DParentViewIMG.png"), std::string::npos);
}

TEST_F(Decor, TheDesignerAndThePhasesOverlaysAreKnownOnlyWhileTheyStand) {
    openDesigner();
    ASSERT_TRUE(p2Dimond);
    EXPECT_EQ(p2Dimond.get(), find<Phase2_DimondZoom>());
    EXPECT_EQ(p2Pencile.get(), find<Phase2_PencileView>());

    play("open Phase3 13\nuntil scene Phase3");
    EXPECT_FALSE(p2Dimond);
    EXPECT_FALSE(p2Pencile);
    EXPECT_EQ(Story3.get(), find<StoryView>());
    EXPECT_EQ(CheckObj3.get(), find<Checklist>());

    play("open Phase2_RingDimond 2\nuntil scene Phase2_RingDimond");
    EXPECT_FALSE(Story3);
    EXPECT_FALSE(CheckObj3);
}
