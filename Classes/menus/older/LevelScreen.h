#pragma once

#include "shell/Kit.h"

class EXZoomController;

// The older map: a tall village that scrolls, with a sign for each of the twenty story levels. Nothing leads here.
class LevelScreen : public GameLayer {
    // What a finger came down on. It acts if the finger is lifted in the same place.
    struct Press {
        Vec2 point;
        Sprite* heartHouse = nullptr;
        bool isDressUp = false;
        int sign = 0;
    };

    void init() override;
    void loadInit();
    void createZoomController();
    void initZoom();
    void Start_Vocal();
    void update(float seconds) override;

    // LevelScreenVillage.cpp
    void createVillage();
    void runBoats();
    void setClouds();
    Sprite* heartHouseAt(Vec2 onMap) const;
    bool pressDressUpHouse(Vec2 onMap) const;
    int signAt(Vec2 onMap) const;

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onKeyReleased(Key key) override;

    void giveHearts(const Sprite* house);
    void pressHome();
    void pressLanguage();
    void checkMuntiLang();
    void enterDressUp(Vec2 onMap);
    void enterLevel(int level, Vec2 onMap);
    void diveInto(Vec2 onMap);
    void leaveAfter(float seconds, Callback changeScene);
    void ViewChange1();
    void ViewChange2();
    // Pinches are off for a while.
    void startMultiTouch(float seconds);
    void setMultiTouch() { demoClass::setMultiTouchOn(true); }

    Layer* mapLayer = nullptr;  // not until the loading overlay has gone
    EXZoomController* zoomController = nullptr;
    Sprite *homeButton = nullptr, *languageButton = nullptr;
    std::array<Sprite*, 12> houses{};
    std::array<Sprite*, 20> signs{};
    std::array<Sprite*, 3> boats{};

    Press press;
    int releaseCount = 0;
    bool isLeaving = false;

private:
    // The pieces that hold the map's lock.
    static constexpr std::string_view entryHold = "entry", languageHold = "language";
};
