#pragma once

#include "phases/makeover/MakeUpPopup.h"

// Her lips in close-up. Stickers, like paint, show only on them.
class LipStick_Popup : public MakeUpPopup {
public:
    LipStick_Popup();
    // The popup alone, for trying it out.
    static Scene* createScene() { return engine::createScene<LipStick_Popup>(); }

    // What the phase does with the painted lips.
    std::function<void(const std::string& snapshot)> onFinished;

private:
    void createFeature() override;
    void createPanel() override;
    void setMasking() override;
    void Start_Vocal() override;

    void announce(Category category) override;
    void stickerHeld(Node& sticker) override;
    Vec2 pinchAxis(const Touch& first, const Touch& second) const override { return first.at - second.at; }

    std::vector<Node*> artwork() const override;
    void handOver(const std::string& snapshot) override {
        if (onFinished) onFinished(snapshot);
    }

    Sprite *lipBase = nullptr, *lipFront = nullptr;
};
