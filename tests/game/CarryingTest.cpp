#include "GameTest.h"

#include <fstream>

namespace {

// Shown or not.
const Node* nodeWith(std::string_view picture) {
    for (const Node* node : drive::allNodes())
        if (drive::pictureOf(*node) == picture) return node;
    return nullptr;
}

}  // namespace

// Level 2's ring tool and level 9's violin are carried before the panel of tools comes, and have left the screen by the
// time a tool sends the panel away. The panel's slides move its own tools and nothing else.
TEST_F(GameTest, ThePanelSlidesWithoutWhatCameBeforeIt) {
    const struct {
        const char *play, *until, *picture, *slide;
    } levels[] = {
        {"/level2/through.play", "# The stone", "p2_ring_Tool_Panel_1.png", "drag p2_Panel_4.png 474,289\nwait 1.5"},
        {"/level9/through.play", "# A cloth", "P9_Violin_button.png", "drag P9_Panel_Tool_2.png 457,400\nwait 1.5"},
    };
    for (const auto& level : levels) {
        SCOPED_TRACE(level.play);
        std::ifstream file(std::string(PLAYS) + level.play);
        const std::string whole{std::istreambuf_iterator<char>(file), {}};
        play(whole.substr(0, whole.find(level.until)));

        const Node* before = nodeWith(level.picture);
        ASSERT_TRUE(before);
        const Vec2 at = before->position();
        play(level.slide);
        EXPECT_EQ(before->position().x, at.x);
        EXPECT_EQ(before->position().y, at.y);
    }
}
