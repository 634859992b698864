#include "GameTest.h"
#include "engine/platform/Files.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Transition.h"
#include "painting/Design_PopUp.h"
#include "painting/SpriteFloodFill.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

constexpr Color red{255, 0, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255}, black{0, 0, 0, 255};

// A canvas over a plain page, with a drawing made of rectangles of colour on a clear picture.
class Colouring : public GameTest {
protected:
    struct Block {
        Rect area;
        Color colour;
    };

    void load(const std::vector<Block>& blocks) {
        Image shape(768, 1024, Color::clear);
        for (const Block& block : blocks)
            for (int y = int(block.area.y); y < int(block.area.top()); ++y)
                for (int x = int(block.area.x); x < int(block.area.right()); ++x)
                    shape.at(x, 1023 - y) = block.colour.premultiplied();
        const std::string path = files().writablePath("shape.png");
        ASSERT_TRUE(shape.save(path));
        textures().purgeAll();
        canvas->Change_Picture("PV_Image_BG.png", path.c_str(), red);
    }

    // A square box of lines 6 wide, from its lower left corner.
    static std::vector<Block> box(Vec2 corner, float side) {
        return {{{corner.x, corner.y, side, 6}, black},
                {{corner.x, corner.y + side - 6, side, 6}, black},
                {{corner.x, corner.y, 6, side}, black},
                {{corner.x + side - 6, corner.y, 6, side}, black}};
    }

    bool holds(const std::string& condition) {
        try {
            play(condition);
            return true;
        } catch (const drive::Failure&) {
            return false;
        }
    }

    Color at(int x, int y) const { return canvas->pixel(x, y); }
    void fill(Vec2 point, Color colour) { canvas->fillFromPoint(point, colour); }
    static void touch(Layer& layer, void (Layer::*phase)(const Touch&), Vec2 at, Vec2 previous) {
        (layer.*phase)({.finger = 1, .at = at, .previous = previous});
    }

    Scene* scene = blankScene();
    Sprite* page = createSprite(scene, "PV_Image_BG.png", screenCentre);
    SpriteFloodFill* canvas = [this] {
        auto* made = scene->add(create<SpriteFloodFill>());
        made->createTexture(page, "PV_Image_BG.png", "");
        return made;
    }();
};

}  // namespace

TEST_F(Colouring, TheDrawingBecomesBlackLinesOnWhitePaper) {
    EXPECT_EQ(at(10, 10).a, 0);  // clear until a drawing is loaded
    load({{{100, 100, 10, 10}, {49, 49, 49, 255}}, {{200, 100, 10, 10}, {50, 0, 0, 255}}});
    EXPECT_EQ(at(105, 105), black);
    EXPECT_EQ(at(205, 105), white);
    EXPECT_EQ(at(10, 10), white);
    EXPECT_EQ(canvas->texture().pixelAt({105, 105}), black);
}

// A book built as its transition begins draws and reads its page in the frames that follow, while it is hidden, and
// shows the same pixels as one made at once.
TEST_F(Colouring, APageBuiltForATransitionIsReadyBeforeItShowsAndLooksTheSame) {
    const auto book = [](Scene* scene) {
        Sprite* background = createSprite(scene, "PV_Image_BG.png", screenCentre);
        auto* made = scene->add(create<SpriteFloodFill>());
        made->createTexture(background, "PV_Image_BG.png", "");
        made->Change_Picture("PV_Image_BG.png", "shape4.png", red);
        return made;
    };
    book(blankScene())->pixel(0, 0);
    const Image atOnce = director().snapshot();

    textures().decodeAhead = true;
    Scene* incoming = create<Scene>();
    SpriteFloodFill* later = book(incoming);
    EXPECT_FALSE(later->isPageReady());
    director().replaceScene(create<TransitionFade>(2, incoming));
    director().endFrame();
    for (int frame = 0; frame < 240 && !incoming->isVisible(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        director().step(1. / 60);
    }
    EXPECT_TRUE(later->isPageReady());
    for (int frame = 0; frame < 240 && director().inTransition(); ++frame) director().step(1. / 60);
    textures().decodeAhead = false;
    ASSERT_EQ(director().runningScene(), incoming);
    EXPECT_TRUE(director().snapshot().pixels == atOnce.pixels);
    EXPECT_EQ(later->pixel(10, 10), white);
}

TEST_F(Colouring, AFillStaysInsideItsLinesAndAClearGoesBackToTheDrawing) {
    auto lines = box({100, 100}, 100);
    for (const Block& block : box({200, 200}, 100)) lines.push_back(block);  // touches the first at a corner only
    load(lines);
    fill({150, 150}, blue.withAlpha(0));
    EXPECT_EQ(at(150, 150), blue);  // the colour's own alpha is ignored
    EXPECT_EQ(at(106, 106), blue);
    EXPECT_EQ(at(250, 250), white);
    EXPECT_EQ(at(50, 50), white);
    EXPECT_EQ(deleteButtonState(), DeleteButton::somethingToClear);

    fill({0, 0}, red);  // outside both boxes, up to the canvas's edges
    EXPECT_EQ(at(0, 0), red);
    EXPECT_EQ(at(767, 1023), red);
    EXPECT_EQ(at(250, 250), white);
    EXPECT_EQ(at(102, 150), black);

    canvas->clearTexture();
    EXPECT_EQ(at(150, 150), white);
    EXPECT_EQ(at(0, 0), white);
}

TEST_F(Colouring, TheBooksDrawingsHoldTheirColourInside) {
    // A point inside the largest part of each drawing: a wall, a wing, the wrapper, the pot, a cheek and so on.
    constexpr std::array<Vec2, 9> inside{
        {{300, 554}, {150, 724}, {330, 544}, {384, 484}, {460, 724}, {250, 544}, {380, 694}, {300, 684}, {200, 624}}};
    for (int design = 1; design <= 9; ++design) {
        const std::string shape = getFormatedString("shape%d.png", design);
        canvas->Change_Picture("PV_Image_BG.png", shape.c_str(), red);
        fill({20, 800}, red);
        EXPECT_EQ(at(20, 800), red) << shape;
        EXPECT_EQ(at(int(inside[design - 1].x), int(inside[design - 1].y)), white) << shape;
    }
}

// The book's drawings are read once; a drawing of the writable directory is read as it is now.
TEST_F(Colouring, ADrawingLoadedAgainHasTheLinesOfItsFile) {
    const auto lines = [this] {
        std::vector<bool> dark;
        for (int y = 0; y < 1024; ++y)
            for (int x = 0; x < 768; ++x) dark.push_back(at(x, y) == black);
        return dark;
    };
    const std::string copy = files().writablePath("copy.png");
    std::filesystem::copy_file(*files().locate("shape2.png"), copy);
    canvas->Change_Picture("PV_Image_BG.png", copy.c_str(), red);
    const auto drawn = lines();
    for (const char* design : {"shape2.png", "shape5.png", "shape2.png"})
        canvas->Change_Picture("PV_Image_BG.png", design, red);
    EXPECT_TRUE(lines() == drawn);
    canvas->Change_Picture("PV_Image_BG.png", "shape5.png", red);
    EXPECT_FALSE(lines() == drawn);

    load(box({100, 100}, 100));
    load(box({300, 300}, 100));  // the same file, written again
    EXPECT_EQ(at(102, 150), white);
    EXPECT_EQ(at(302, 350), black);
}

TEST_F(Colouring, DarkSeedsRefuseTheFillAndOnlyBlackIsSilent) {
    load(box({100, 100}, 100));
    play("mark");
    fill({102, 150}, red);
    play("expect not played \"Color fill tap.mp3\"");

    fill({150, 150}, {5, 5, 5, 255});
    play("expect played \"Color fill tap.mp3\" 1");
    EXPECT_EQ(at(150, 150), (Color{5, 5, 5, 255}));
    fill({150, 150}, red);  // as dark as a line now
    play("expect played \"Color fill tap.mp3\" 2");
    EXPECT_EQ(at(150, 150), (Color{5, 5, 5, 255}));

    fill({50, 50}, {10, 0, 0, 255});
    EXPECT_EQ(at(50, 50), (Color{10, 0, 0, 255}));
}

TEST_F(Colouring, OnlyTheFirstColourOfACanvasEarnsAnyPraise) {
    load(box({100, 100}, 100));
    play("mark");
    fill({150, 150}, red);
    fill({50, 50}, blue);
    int praised = 0;
    for (const char* line : {"well done.mp3", "YOU ARE BRILLIENT .mp3", "OOO HOO I FOUND IT.mp3", "AHAPPY .mp3",
                             "EXCELLENT WORK .mp3", "GIVE ME A HI FIVE .mp3"})
        praised += holds(format("expect played \"{}\" 1", line));
    EXPECT_EQ(praised, 1);
}

TEST_F(Colouring, TheBrushPaintsBothSidesOfALineButNeverTheLine) {
    load({{{300, 0, 8, 1024}, black}});
    setCanvasMode(CanvasMode::brush);
    canvas->setEnabledDrawing(true);
    canvas->change_color(red);
    setDeleteButton(DeleteButton::unset);
    touch(*canvas, &Layer::onTouchesMoved, {400, 500}, {200, 500});
    EXPECT_EQ(at(250, 500), red);
    EXPECT_EQ(at(350, 500), red);
    EXPECT_EQ(at(303, 500), black);
    EXPECT_EQ(deleteButtonState(), DeleteButton::somethingToClear);

    setDeleteButton(DeleteButton::unset);
    touch(*canvas, &Layer::onTouchesMoved, {400, 500}, {200, 500});
    EXPECT_EQ(deleteButtonState(), DeleteButton::unset);  // nothing new was painted

    canvas->texture().markDirty();
    touch(*canvas, &Layer::onTouchesMoved, {600.5f, 700}, {600, 700});  // too short a way to stamp, but still sent
    EXPECT_EQ(at(600, 700), white);
    EXPECT_FALSE(canvas->texture().isDirty());

    play("wait 0.5\nmark");  // the brush's sound starts once a small square up and right of the finger is on the page
    touch(*canvas, &Layer::onTouchesMoved, {-6, 500}, {-6, 400});
    play("expect not played \"Color paint.mp3\"");
    touch(*canvas, &Layer::onTouchesMoved, {-4, 500}, {-4, 400});
    play("expect played \"Color paint.mp3\"");

    setCanvasMode(CanvasMode::fill);
    touch(*canvas, &Layer::onTouchesEnded, {500, 200}, {500, 200});
    EXPECT_EQ(at(500, 200), white);
    setCanvasMode(CanvasMode::brush);
    touch(*canvas, &Layer::onTouchesEnded, {500, 200}, {500, 200});
    EXPECT_EQ(at(500, 200), red);
}

// A pixel written into the canvas's texture from outside reaches the screen, though the brush has changed other rows
// by the time the canvas sends what changed.
TEST_F(Colouring, AWriteThroughTheTextureIsSentWithTheBrushsRows) {
    load({});
    setCanvasMode(CanvasMode::brush);
    canvas->setEnabledDrawing(true);
    canvas->change_color(red);
    canvas->texture().setPixelAt({100, 100}, blue);
    touch(*canvas, &Layer::onTouchesMoved, {400, 500}, {200, 500});
    const Image screen = director().snapshot();
    EXPECT_EQ(screen.at(300, 1023 - 500), red);
    EXPECT_EQ(screen.at(100, 1023 - 100), blue);
}

// What lies wholly under an opaque canvas is not drawn, and comes back as soon as any of the canvas lets it show.
TEST_F(Colouring, ThePagesUnderTheCanvasAreDrawnOnlyWhereItLetsThemShow) {
    const auto pagesShown = [] { return drive::nodesShowing("PV_Image_BG.png").size(); };
    EXPECT_EQ(pagesShown(), 2u);  // the screen's and the canvas's own, under a canvas that is still clear
    load(box({100, 100}, 100));
    EXPECT_EQ(pagesShown(), 0u);

    canvas->ChangeColorWithColor(white, white.withAlpha(0));
    EXPECT_EQ(pagesShown(), 2u);
    canvas->clearTexture();
    EXPECT_EQ(pagesShown(), 0u);
    page->setPosition({0, -10});  // out from under it
    fill({150, 150}, red);
    EXPECT_EQ(pagesShown(), 1u);
}

TEST_F(Colouring, BrushAndFillKeepToThePaperThatShows) {
    load(box({300, 300}, 100));
    canvas->setPaperArea({100, 200, 400, 300});
    fill({50, 50}, red);  // off the paper
    EXPECT_EQ(at(50, 50), white);
    fill({150, 250}, red);
    EXPECT_EQ(at(100, 200), red);
    EXPECT_EQ(at(499, 499), red);
    EXPECT_EQ(at(99, 250), white);
    EXPECT_EQ(at(150, 199), white);
    EXPECT_EQ(at(150, 500), white);
    EXPECT_EQ(at(350, 350), white);  // inside the box's lines

    setCanvasMode(CanvasMode::brush);
    canvas->setEnabledDrawing(true);
    canvas->change_color(blue);
    touch(*canvas, &Layer::onTouchesMoved, {700, 350}, {350, 350});
    EXPECT_EQ(at(450, 350), blue);
    EXPECT_EQ(at(520, 350), white);
}

// The stencil lets paint in where its picture is clear, inside its frame, and once a point has fallen in the frame.
TEST_F(Colouring, TheStencilAllowsOnlyClearPixelsInsideItsFrame) {
    EXPECT_FALSE(canvas->checkStencilCondition(150, 150));  // no point has been inside yet
    canvas->setStencilPoint({384, 512}, {100, 100, 200, 200});
    EXPECT_TRUE(canvas->isDrawInsideStencil(150, 150));
    EXPECT_TRUE(canvas->checkStencilCondition(10, 10));
    EXPECT_FALSE(canvas->isDrawInsideStencil(150, 270));  // too near the frame's top
    for (const auto& [x, y] : {std::pair{-5, 10}, {10, -5}, {5000, 10}, {10, 5000}})
        EXPECT_FALSE(canvas->isDrawInsideStencil(x, y)) << x << "," << y;

    canvas->ReadStencilData("PV_Image_BG.png", 1, {});
    EXPECT_FALSE(canvas->isDrawInsideStencil(150, 150));  // the page is opaque everywhere
}

// The sheet ends above the tray and inside the desk; paint that a finger took there was never seen.
TEST_F(GameTest, WhatIsPaintedUnderTheBooksDeskOrTrayNeverShowsOnThePage) {
    play("open Paint_Images 11\nuntil scene Paint_Images\nwait 2.5\ntap Common_Close.png\nwait 1.5\n"
         "drag 384,520 384,250 in 0.5\nwait 0.6\ntap paint_mainPanel_2.png\nwait 1.2\ntap 60,540\nwait 0.5\n"
         "expect pixel 60,540 #ff6600\ntap CheckList_right.png\nexpect file paintViewIMG.png");
    const Image page = Image::load(files().writablePath("paintViewIMG.png"));
    ASSERT_EQ(page.height, 1024);
    EXPECT_EQ(page.at(60, 1023 - 540), (Color{255, 102, 0, 255}));
    EXPECT_NE(page.at(384, 1023 - 500), white);  // the brush on the sheet
    for (const Vec2& hidden : {Vec2{384, 300}, {384, 448}, {30, 300}, {10, 700}, {760, 700}, {384, 1016}, {384, 80}})
        EXPECT_EQ(page.at(int(hidden.x), 1023 - int(hidden.y)), white) << hidden.x << "," << hidden.y;
}

// Nothing turns the chooser's pages yet; when something does, the middle page seen from the last keeps the last too.
TEST_F(GameTest, TheChoosersPagesTurnBackWithTheLastDrawingKept) {
    auto* chooser = blankScene()->add(create<Design_PopUp>());
    const auto shown = [this](int first, int last) {
        play("wait 1");
        for (int design = 1; design <= Design_PopUp::designCount; ++design)
            EXPECT_EQ(!drive::nodesShowing(getFormatedString("main_choise_ff_%d.png", design)).empty(),
                      design >= first && design <= last)
                << design;
    };
    chooser->Next_Design();
    shown(5, 8);
    chooser->Next_Design();
    shown(9, 9);
    chooser->Pre_Design();
    shown(5, 9);
    chooser->Pre_Design();
    shown(1, 4);
}

TEST_F(Colouring, APageThatCannotBeSavedIsNotCountedAsDone) {
    std::filesystem::create_directories(files().writablePath("paintViewIMG.png") + "/in the way");
    play("open Paint_Images 11\nuntil scene Paint_Images\nwait 2.5\ntap Common_Close.png\nwait 1.5\n"
         "tap CheckList_right.png\nuntil scene PaintDressupView within 6\nexpect global isPaintDone false\n"
         "expect shown PDL_board_IMage.png");
}

// The board keeps the page hung there last, whole, when the next one cannot be written.
TEST_F(Colouring, APageThatCannotBeSavedLeavesTheLastOneOnTheBoard) {
    const auto visit = [this](std::string_view painting) {
        play(format("open Paint_Images 11\nuntil scene Paint_Images\nwait 2.5\ntap Common_Close.png\nwait 1.5\n{}"
                    "tap CheckList_right.png\nuntil scene PaintDressupView within 6\n",
                    painting));
    };
    const std::string path = files().writablePath("paintViewIMG.png");
    const auto contents = [&] { return (std::stringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str(); };
    visit("tap paint_mainPanel_2.png\nwait 1.2\ntap 60,540\nwait 0.5\n");
    const std::string hung = contents();
    ASSERT_FALSE(hung.empty());

    std::filesystem::create_directories(path + ".tmp/in the way");
    visit("");
    play("expect global isPaintDone true\nexpect shown paintViewIMG.png");
    EXPECT_TRUE(contents() == hung);
}

TEST_F(GameTest, ThePaintersMagicBrushKeepsItsOwnColoursAfterASticker) {
    play("open PaintView 5\nuntil scene PaintView\nuntil input\ntap paint_mainPanel_3.png\nwait 0.3\n"
         "tap Paint_StickerPanel_2.png\nwait 0.8\ntap paint_mainPanel_1.png\nwait 0.3\ndrag 200,500 560,560 in 0.5");
    const Image painting = find<RenderTexture>()->image();
    int painted = 0;
    for (Color pixel : painting.pixels) {
        if (pixel.a < 40) continue;
        ++painted;
        for (int channel : {pixel.r, pixel.g, pixel.b}) ASSERT_GE(channel * 255 / pixel.a, 120);
    }
    EXPECT_GT(painted, 1000);
}

// One pick number serves the painter's three sub-panels; the wobble goes with the item that was picked in each.
TEST_F(GameTest, ThePaintersWobblesStayWithWhatWasPicked) {
    const auto wobbles = [](std::string_view picture) { return drive::nodesShowing(picture).at(0)->isBusy(); };
    play("open PaintView 5\nuntil scene PaintView\nuntil input\ntap Paint_BrushPanel_3.png\nwait 0.3\n"
         "tap paint_mainPanel_2.png\nwait 0.3");
    EXPECT_FALSE(wobbles("Paint_ColorPanel_3.png"));
    play("tap Paint_ColorPanel_2.png\nwait 0.3\ntap paint_mainPanel_1.png\nwait 0.3");
    EXPECT_TRUE(wobbles("Paint_BrushPanel_3.png"));
    EXPECT_FALSE(wobbles("Paint_BrushPanel_2.png"));
    play("tap paint_mainPanel_2.png\nwait 0.3");
    EXPECT_TRUE(wobbles("Paint_ColorPanel_2.png"));
    play("tap Paint_arrow_right.png\nwait 0.6\ntap Paint_arrow_left.png\nwait 0.6");  // a page turn stills it
    EXPECT_FALSE(wobbles("Paint_ColorPanel_2.png"));
}

TEST_F(GameTest, ThePainterSavesByTheGroupOfItsLevel) {
    const std::vector<std::pair<int, const char*>> saves{{5, "Image_Save.png"},
                                                         {18, "Image_Save.png"},
                                                         {4, "Image_Save4_2.png"},
                                                         {9, "Image_Save9.png"},
                                                         {12, "Image_Save2.png"}};
    for (const auto& [level, file] : saves) {
        std::filesystem::remove(files().writablePath(file));
        play(format("open PaintView {}\nuntil scene PaintView\nuntil input\ndrag 300,600 400,700\ntap done.png\n"
                    "expect file {}\nuntil scene LevelScreenNew within 5",
                    level, file));
    }
    for (const char* file : {"Image_Save.png", "Image_Save4_2.png", "Image_Save9.png", "Image_Save2.png"})
        std::filesystem::remove(files().writablePath(file));
    play(
        "open PaintView 1\nuntil scene PaintView\nuntil input\ntap done.png\nwait 0.5\nexpect not file Image_Save.png\n"
        "expect not file Image_Save2.png");
}
