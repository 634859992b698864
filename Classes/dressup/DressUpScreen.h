#pragma once

#include "dressup/Wardrobe.h"
#include "shell/FramedPhoto.h"
#include "story/Actor.h"
#include "story/Gaze.h"
#include "story/decor/ItemTray.h"

// How one category of the wardrobe is offered. The pictures' %d is the garment's number.
struct Rail {
    const char *items, *flying;
    const char* voice;
    float voiceTime;
    Vec2 flightEnd, burstAt;
    float burstScale;
};

// All in which his dressing room and hers differ.
struct DressUpValues {
    const Wardrobe& wardrobe;
    std::array<Rail, Wardrobe::categoryCount> rails;

    const char *tab, *chosenTab;
    float chosenTabScale, tabLock;
    std::vector<std::vector<float>> itemX;  // page by page
    float itemScale, arrowY;
    bool railsKeepTheirPage;
    bool photoAwaitsGarment;

    Mood idling, happiness, sadness;
    float patience;  // seconds until the sadness
    const char *greeting, *farewell;
    std::vector<const char*> compliments;
    std::vector<Gaze::Eye> eyes;  // without their figure
};

// A dressing room: the child picks garments from the tray, they fly onto the figure, and it is delighted.
class DressUpScreen : public GameLayer {
public:
    // Eyes that can be made to follow a finger.
    Gaze gaze;

protected:
    explicit DressUpScreen(DressUpValues values) : values(std::move(values)) {}

    // Shows garment number of the category in place of its others, with no flight or cheer. 0 is none.
    void changeGarment(int category, int number) { values.wardrobe.change(figure, category, number); }
    float getEleAnimationDuration(std::string_view name) const { return figure->GetAnimationDuration(name); }

private:
    void init() override;
    void createFigure();
    void createPanel();
    void ViewEntry();

    void onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;
    // The gate, held after a tap; the latest tap sets its end. The screen's own lock holds for its entry.
    void HoldTouchOFF(float seconds);
    static constexpr std::string_view tapping = "tap", entryHold = "entry";

    void chooseCategory(int category);
    void announce(int category);
    void turnPage(int step);
    void PrevAction() { turnPage(-1); }
    void NextAction() { turnPage(1); }
    void chooseGarment(int category, int number, Vec2 finger);
    void fly(int category, int number, Vec2 from, float seconds);
    void putOn(int category, int number);

    void HappyAnimation() { actor->showOnceUntilIdle(values.happiness); }
    void SadAnimation() { actor->dwellOn(values.sadness); }
    void cheerUp();
    void Appreciations();

    void takePhoto();
    void finish();
    void ReplaceScene() { goTo("PaintDressupView"); }

    const DressUpValues values;
    SkeletonAnimation* figure = nullptr;
    Actor* actor = nullptr;
    Sprite *background = nullptr, *saveButton = nullptr, *doneButton = nullptr;
    ItemTray* tray = nullptr;
    FramedPhoto* photo = nullptr;
    ParticleSetup* bursts = nullptr;
    std::optional<int> announced;  // the category whose line is being said
};
