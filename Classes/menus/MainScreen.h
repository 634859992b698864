#pragma once

#include "menus/MenuLayer.h"
#include "menus/SoundSwitch.h"

#include <array>

// The title menu: the name, the couple, the two sound switches and the way to the map.
class MainScreen : public MenuLayer {
public:
    // Lets the couple idle for ever, and now and then begin the proposal unasked.
    void playAnimation();
    // A wave runs through a title that is set letter by letter.
    void TitleTapEffect();

private:
    // The title's holds on the gate: its first seconds, and the play button's leaving.
    static constexpr std::string_view entering = "entry", leaving = "leaving";

    void init() override;
    Sprite* addSwitch(const SoundSwitch& which, Vec2 place, float entersAt);
    void addTitle();
    void addCouple();
    void addPlayButton();

    void ShowPopup();
    void Start_Vocal() { playEffect("MARLOWEND.mp3"); }
    void TitleInitialEffect();
    void initialButtonAction();
    void IdleEffects();

    void onTouchesBegan(const Touch& touch) override;
    void pressPlay();
    void singTitle();
    void propose();
    void flip(Sprite* toggle, const SoundSwitch& which);
    void Navigate() { goTo("LoadingScene"); }

    float getAnimationDuration(std::string_view name) const;
    // Starts one of the couple's animations and lasts for one pass of it.
    Action perform(std::string_view name, bool loop);

    // MainScreenWings.cpp: what waits out of the player's sight.
    void addWings();
    void addSideButtons();
    void CloudMoment();
    void growSideButtons();
    void pulseSideButtons();

    // The resting scale of the couple and the play button; the title rests at a part of it.
    Vec2 layoutScale{1, 1};

    Sprite* background = nullptr;  // busy while the title sings or he proposes
    Sprite *titleSprite = nullptr, *playButton = nullptr, *effectsToggle = nullptr, *musicToggle = nullptr;
    SkeletonAnimation* couple = nullptr;
    Particles* playBurst = nullptr;
    std::vector<Sprite*> titleLetters;

    std::array<Particles*, 2> chandelierShine{};
    std::array<Sprite*, 4> menuButtons{};
};
