#pragma once

#include "shell/Kit.h"

// Two seconds of hopping letters on the way to the map. It listens to nothing.
class LoadingScene : public GameLayer {
public:
    // Each call sets one more letter jumping to a steady beat.
    void TextEffect();
    // Nothing is finished here; it only waits.
    void CompletePhase() {}

private:
    void init() override;
    void addLark();
    void addLetters();
    void addProgressBar();
    void Redirect() { goTo("LevelScreenNew", Fade::round, 1); }

    std::vector<Sprite*> loadingLetters;
    size_t jumpCounter = 0;
};
