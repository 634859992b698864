#pragma once

#include "shell/Kit.h"

// Eleven flags over a dimmed screen. A choice is stored, and the title menu is built anew.
class LanguageSelection : public Layer {
public:
    static Scene* createScene() { return engine::createScene<LanguageSelection>(); }
    // Without a choice.
    void dismiss();

private:
    enum { backdropTag = 1000, closeTag = 1001 };  // a flag's tag is its place in the rows

    void init() override;
    // The flags and the close button take their own taps; the layer only notes where a finger left.
    void onTouchesEnded(const Touch& touch) override { trace("POSX*{:.2f},POSY*{:.2f}", touch.at.x, touch.at.y); }
    MenuItem* addButton(std::string_view picture, int tag, Vec2 place);
    // Every button answers here, by its tag.
    void Button_TouchMethod(int tag);
    void choose(Language language);
    void close();
    void navigate() { goTo("MainScreen", Fade::none); }
};
