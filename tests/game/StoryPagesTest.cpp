#include "GameTest.h"
#include "story/StoryView.h"

using StoryPages = GameTest;

// Each art set has its own couple, so a level of the second set must not open on a page of the first.
TEST_F(StoryPages, EachLevelOpensOnItsOwnPage) {
    for (const int level : {1, 4, 10, 11, 14, 17, 20}) {
        SCOPED_TRACE(level);
        play(fmt::format("open Phase{0} {1}\nuntil scene Phase{0}\nuntil shown story_phase_{1}.png within 3",
                         (level - 1) % 10 + 1, level));
    }
}

TEST_F(StoryPages, TheClosingPagesAreTheLevelsOwn) {
    for (const int level : {4, 10, 14, 20}) {
        SCOPED_TRACE(level);
        WhichLevel = level;
        auto* story = blankScene()->add(create<StoryView>());
        story->endViewStory();
        play(fmt::format("until shown story_phase_{}_end.png within 2", level));
    }
}

TEST_F(StoryPages, TheWholeStoryHasAFirstAndALastPage) {
    blankScene()->add(create<StoryView>())->startGameStory();
    play("until shown story_start.png within 2");
    blankScene()->add(create<StoryView>())->endGameStory();
    play("until shown story_end.png within 2");
}
