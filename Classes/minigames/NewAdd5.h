#pragma once

#include "minigames/TimedGame.h"

// At a table for two. While the player holds, he offers her a present, a heart swells, and at last the whole terrace
// beats with it.
class NewAdd5 : public TimedGame {
public:
    NewAdd5();

private:
    void createScenery() override;
    void createProps() override;
    void RandomAnimation() override;

    void showActing() override;
    void showWaiting() override;
    void showCaught() override;
    void tidyForPopup() override;
    void calmDown();

    void HeartTapEffect();
    void BackgroundPulse();
    void StopHeartEffect();

    Sprite* backing = nullptr;  // fills the corners that the beating background bares
    Sprite *heartSprite = nullptr, *popupBubble = nullptr;
    Particles* hearts = nullptr;
    struct {
        Playlist watcher, girl, boy;
    } actingLists;
};
