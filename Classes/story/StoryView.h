#pragma once

#include "shell/Kit.h"

// Two narrated pages over a picture. Its backdrop is a button, so nothing beneath it can be touched.
class StoryView : public GameLayer {
public:
    // The opening story. When it closes, play starts, and it leaves the home button behind.
    void startViewStory();
    // Pages 3 and 4, at the end of a phase.
    void endViewStory();

    void startGameStory() { showPicture("story_start.png"); }
    void endGameStory() { showPicture("story_end.png"); }

    // Does nothing unless the story has arrived and is still there.
    void CloseStory();

private:
    void init() override;
    void addText();
    void showPicture(std::string_view file);

    void EntryPopup();
    void changeStory();
    void CloseStoryButton();
    void ExitPopup();
    void removePopup();

    Sprite* panel = nullptr;
    Label* text = nullptr;
    int page = 1;
    bool isClosingStory = false, canClose = false;
};
