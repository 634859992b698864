#pragma once

#include "salon/NailPanel.h"
#include "salon/SalonLayer.h"

#include <optional>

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

    // What the finger moves: the tool's copy, the icon itself with its tub, or nothing, for a tool that is tapped.
    enum class Carried { copy, icon, nothing };
    // How a tool goes back when it is let go.
    enum class Home { glides, jumps, hides, withItsTub };
    // When a step is over.
    enum class Ends {
        onTheMove,     // as soon as a move brings the count to its goal, or the rinse timer does
        afterTheSnip,  // as the cutter goes home after the snip that brought the count to its goal
        atPanelsDone,  // at the nail-paint panel's done button
        // as the tub drops under the feet: either tub's drop ends only its own step, and so goes by the tool, not by
        // `endAt`; the soak's end lights what comes next
        atTheDrop,
    };
    struct Burst {
        Vec2 at;
        float after = 0;
        bool wholeScreen = false;
    };
    // One step of the pedicure: the tool that does it, what picking it up does, what each move does to its targets,
    // what ends it and what its end lights next.
    struct Step {
        Tool tool;
        Carried carried = Carried::copy;
        Vec2 held{0, 100};                                // where the copy rides from the finger
        bool stillsCopy = true;                           // a pick-up stops the copy's pulse
        int prompt = 0;                                   // said at the first pick-up
        void (leg_Menicure::*pickedUp)() = nullptr;       // what else every pick-up does
        void (leg_Menicure::*firstPickedUp)() = nullptr;  // and the first
        void (leg_Menicure::*pointed)() = nullptr;        // arrows over the work
        void (leg_Menicure::*worked)() = nullptr;         // what a move with the tool does to its targets
        int leg_Menicure::*count = nullptr;               // the targets done...
        int goal = 0;                                     // ...and how many end the step
        Ends ends = Ends::onTheMove;
        void (leg_Menicure::*letGo)() = nullptr;  // what letting go of the tool stops
        Home home = Home::hides;
        std::optional<Burst> burst;
        void (leg_Menicure::*ended)() = nullptr;  // what the end does besides dimming the tool
        Tool next = none;                         // lit at the end...
        bool nextPulses = true;                   // ...and pulsing
        int said = 0;                             // the prompt at the end
    };
    static const std::array<Step, 9> steps;
    static const Step& stepOf(Tool tool);
    // A tub that its icon drags to the feet: the point that the icon must cover for the tub to drop under them, the
    // tub and the feet in it, what is said as it leaves, and what else its leaving does.
    struct Tub {
        Tool tool;
        Vec2 dropAt;
        Layer* leg_Menicure::*layer;
        Sprite* leg_Menicure::*feet;
        int saidAsItLeaves;
        void (leg_Menicure::*left)() = nullptr;
    };
    static const std::array<Tub, 2> tubs;
    static const Tub* tubOf(Tool tool);

    // The tray and the ways out.
    void pick(Tool k);
    bool pressControls();
    void NextPreviousManage();
    void growBack(Node* node) const;
    void showAfter(Sprite* icon, float seconds);
    void light(Tool tool, bool pulsing = true);
    void dim(Tool tool);
    void ScaleEffectTool4();
    void ScaleEffectTowel() { ScaleInOutEffect(trayTool[towel]); }
    void HideUI() { UIHide(); }
    void ShowUI() { UIShow(); }
    void NavigateLevel() { goTo("LevelScreenNew", Fade::round, 1); }
    void FishGone();
    void nailPaintDone();

    // The steps.
    void workWith(const Step& step);
    bool isOver(const Step& step) const { return step.count && this->*step.count == step.goal; }
    void close(const Step& step);
    // The moment has come: the steps that it ends, as their rows say, close, those with a count once it is reached.
    void endAt(Ends moment);
    void lather();
    void restSoap();
    void rinse();
    void turnOnShower();
    void SoapBubbleHide();
    void rinseOne(Sprite* bubble, int fade, int countsAt);
    void turnOffShower();
    void cut();
    void snip(int edge);
    void NailCutterAnimation();
    void lightRemoverCopy();
    void stillRemoverCopy();
    void removePaint();
    void stillRemover() { trayTool[remover]->stopAllActions(); }
    void turnToThePaint();
    void bringPanel();
    void removeDeadSkin();
    void clearTray();
    void hideTubHint();
    void dragTub();
    void dropTub(const Tub& tub);
    void readyTheBath();
    void dripFromTheBath();
    void wipe();
    void hangUpTowel();
    void release();

    void PlayVocal();
    void sayNow(int prompt);
    void Start_Vocal();
    void ShowHint();
    void pointAtFoam();
    void pointAtEdges();
    void pointAtMarks();
    void pointAtPatches();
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
    int soapCount = 0, rinseCount = 0, cutCount = 0, removerCount = 0, deadSkinCount = 0, towelCount = 0;
    int trayPage = 0, trayFirst = 0, trayLast = 0, vocalNo = 0;
    std::array<bool, 10> promptPlayed{};
    SoundId showerSoundId = 0, rubSoundId = 0, vocalSoundId = 0;
};
