/*
 * Checks the art of the skeleton rigs against what the game asks of it, without opening a screen.
 * One test walks a table of names, spells out its numbered entries and looks them up on a newly
 * created figure. Two others step figures through their animations at 60 frames a second and
 * measure the pose on the way: the opacity of a slot, or how near a hand comes to a face. The last
 * compares pictures pixel by pixel. No figure is shared between tests, so a pose left by one
 * cannot reach another.
 */
#include "GameTest.h"
#include "shell/SkeletonAnimation.h"

namespace {

using Names = std::vector<std::string>;

// The game skips a slot that a rig lacks without a word, so a misspelt name would only show as a missing shoe.
// A name with "{0}" in it stands for one of each number up to `count`.
struct Series {
    // Numbers start at 1, so 3 gives 1, 2 and 3. A plain name belongs under 1: a higher count
    // would only look the same name up again.
    int count;
    Names names;
};

// The test unpacks this by position, so a field added or moved here must be added or moved there
// too. An empty list asks for nothing and passes.
struct Needs {
    std::string rig;
    Names bones;
    std::vector<Series> slots;
    std::vector<Names> animations;
};

const Names moods{"Idle",       "Idle_Down",   "Idle_Left", "Idle_Right", "Happy",    "Happy_Down",
                  "Happy_Left", "Happy_Right", "Sad",       "Sad_Down",   "Sad_Left", "Sad_Right"};
const Names storyMoods{"Idle_EB", "Happy_EB", "Sad_EB", "Laugh"};

// The two story rigs share the slots listed here; `others` takes plain names that one rig has
// besides, and `more` takes numbered series. The last entry, a bare "{0}" up to 8, stands for
// slots named simply "1" to "8".
std::vector<Series> storySlots(Names others, std::vector<Series> more = {}) {
    std::vector<Series> slots{
        {1, std::move(others)},
        {1, {"ball_l", "ball_R", "layer", "bundi", "pent", "pent-2", "L shoes", "R shoes"}},
        {1, {"1 to 10 R eyebrow", "1 to 10 L eyebrow", "1 to 10 R eyebrow_sad", "1 to 10 l eyebrow_sad"}},
        {1, {"1 to 10 hair_df", "1 to 10 massy_hair", "1 to 10 beard_0", "1 to 10 mustache_0"}},
        {1, {"11 to 20 hair_df", "11 to 20 massy_hair", "11 to 20 beard_0", "11 to 20 mustache_0"}},
        {3, {"procces/{0}", "procces/{0}-2"}},
        {4, {"1 to 10 hair_0{0}", "1 to 10 beard_0{0}", "1 to 10 mustache_0{0}", "shoe/l_{0}_{0}"}},
        {4, {"11 to 20 hair_0{0}", "11 to 20 beard_0{0}", "11 to 20 mustache_0{0}", "shoe/r_{0}_{0}"}},
        {8, {"{0}"}}};
    slots.insert(slots.end(), more.begin(), more.end());
    return slots;
}

// Names must be copied letter for letter, odd spellings, spaces and capitals included: a tidied
// name would test for something the game does not ask for. Where two spellings of one name stand
// side by side, as with "Idle_Eb" and "Idle_EB", both are looked up.
const Needs needs[] = {
    {.rig = "man_Phase_1_to_10",
     .bones = {"ball_l", "ball_R", "face"},
     .slots = storySlots({}, {{4, {"unlaced/l_{0}", "unlaced/r_{0}"}}}),
     .animations = {moods, storyMoods, {"Nervous", "Nervous_EB", "Eating", "Drink", "Blow"}}},
    {.rig = "man_Phase_4",
     .bones = {"ball_l", "ball_R"},
     .slots = storySlots({"earHairWild", "earHairWild2", "Group 10", "slue_l", "slue_r"}),
     .animations = {moods, storyMoods}},
    {.rig = "Man_Dress_Up",
     .bones = {"L_Eye_Ball", "R_Eye_Ball"},
     .slots = {{1, {"L_Eye_Ball", "R_Eye_Ball", "1 to 10 L eyebrow", "11 to 20 R eyebrow", "bundi", "pent"}},
               {2, {"Hair_{0}", "Beard_{0}", "Mu6_{0}"}},
               {5, {"Tie_{0}", "Jacket_{0}", "Shirt_{0}", "Pent_{0}"}},
               {6, {"L_Shoes_{0}", "R_Shoes_{0}"}}},
     .animations = {moods,
                    {"Idle_Eb", "Happy_Eb", "Sad_Eb", "laugh"},
                    {"Idle_EB", "Happy_EB", "Idle_Smile", "Idle_Smile_EB", "Laugh", "Laugh_EB", "Left", "Right",
                     "Lookaround", "Random"}}},
    {.rig = "Daddy_Stand",
     .bones = {},
     .slots = {{1, {"vio (2)"}}},
     .animations = {{"Idle_1", "Idle_1_EB", "Idle_2", "Idle_2_EB"}}},
    {.rig = "girl",
     .bones = {"Eye_Ball_Blue"},
     .slots = {{1, {"Eye_Ball_Blue", "Eye_Ball_Red", "Hair_1_Back", "Hair_3", "Hair_4"}},
               {1, {"L_Leg", "R_Leg", "L_shoes", "R_Shoes"}},
               {4, {"flower-0{0}", "ring-box-0{0}"}}},
     .animations = {moods,
                    {"Idle_Eb", "Happy_Eb", "Sad_Eb", "Laughing", "Eating", "Ring_Box_Laughing", "Ring_Box_Sad"},
                    {"Ring_Box_Idle", "Ring_Box_Idle_Eb", "Ring_Box_Idle_Down", "Ring_Box_Idle_Left",
                     "Ring_Box_Idle_Right"},
                    {"Ring_Box_Happy", "Ring_Box_Happy_Eb", "Ring_Box_Happy_Down", "Ring_Box_Happy_Left"},
                    {"Ring_Box_Happy_Right", "Ring_Box_Hand_Down_Step", "Ring_Box_Hand_Up_Step"}}},
    {.rig = "girl_dresup",
     .bones = {"Default eye ball"},
     .slots = {{1, {"Default eye ball", "Hair_3", "Hair_4", "HairBack_1"}},
               {1, {"femaleShirt_default copy", "Defalt_Pent", "L", "R"}},
               {4, {"hat_ back part {0}"}},
               {8, {"hat_{0}", "Jacket_{0}", "shirt_{0}", "pants_{0}", "shoe_{0}"}}},
     .animations = {storyMoods,
                    {"Idle", "Down", "Left", "Right", "Happy", "Happy_Down", "Happy_Left", "Happy_Right"},
                    {"Sad", "Sad_Down", "Sad_Left", "Sad_Right"}}},
    {.rig = "Love_Story",
     .bones = {},
     .slots = {},
     .animations = {{"Idle", "Idle_EB", "Proposal_Step_1", "proposal_Step_1", "Proposal2", "Proposal_Step_2"}}},
    {.rig = "Front_Boy", .bones = {}, .slots = {}, .animations = {{"Back", "Suspicious", "Happy_EB", "Angry", "Cry"}}},
    {.rig = "Phase_2_Girl",
     .bones = {},
     .slots = {},
     .animations = {{"Idle", "Idle_EB", "Idle2", "Idle2_EB", "Makeup", "Look_Boy", "Cry"}}},
    {.rig = "Boy_Red", .bones = {}, .slots = {}, .animations = {{"Idle", "Idle_EB", "Rendom_1"}}},
    {.rig = "SideGirl",
     .bones = {},
     .slots = {},
     .animations = {{"Idle", "Idle_EB", "Phone", "Selfie", "Book"},
                    {"Suspicious", "Idle_Right", "Idle_Right_EB", "Angry", "Cry"}}},
    {.rig = "Girl_2",
     .bones = {},
     .slots = {},
     .animations = {{"Idle", "Idle_EB", "Idle2", "Idle2_EB", "Eating", "Use_Fon", "Cry"},
                    {"Happy_Flower", "Happy_Flower_EB", "Happy_Gift", "Happy_Gift_EB", "Happy_Gift2",
                     "Happy_Gift2_EB"}}},
    {.rig = "Boy_1",
     .bones = {},
     .slots = {},
     .animations = {{"Idle", "Idle_Eb", "Rendom", "P_5_Thinking", "Cry"},
                    {"Give_a_Flower", "Give_A_gift", "Gift_Idle", "Gift_Idle_EB", "Flower_Idle", "Flower_Idle_EB"}}},
    {.rig = "Butterfly", .bones = {}, .slots = {}, .animations = {{"Fly"}}},
};

// The names serve as format strings known only at run time, hence fmt::runtime; a literal brace in
// a name would have to be doubled. {4, {"shoe/l_{0}_{0}"}} becomes "shoe/l_1_1" to "shoe/l_4_4",
// the one number filling both places, and a name without a placeholder comes out unchanged.
Names spelledOut(const std::vector<Series>& table) {
    Names result;
    for (const auto& [count, names] : table)
        for (const auto& name : names)
            for (int number = 1; number <= count; ++number) result.push_back(fmt::format(fmt::runtime(name), number));
    return result;
}

}  // namespace

using Rigs = GameTest;

TEST_F(Rigs, HaveEverythingThatTheGameAsksFor) {
    for (const auto& [rig, bones, slots, animations] : needs) {
        SCOPED_TRACE(rig);
        const auto figure = create<SkeletonAnimation>(rig);
        // EXPECT rather than ASSERT, here and below, lets one run list everything that is absent,
        // with the rig's name from the trace beside it.
        for (const auto& bone : bones) EXPECT_TRUE(figure->findBone(bone)) << bone;
        for (const auto& name : spelledOut(slots)) {
            const auto* slot = figure->findSlot(name);
            // A slot that exists but holds no picture fails as well, since it would show nothing.
            EXPECT_TRUE(slot && slot->picture.texture) << name;
        }
        for (const auto& group : animations)
            for (const auto& name : group) EXPECT_GT(figure->GetAnimationDuration(name), 0) << name;
    }
}

// Puffed cheeks are a second outline round his face: half seen, they read as a blurred double chin.
TEST_F(Rigs, PuffedCheeksShowWholeOrNotAtAll) {
    for (const auto* rig : {"man_Phase_1_to_10", "man_Phase_4"}) {
        const auto figure = create<SkeletonAnimation>(rig);
        for (const auto& animation : figure->data().animations) {
            SCOPED_TRACE(fmt::format("{} {}", rig, animation.name));
            // Going back to the setup pose first keeps the cheeks' opacity from carrying over from
            // the animation before.
            figure->setToSetupPose();
            figure->setAnimation(0, animation.name, false);
            for (float time = 0; time < animation.duration; time += 1 / 60.f) {
                // The slot is read before the figure moves on, so the first sample is of time 0.
                // The comparison is exact: a fade that passes through 0.5 on a single frame fails.
                // Both rigs must have a slot of this name, as its colour is read at once.
                const float alpha = figure->findSlot("cheeks")->color.a;
                ASSERT_TRUE(alpha == 0 || alpha == 1) << "at " << time << " s: " << alpha;
                figure->update(1 / 60.f);
            }
        }
    }
}

// Where the two of them stand side by side, whatever either plays, neither hand comes over the other's face.
TEST_F(Rigs, TheirHandsKeepOffEachOthersFaces) {
    struct Figure {
        std::string rig;
        Vec2 place, scale;
    };
    struct Couple {
        const char* where;
        Figure him, her;
    };
    // Their places and scales in each screen, in design points.
    const Couple couples[] = {
        {"garden", {"Man_Dress_Up", {427, 262}, {1, 1}}, {"girl_dresup", {637, 262}, {1, 0.98f}}},
        {"park", {"Boy_Red", {660, 100}, {0.9f, 0.9f}}, {"Phase_2_Girl", {440, 100}, {0.9f, 0.9f}}},
        {"terrace", {"Boy_1", {402, 102}, {0.9f, 0.9f}}, {"Girl_2", {567, 175}, {0.8f, 0.8f}}},
        {"theatre", {"Boy_1", {376, -67}, {1, 1}}, {"Girl_2", {560, -11}, {1, 1}}},
    };
    // The rigs name their arms in three ways: for "hand", Man_Dress_Up gives "R_hand" and
    // "L_hand", Boy_1 gives "him_R_hand" and "him_L_hand", and Girl_2 gives "left_hand" and
    // "right_hand". A rig counts as hers if its name holds "Girl" or "girl", so a new couple must
    // fit that pattern.
    const auto bones = [](const Figure& figure, const char* part) {
        const bool his = figure.rig.find("Girl") == std::string::npos && figure.rig.find("girl") == std::string::npos;
        const std::string prefix = figure.rig.starts_with("Boy") ? "him_" : "";
        return his ? Names{prefix + "R_" + part, prefix + "L_" + part}
                   : Names{std::string("left_") + part, std::string("right_") + part};
    };
    for (const auto& [where, him, her] : couples) {
        // Each couple is measured twice, with the roles exchanged, so that his hands are held
        // against her face and hers against his.
        for (const auto& [mover, other] : {std::pair(him, her), std::pair(her, him)}) {
            const auto moving = create<SkeletonAnimation>(mover.rig);
            const auto still = create<SkeletonAnimation>(other.rig);
            still->setToSetupPose();
            still->update(0);
            const std::string features = other.rig.starts_with("Boy") ? "him_features" : "features";
            // Bones are placed in the figure's own space, so scale and place are applied by hand.
            // On the terrace, a bone of Boy_1 at (10, 200) lands at (402 + 9, 102 + 180) = (411,
            // 282). The face is taken once, from the setup pose, and stays put while the mover
            // plays.
            const Vec2 face = other.place + still->findBone(features)->worldPosition() * other.scale;
            // Half the width and half the height of the face: at a scale of 0.9 they come to 72
            // and 85.5 points.
            const Vec2 faceRadii = Vec2(80, 95) * other.scale;
            // Both lists come from the same function, so one index gives the wrist and the elbow
            // of the same arm, whichever side comes first.
            const Names wrists = bones(mover, "hand"), elbows = bones(mover, "forearm");
            for (const auto& animation : moving->data().animations) {
                moving->setToSetupPose();
                moving->setAnimation(0, animation.name, false);
                // The moment is kept with the distance so that a failure can say where in the
                // animation to look. Any real distance is below the starting value, so the first
                // sample replaces it.
                float nearest = 1e9, when = 0;
                for (float time = 0; time <= animation.duration; time += 1 / 60.f) {
                    for (size_t side = 0; side < 2; ++side) {
                        const Vec2 wrist = mover.place + moving->findBone(wrists[side])->worldPosition() * mover.scale;
                        const Vec2 elbow = mover.place + moving->findBone(elbows[side])->worldPosition() * mover.scale;
                        // The fingers reach about a palm's length past the wrist.
                        const Vec2 fingers = wrist + glm::normalize(wrist - elbow) * 36.f * mover.scale.x;
                        // Dividing by the radii turns the oval into a circle of radius 1. At full
                        // scale, a point 40 to the side of the centre scores 0.5 and one 120 to
                        // the side scores 1.5.
                        for (const Vec2& point : {wrist, fingers}) {
                            // 1 on the rim of the face, less inside it.
                            const float distance = glm::length((point - face) / faceRadii);
                            if (distance < nearest) std::tie(nearest, when) = std::pair(distance, time);
                        }
                    }
                    moving->update(1 / 60.f);
                }
                // Checked after the whole animation, so a bad one is reported once, at its closest
                // frame, and the rest are still measured.
                EXPECT_GT(nearest, 1) << where << ": " << mover.rig << " " << animation.name << " at " << when << " s";
            }
        }
    }
}

// A style that covers much the same face as another reads as no choice at all in the chooser, and each must look
// tidy beside the wild growth that it replaces. All of one kind share one box, so their outlines can be laid together.
TEST_F(Rigs, EachBeardAndMoustacheHasAnOutlineOfItsOwn) {
    const auto figure = create<SkeletonAnimation>("man_Phase_4");
    // The first art set's are slots of the rig, the second's the pictures that the game puts on them.
    const auto cover = [&](const std::string& set, const std::string& name) {
        // A slot's picture is a part of a larger texture, so the whole texture is loaded and only
        // the slot's rectangle is read; a picture of the second set is a file by itself and is
        // read from edge to edge.
        const bool inRig = set == "1 to 10";
        const SpriteFrame* frame = inRig ? &figure->findSlot(name)->picture : nullptr;
        const Image image = Image::load(inRig ? frame->texture->name() : name + ".png");
        const Rect box = inRig ? frame->rect : Rect{0, 0, float(image.width), float(image.height)};
        // One flag for each pixel, row by row, set where the pixel is more than about half opaque.
        // In boxes of the same size, the same index is the same spot.
        std::vector<bool> solid;
        for (int y = int(box.y); y < int(box.y + box.height); ++y)
            for (int x = int(box.x); x < int(box.x + box.width); ++x)
                solid.push_back(image.pixels[y * image.width + x].a > 128);
        return solid;
    };
    for (const char* set : {"1 to 10", "11 to 20"})
        for (const char* kind : {"beard", "mustache"}) {
            // The name without a style number goes first, and the limit further down depends on
            // its being at index 0. The styles follow as "beard_01" to "beard_04", which makes ten
            // pairs to compare for each kind in each set.
            std::vector<std::string> names{fmt::format("{} {}_0", set, kind)};
            for (int style = 1; style <= 4; ++style) names.push_back(fmt::format("{} {}_0{}", set, kind, style));
            std::vector<std::vector<bool>> covers;
            for (const auto& name : names) covers.push_back(cover(set, name));
            for (size_t a = 0; a < names.size(); ++a)
                for (size_t b = a + 1; b < names.size(); ++b) {
                    // This has to stop the test, because the loop below indexes both covers by the
                    // length of the first.
                    ASSERT_EQ(covers[a].size(), covers[b].size()) << names[a] << " " << names[b];
                    int both = 0, either = 0;
                    for (size_t i = 0; i < covers[a].size(); ++i)
                        both += covers[a][i] && covers[b][i], either += covers[a][i] || covers[b][i];
                    // The common area over the combined area: 300 pixels in both out of 500 in
                    // either gives 0.6. The floor of 1 keeps two empty pictures from dividing by
                    // zero.
                    const float shared = float(both) / float(std::max(either, 1));
                    // The limit is stricter against the unnumbered picture: 360 of 500, or 0.72,
                    // is too much alike there but passes between two numbered styles.
                    EXPECT_LT(shared, a == 0 ? 0.7f : 0.8f) << names[a] << " and " << names[b];
                }
        }
}
