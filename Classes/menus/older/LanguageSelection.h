#pragma once

#include "shell/Kit.h"

// Eleven flags over a dimmed screen. A choice is stored, and the title menu is built anew.
class LanguageSelection : public Layer {
public:
    // Without a choice.
    void dismiss();

private:
    void init() override;
    void choose(Language language);
    void close();
    void navigate() { goTo("MainScreen", Fade::none); }
};
