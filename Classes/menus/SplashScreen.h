#pragma once

#include "shell/Kit.h"

// The game's name, for a moment, before the title menu. It comes and goes without a transition.
class Splash : public GameLayer {
protected:
    void init() override;
    void Navigate() { goTo(std::exchange(title, {"MainScreen"})); }

    // The title, when it was built ahead.
    BuiltAhead title{"MainScreen"};
};

// The first scene. Its half second is the host's time to get ready.
class SplashScreen : public Splash {
public:
    static constexpr float stay = 0.5f;

    // For a host that fetches its assets late: polled in place of the timer, it holds the splash until they are there.
    void CheckOBB();
    void RunMyScene();

private:
    void init() override;
    void buildTitle();
};

// A shorter one, for a host with nothing to set up.
class SplashActivity : public Splash {
public:
    static Scene* scene() { return createScene<SplashActivity>(); }

private:
    void init() override;
};
