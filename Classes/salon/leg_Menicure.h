#pragma once

#include "salon/NailPanel.h"
#include "salon/SalonLayer.h"

class HintAnimation;

// The pedicure: soap, shower, cutter, remover, nail paint, dead skin, a fish spa, a flower bath and the towel. The one
// lit icon of the tray is the whole record of which step is due. The layer is shown squeezed, as on a tall phone.
class leg_Menicure : public SalonLayer {
public:
    leg_Menicure() : SalonLayer({.stay = 4, .splash = "Pedicure_leg in water splash.mp3", .hushesAsItLeaves = true}) {}

private:
    enum Tool { none = 0, soap, shower, cutter, remover, deadSkinTool, fishSpa, flowerBath, towel, nailPaintTool };

    void init() override;
    void CreateAll();
    void createTray();
    void createFeet();
    void createTools();
    void createWorkTools();
    void createLaterTools();
    void createMarks();
    void createTubs();
    void createPanel();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    // The tray and the ways out.
    void pick(Tool k);
    bool pressControls();
    void NextPreviousManage();
    void growBack(Node* node) const;
    void showAfter(Sprite* icon, float seconds);
    void ScaleEffectTool4();
    void ScaleEffectTowel() { ScaleInOutEffect(trayTool[towel]); }
    void HideUI() { UIHide(); }
    void ShowUI() { UIShow(); }
    void NavigateLevel() { goTo("LevelScreenNew", Fade::round, 1); }
    void FishGone();
    void nailPaintDone();

    // The steps.
    void lather();
    void rinse();
    void SoapBubbleHide();
    void rinseOne(Sprite* bubble, int fade, int countsAt);
    void cut();
    void snip(int edge);
    void NailCutterAnimation();
    void removePaint();
    void removeDeadSkin();
    void dragTub(Node* tub);
    void dropTub(Tool tool);
    void wipe();
    void release();
    void soapDone();
    // The rinse timer's end leaves the home button as it is, hidden while the finger still holds the shower.
    void showerDone(bool byTimer = false);
    void removerDone();
    void deadSkinDone();
    void towelDone();

    void PlayVocal();
    void sayNow(int prompt);
    void Start_Vocal();
    void ShowHint();
    void burst(Vec2 at, float delay) { particles->ResetParticle(false, at, delay, 1, true); }
    void Tap_Sound() { TapButtonSound(); }
    void Entry_Sound() {}

    std::array<HintAnimation*, 16> hints{};  // 1 to 15
    ParticleSetup* particles = nullptr;
    Vec2 touchPoint;
    Sprite *background = nullptr, *busyBg2 = nullptr, *busyBg3 = nullptr, *pimpleDummy = nullptr, *touchProbe = nullptr;
    Particles* showerParticle = nullptr;
    NailPanel* paintPanel = nullptr;
    std::array<Sprite*, 10> nailPaint{}, fishNailPaint{}, flowerNailPaint{};
    Sprite *pillow = nullptr, *toolTray = nullptr, *trayNext = nullptr, *trayPrev = nullptr, *leg = nullptr;
    std::array<Sprite*, 10> trayTool{};  // 1 to 9
    std::array<Sprite*, 9> dragTool{};   // 1 to 5 and 8
    std::array<Vec2, 10> trayHome{};
    std::array<Vec2, 9> dragHome{};
    std::array<Sprite*, 5> leftNail{}, rightNail{}, fishLeftNail{}, fishRightNail{}, flowerLeftNail{},
        flowerRightNail{};
    std::array<Sprite*, 4> injury{}, waterDrop{};
    std::array<Vec2, 4> dropHome{};
    Sprite* dirt = nullptr;
    std::array<Sprite*, 7> whiteDirt{};  // 1 to 6
    std::vector<Sprite*> bubble;
    std::array<Sprite*, 4> nailOuter{};  // 1 to 3
    Layer *fishTub = nullptr, *flowerTub = nullptr;
    Sprite *fishTubImage = nullptr, *fishLeg = nullptr, *fishWater = nullptr;
    std::array<Sprite*, 4> fishFlower{};
    std::array<Sprite*, 5> fish{};
    std::array<Vec2, 5> fishHome{};
    Sprite *flowerTubImage = nullptr, *flowerTubFlower = nullptr, *flowerLeg = nullptr, *flowerWater = nullptr;
    Sprite* hintImage = nullptr;
    Vec2 legAway{355, 1757}, legHome{355, 757};

    Tool activeTool = none;
    int soapCount = 0, rinseCount = 0, toolStep = 0, removerCount = 0, deadSkinCount = 0, towelCount = 0;
    int trayPage = 0, trayFirst = 0, trayLast = 0, vocalNo = 0;
    std::array<bool, 10> promptPlayed{};
    SoundId showerSoundId = 0, rubSoundId = 0, vocalSoundId = 0;
};
