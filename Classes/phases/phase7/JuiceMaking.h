#pragma once

#include "phases/phase7/KitchenPopup.h"

// The three fruits that the panel shows go into the mixer's jug, then an ice cube on a spoon; the mixer is switched on,
// and the juice is poured into a glass. Sets `isJuiceDone`, for level 7.
class JuiceMaking : public KitchenPopup {
public:
    // The popup alone, for trying it out.
    static Scene* createScene() { return engine::createScene<JuiceMaking>(); }
    JuiceMaking() : KitchenPopup("P7_popup.png") {}
    void ViewZoomOutAtPoint(Vec2 point) override;

private:
    static constexpr int fruitCount = 6, inJug = 100;

    void init() override;
    void chooseFruits();
    void createMixer();
    void createIce();
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void showHint();
    void pickUpFruit(int fruit, Vec2 finger);
    void dropFruit();
    void sendHome(int fruit, float after, Action first);
    void FruitAction(int n);
    void FruitParticle(int n);
    void bringInIce();
    void spoonAction();
    void iceRemove();
    void bowlMove();
    void switchOn();
    void pickUpJug();
    void pour();
    void PlayVocal(std::string_view file) { playSound(file); }
    void PlaySfxStop(std::string_view file) { playSFXStop(file); }
    void playSlideSound() const;

    bool hintStarted = false;
    Sprite *glass = nullptr, *lid = nullptr, *iceCube = nullptr, *spoon = nullptr;
    ProgressBar* juiceFill = nullptr;
    std::array<Sprite*, 4> mixerParts{};  // from 1: the base, the switch off, the switch on
    std::array<Sprite*, 6> jugParts{};    // 0 the jug, 1 to 5 what is in it; 5 is the juice
    std::array<Sprite*, 3> bowlParts{};
    std::array<Sprite*, 3> icons{};
    std::array<Sprite*, fruitCount> fruits{}, fruitShadows{};
    std::array<int, 3> neededFruits{};
    std::optional<int> draggedFruit;
    bool jugDragging = false;
    int nextFruitLayer = 2;
    int touchLogCount = 0;
};
