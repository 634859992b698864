#pragma once

#include "phases/makeover/MakeUpPopup.h"

// One eye in close-up, whose paint goes on both. It has a fourth tab, for mascara, and its stickers show anywhere.
class EyeShadow_Popup : public MakeUpPopup {
public:
    EyeShadow_Popup();
    // The popup alone, for trying it out.
    static Scene* createScene() { return engine::createScene<EyeShadow_Popup>(); }

    // What the phase does with the painted eyes and the colour of the lashes.
    std::function<void(const std::string& snapshot, Color mascara)> onFinished;

private:
    void createFeature() override;
    void createPanel() override;
    void setMasking() override;

    void announce(Category category) override;
    void choose(Category category, int item) override;
    void turnPage(int step) override;
    Vec2 pinchAxis(const Touch& first, const Touch& second) const override { return first.previous - second.previous; }

    void handOver(const std::string& snapshot) override;

    Sprite* eyelash = nullptr;
};
