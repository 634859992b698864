#pragma once

#include "story/MiniGamePopup.h"

class HintAnimation;
class MakeHairStyle_Popup;

// The haircut's mirror shows his beard and moustache as he wears them, 1 to 4 each, or 0 while still wild.
void showBeardAndMustacheIn(MakeHairStyle_Popup& haircut, int beardStyle, int mustacheStyle);

// His face close up. Every move of the tool over the wild hair fades it a little into the style that was chosen.
class ShavingPopup : public MiniGamePopup {
protected:
    struct Shave {
        const char* name;   // "Beard" or "Mustache"
        const char* other;  // what else grows on his face, as he wears it: drawn over this, or under it
        bool isOtherAbove;
        int choice;
        bool& isDone;
        const char* tool;
        Vec2 tuftPlace;
        float tuftWidth, tuftStays;
        Vec2 hintFrom, hintTo;
        int opacityPerMove;
        float warningDelay;
    };
    explicit ShavingPopup(const Shave& shave) : shave(shave) {}

    void init() override;
    // The mirror shows the hair that he wears out there.
    void ViewZoomOutAtPoint(Vec2 point) override;

    virtual bool isInContact() const = 0;
    virtual void onPickUp() {}
    virtual void onPutDown() {}
    virtual void onStroke() {}
    virtual void onFirstStroke() {}

    Sprite *wildHair = nullptr, *tool = nullptr;

private:
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void stroke();
    void showTuft();
    void finish();
    void putToolDown();

    const Shave shave;
    HintAnimation* hint = nullptr;
    void showOtherGrowth(int style);

    Sprite *styledHair = nullptr, *extraHair = nullptr, *hairInMirror = nullptr, *otherGrowth = nullptr;
    bool isToolHeld = false;
};

// The trimmer hums for as long as it is held.
class MakeBeard_Popup : public ShavingPopup {
public:
    MakeBeard_Popup();
    void Beard2ViewZoomOutAtPoint(Vec2 point) { ViewZoomOutAtPoint(point); }
    // The popup alone, for trying it out.
    static Scene* createScene() { return engine::createScene<MakeBeard_Popup>(); }

private:
    bool isInContact() const override { return tool->overlaps(wildHair); }
    void onPickUp() override { trimSoundId = loopEffect("Trimmer Shave.mp3"); }
    void onPutDown() override { stopEffect(trimSoundId); }

    SoundId trimSoundId = 0;
};

// The razor is heard only while it scrapes.
class MakeMustache_Popup : public ShavingPopup {
public:
    MakeMustache_Popup();
    void Mustache2ViewZoomOutAtPoint(Vec2 point) { ViewZoomOutAtPoint(point); }
    static Scene* createScene() { return engine::createScene<MakeMustache_Popup>(); }

private:
    bool isInContact() const override;
    void onStroke() override;
    void onFirstStroke() override { after(0.2f, &MakeMustache_Popup::playHairPar); }
    void playHairPar();
    // Cuts the snippet of razor sound short.
    void setIsSFX() { stopActions(razorSoundTag); }

    static constexpr int razorSoundTag = 1;
};
