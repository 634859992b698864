#include "EngineTest.h"

#include "engine/skeleton/Skeleton.h"

#include <filesystem>
#include <fstream>

namespace {

// An arm with a square at its end. "out" slides it 60 to the right in a second, and "turn" swings it up in one.
struct Skeletons : EngineTest {
    Skeletons() {
        Image(10, 10, Color::white).save(files().fullPath("page.png"));
        writeAsset("rig.atlas", R"({"pages": ["page.png"], "regions": {"hand/square": [0, 0, 0, 10, 10]}})");
        writeAsset("rig.json", R"({
            "bones": [{"name": "arm", "parent": "", "position": [0, 0], "rotation": 0, "scale": [2, 2]}],
            "slots": [{"name": "hand", "bone": "arm", "picture": "square", "alpha": 1, "follows": "hand",
                       "pictures": [{"name": "square", "position": [50, 0], "rotation": 0, "scale": [1, 1]}]}],
            "animations": [
                {"name": "out", "length": 1, "timelines": [{"target": 0, "channel": "move", "keys": [0, 0, 0, 1, 1, 60, 0, 1]}]},
                {"name": "turn", "length": 1, "timelines": [{"target": 0, "channel": "rotate", "keys": [0, 0, 0, 1, 1, 90, 0, 1]}]}]})");
        data = SkeletonData::load("rig.json", "rig.atlas");
        figure = scene->add(create<Skeleton>(data));
    }

    std::shared_ptr<const SkeletonData> data;
    Skeleton* figure;
};

}  // namespace

TEST_F(Skeletons, AQueuedAnimationWaitsForTheLoopsPassAndTheLastPoseStays) {
    figure->addAnimation(1, "out", true);
    EXPECT_EQ(figure->currentAnimation(1), "out");
    step(90);
    figure->addAnimation(1, "turn", false);
    step(29);
    EXPECT_TRUE(figure->hasQueuedAnimation(1));
    EXPECT_FALSE(figure->isBusy());
    step();
    EXPECT_EQ(figure->currentAnimation(1), "turn");

    step(100);
    EXPECT_EQ(figure->currentAnimation(1), "");
    EXPECT_NEAR(figure->box().centre().y, 100, 0.01);
}

// A figure that is hidden goes on moving, and its box, which a hold on it hits, is where it would be seen.
TEST_F(Skeletons, AHiddenFigureGoesOnMovingAndItsBoxFollows) {
    const Rect atRest = figure->box();
    figure->setVisible(false);
    figure->setAnimation(1, "out", false);
    step(60);
    EXPECT_NEAR(figure->box().x - atRest.x, 60, 0.01);
    EXPECT_TRUE(figure->contains(figure->box().centre()));
    figure->setVisible(true);
    EXPECT_NEAR(figure->box().x - atRest.x, 60, 0.01);
}

TEST_F(Skeletons, ClearingLeavesThePoseAndAnUnknownNameChangesNothing) {
    figure->setAnimation(0, "out", false);
    step(30);
    EXPECT_FALSE(figure->setAnimation(0, "Out", false));
    EXPECT_EQ(figure->currentAnimation(), "out");
    figure->clearTracks();
    step(30);
    EXPECT_NEAR(figure->findBone("arm")->worldPosition().x, 30, 0.01);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("Out")));
}

TEST_F(Skeletons, ASlotsColourIsItsNodesOwnAndWrapsToEightBits) {
    figure->findSlot("hand")->color = {100, 200, 0, 1};
    figure->setAnimation(0, "out", false);
    step(60);
    EXPECT_EQ(director().snapshot().at(160, 1020), (Color{156, 56, 0}));
    EXPECT_EQ(create<Skeleton>(data)->findSlot("hand")->color, glm::vec4(1));
}

TEST_F(Skeletons, AnIndexOutOfRangeIsRefused) {
    std::string json = *files().read("rig.json");
    writeAsset("bad.json", json.replace(json.find("\"target\": 0"), 11, "\"target\": 9"));
    EXPECT_EQ(SkeletonData::load("bad.json", "rig.atlas"), nullptr);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("bad.json")));
}

// Reading ahead says nothing. A rig read ahead is the one in the files, unless they were rewritten since, and a broken
// one is still one line in the log when it is asked for. One that is taken is not read again: rewritten in place with
// its size and time kept, so that it looks as it was, it still gives what was read ahead.
TEST_F(Skeletons, ARigReadAheadIsTheOneInItsFilesAndABrokenOneIsComplainedOfWhenAskedFor) {
    const std::string json = *files().read("rig.json"), atlas = *files().read("rig.atlas");
    writeAsset("later.json", json);
    writeAsset("later.atlas", atlas);
    writeAsset("broken.json", json.substr(0, json.size() / 2));
    writeAsset("broken.atlas", atlas);
    writeAsset("unchanged.json", json);
    writeAsset("unchanged.atlas", atlas);
    textures().decodeAhead = true;
    SkeletonData::readAllAhead().wait();
    EXPECT_THAT(problems, IsEmpty());

    std::string renamed = json;
    renamed.replace(renamed.find("\"turn\""), 6, "\"back\"");
    writeAsset("later.json", renamed);
    const std::filesystem::path unchanged = files().fullPath("unchanged.json");
    const auto written = std::filesystem::last_write_time(unchanged);
    std::ofstream(unchanged, std::ios::in | std::ios::out | std::ios::binary) << renamed;
    std::filesystem::last_write_time(unchanged, written);

    const auto same = SkeletonData::load("rig.json", "rig.atlas"),
               later = SkeletonData::load("later.json", "later.atlas"),
               readAhead = SkeletonData::load("unchanged.json", "unchanged.atlas");
    ASSERT_TRUE(same && later && readAhead);
    EXPECT_EQ(same->name, "rig.json");
    EXPECT_EQ(same->animations.size(), data->animations.size());
    EXPECT_EQ(same->slots.at(0).pictures.at(0).pose.position, data->slots.at(0).pictures.at(0).pose.position);
    EXPECT_TRUE(later->findAnimation("back"));
    EXPECT_TRUE(readAhead->findAnimation("turn"));
    EXPECT_FALSE(readAhead->findAnimation("back"));
    EXPECT_EQ(SkeletonData::load("broken.json", "broken.atlas"), nullptr);
    EXPECT_THAT(problems, ElementsAre(HasSubstr("broken.json")));
}
