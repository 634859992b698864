#pragma once

#include "shell/Kit.h"

class SplashScreen : public GameLayer {
    void init() override { createBackground(this, "Splash.png"); }
};
