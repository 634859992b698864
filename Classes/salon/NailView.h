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

    // A line spoken, and how long it lasts.
    struct Voice {
        std::string_view file;
        float seconds = 0;
    };
    // When a step looks at its count.
    enum class Ends {
        onTheMove,       // as soon as a move brings the count to its goal
        onTheNextMove,   // at the first move after the count reached its goal
        afterTheSnip,    // once a cut tip has fallen, two seconds after the cut
        atPanelsDone,    // at the nail-art panel's done button
        atTheSecondDab,  // once the cream is on the second hand; rubbing it in ends the manicure
    };
    // One step of the manicure: the tool that does it, what picking it up shows and says, what each move does to its
    // targets, what ends it and what its end lights next.
    struct Step {
        Tool tool;
        int carried;                     // the image in the finger; none for the nail art, which brings its panel
        std::string_view picture;        // of the tool in hand; none keeps the last
        Voice prompt;                    // at the first pick-up only
        void (NailView::*pickedUp)();    // what else a pick-up does
        void (NailView::*worked)();      // what a move with the tool does to its targets
        int NailView::*count = nullptr;  // the targets done...
        int goal = 0;                    // ...and how many end the step
        Ends ends = Ends::onTheMove;
        void (NailView::*putBack)();  // what letting go of the tool stops
        Tool twin = none;             // the tray image dimmed with the tool's own
        void (NailView::*ended)();    // what the end does besides putting the tool down
        float burstAfter = 0.5f;
        std::array<Tool, 2> next{};  // lit at the end...
        bool nextPulses = true;      // ...and pulsing
        Voice said;                  // at the end
    };
    static const std::array<Step, 8> steps;
    static const Step& stepOf(Tool tool);

    // The tray.
    bool turnPage();
    void showPage(int page);
    void ToolHide();
    bool pickUp();
    void turnOnShower();
    void bringNailArt();
    void pointAtLather();
    void pointAtTips();
    void pointAtOldPaint();
    void pointAtDeadSkin();
    void hideCreamHint();
    void live(Tool tool, bool pulsing = true);
    void lightNext(const Step& step);
    void dim(Tool tool);
    void putDown(Tool tool);
    void scaleOutMethod();
    void goHome();

    // The steps, one move at a time.
    void workWith(const Step& step);
    bool isOver(const Step& step) const;
    // The moment has come: the steps that it ends, as their rows say, end.
    void endAt(Ends moment);
    void finish(const Step& step);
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
    void hushSoap();
    void turnOffShower();
    void stillRemovers();

    // What the ends do besides putting the tool down.
    void coverInLather();
    void bringBowl();
    void pointToCream();
    void nailArtDone();
    void Redirection();

    void Start_Vocal() { playEffect("its time for the manicure.mp3"); }
    void voice(Voice line);
    void prompt(const Step& step);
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
    std::array<bool, 11> prompted{};
    std::array<bool, 11> done{};  // a tool whose step is over, dimmed in the tray for good
    int trayPage = 0;
    Tool currentTool = none;
    // The targets done in each step; a count stops at its step's goal.
    int bubbleCount = 0, rinseCount = 0, wipeCount = 0, cutCount = 0, removerCount = 0, deadSkinCount = 0;
    // 0 before any cream, 1 once the right hand's is rubbed in, 2 once the left hand has its dab.
    int creamState = 0;
};
