#pragma once

#include "salon/NailPanel.h"
#include "salon/SalonLayer.h"

class HintAnimation;

// The manicure: nine steps in a fixed order, each with one tool from a tray of two pages. The step that is due is
// the tool that is lit; its progress lives in its targets and in one counter a step.
class NailView : public SalonLayer {
public:
    NailView() : SalonLayer({.stay = 3, .splash = ""}) {}

private:
    // The tray's numbers. Tool 1 is the soap's dish, and tool 6 is taken as 7.
    enum Tool { none = 0, dish = 1, soap, shower, towel, cutter, remover6, remover, nailArt, deadSkinTool, cream };

    void init() override;
    void Create_PlayArea();
    void createHands();
    void createTray();
    void createSoakThings();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    // The tray.
    bool turnPage();
    void showPage(int page);
    void ToolHide();
    bool pickUp();
    void turnOnShower();
    void bringNailArt();
    void pointAtWork();
    void live(Tool tool, bool pulsing = true);
    void dim(Tool tool);
    Sprite* dragImage(Tool tool) const;
    void putDown(Tool tool);
    void scaleOutMethod();
    void goHome();

    // The steps, one move at a time.
    void lather();
    void rinse();
    void tapBowl();
    void dragBowl();
    void soak();
    void wipe();
    void cut();
    void snip(int tip);
    void NailCutterAnimation();
    void checkCuts();
    void removePaint();
    void removeDeadSkin();
    void placeCream();
    bool rubCream();
    void release();

    // A step's end.
    void soapDone();
    void showerDone();
    void towelDone();
    void cutterDone();
    void removerDone();
    void nailArtDone();
    void deadSkinDone();
    void Redirection();

    void Start_Vocal() { playEffect("its time for the manicure.mp3"); }
    void voice(std::string_view file, float seconds);
    void prompt(Tool tool, std::string_view file, float seconds);
    void showHintPicture(std::string_view file);
    bool isRubFree(float seconds);
    void hideArrows(int count);

    // Never called by the screen's own flow.
    void Touch_End_MovingSprite(Sprite* sprite, Vec2 target);
    void Tap_Sound() { TapSound(); }
    void Button_Sound() { TapButtonSound(); }
    void Entry_Sound() { playEffect(""); }
    void Reset_Tap() { tapLock = false; }
    void Reset_Sfx() { sfxLock = false; }
    void Reset_Vocal() { vocalLock = false; }
    void Phase_Complete() {}
    void MilkAnimation() {}

    Vec2 touchPoint;
    Sprite *background = nullptr, *pillow = nullptr, *pimpleDummy = nullptr, *hintPanel = nullptr;
    std::array<Sprite*, 2> shadow{}, handDust{}, waterDrop{}, milkDrop{}, creamTube{};
    Layer *handsLayer = nullptr, *trayLayer = nullptr;
    std::array<Sprite*, 5> leftNail{}, rightNail{}, oldPaint{};
    std::array<Sprite*, 4> deadSkin{}, nailTip{};
    std::array<Sprite*, 10> nailPaint{};
    Sprite *toolTray = nullptr, *trayNext = nullptr, *trayPrev = nullptr;
    std::array<Sprite*, 11> trayTool{};  // 1 to 10
    std::array<Sprite*, 9> dragTool{};   // 1 to 8
    std::vector<Sprite*> soapSpot;
    Sprite *bowl = nullptr, *milkSurface = nullptr;
    std::array<HintAnimation*, 5> hints{};
    ParticleSetup* particles = nullptr;
    Particles* showerParticle = nullptr;
    NailPanel* paintPanel = nullptr;

    SoundId soapRubSoundId = 0;
    bool tapLock = false, sfxLock = false, vocalLock = false;
    std::array<bool, 11> prompted{}, done{};
    int trayPage = 0;
    Tool currentTool = none;
    int bubbleCount = 0, rinseCount = 0, wipeCount = 0, cutCount = 0, removerCount = 0, deadSkinCount = 0;
    // 0 before any cream, 1 once the right hand's is rubbed in, 2 once the left hand has its dab.
    int creamState = 0;
};
