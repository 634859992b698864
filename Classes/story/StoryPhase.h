#pragma once

#include "shell/Kit.h"
#include "story/ToolCarrier.h"

class Checklist;
class Grooming;
class MiniGamePopup;
class StoryView;

// How one phase differs from the next. Times are in seconds.
struct PhaseValues {
    int number;
    // The second scenes of phases 2 and 5 have no story, no checklist and no check panel.
    bool isSecondScene = false;

    float startLock = 0;  // input is shut this long, or until the transition ends
    float backKeyAfter = 1, backKeyLock = 1;

    Vec2 checkPanelHome{566, 963};
    bool checkPanelSlidesIn = true;

    float zoomTime = 0.2f;
    float popupLock = 2.5f;  // how long `announcePopup` shuts input

    const char* backdrop = "Complete_PopupBg.png";
    struct {
        int checkPanel = 3, bursts = 50, backdrop = 1000, popup = 1000, checklist = 1001;
    } z = {};

    struct {
        const char* voice = "";
        bool stopsEffects = false, shutsInput = true;
        float burst = 0, closingStory = 0, overlay = 5, map = 6;  // a closing story at 0 is none
        bool replacesTaskBurst = false;                           // if the last task's is still to come
    } ending = {};
};

// A level of the story: a narrated opening, five tasks in any order, and the way back to the map.
// A subclass gives its values, builds its scene in `createContent`, and overrides whichever steps it does otherwise.
class StoryPhase : public GameLayer {
public:
    static constexpr int toolCount = ToolCarrier::toolCount;

    // Play starts: the opening story has closed.
    virtual void ViewEntry() {}
    // A popup is closing; its result, if it has one, is in the game's state.
    virtual void Change() {}
    // The mixing popup is closing. If isSparyDone is set, that is the last bottle of its formula.
    virtual void sprayChange(Color) { Change(); }
    // The sprite that shows the card popup's finished card, in a phase that has one.
    virtual Sprite* cardHolder() { return nullptr; }
    // The closing story's page is up: a phase may lay over it what the child made.
    virtual void dressClosingPage(Sprite&) {}
    // A phase in which he is groomed, for its popups' mirrors.
    virtual const Grooming* grooming() const { return nullptr; }

    // The dimmer behind popups and the checklist. It darkens as they grow and clears as they shrink, so the scene is
    // never dark while nothing covers it.
    void dim(bool on, float seconds = dimTime);
    static constexpr float dimTime = 0.6f;

    // The phase's holds on the gate, each ending only itself: its entry; a popup's, from the touch that asks for it
    // to the end of its announcement, which ends with carrying's or the entry's end if one is due as it begins (the
    // sooner, if both are); and leaving for the map. Carrying a tool on the gate holds it by pieces of the carrier's
    // own.
    static constexpr std::string_view entering = "entering", announcing = "announcing a popup",
                                      leaving = "off to the map";
    // How long input stays held once a finger has let go of what it tapped, or a tool is put down.
    static constexpr float letGoPause = 0.7f;

    const PhaseValues values;

protected:
    explicit StoryPhase(const PhaseValues& values) : values(values) {}

    virtual void createContent() = 0;

    // Popups and the checklist.

    // While either is open, the phase should leave touches to it.
    bool isCovered() const { return childByTag(PopupTag) || childByTag(ChecklistOpenTag); }
    // Locks the back key, dims the scene unless told not to, and grows the popup out of the point.
    void openPopup(MiniGamePopup* popup, Vec2 from, bool dims = true);
    // The last popup, while it shrinks away.
    MiniGamePopup* closingPopup() const;
    // The one that openPopup opened, while it is on the phase.
    const MiniGamePopup* shownPopup() const;
    void openChecklist(Vec2 from, bool dims = true);
    // What phases 1, 4, 6 and 10 do besides, before either: the opening sound, and a while without input.
    void announcePopup();

    // Tools.

    // The carrier's panel slides home, and its tools and the check panel bounce in after it.
    void bringInTools();

    // What the phase does as `carrier` carries its tools: the tool has been taken; it has been moved, and its tip
    // measured; the finger has lifted before it was used; it has been put down, and should go home.
    virtual void toolPicked(int) {}
    virtual void toolMoved(int, const Touch&) {}
    virtual void toolReleased(int) {}
    virtual void toolDropped(int tool) { carrier.sendHome(tool); }
    // The finger that picked up or tapped something has lifted, before a tool on it is released.
    virtual void fingerReleased() {}
    // The carried tool's work is over, and `carrier` puts it down: the one way in which a phase does so, a member so
    // that actions and timers can name it.
    virtual void putToolDown() { carrier.putDown(); }

    // As the finger lifts: if it had picked up or tapped something and no piece has held the lock since, the level
    // hears `fingerReleased`, a tool on the finger is released, and the lock holds for `letGoPause`: by putting the
    // tool down, where carrying holds the level's own lock, and else by a hold of its own.
    void releaseFinger();

    // On the background, leaning, and transparent until its tool is picked up.
    Sprite* createArrow(Vec2 position);

    // It is hidden while a tool is carried.
    void showHomeButton(bool shown);

    // Scales the background, with all that is on it, about a point.
    void ZoomIn(Vec2 point, float scale);
    void ZoomOut();

    // Tasks and the ending.

    // Ticks it on the checklist. False if it was done before.
    bool completeTask(int task);
    bool allTasksDone() const;
    // The reward for a task: the check panel spins in a small burst.
    virtual void ToolDone();
    // After a task: its reward, or the ending if it was the last.
    virtual void ViewDone();
    // As the values say, and only once.
    void startEnding();
    void EndStory();
    void LoadingScreenCall();
    virtual void ReplaceScene() { goToMap(); }

    // The back key closes the story, or else the checklist, or else whatever this closes, or else leaves the phase.
    virtual bool dismissPopup();
    virtual void leave();

    Handle<StoryView> story;
    Handle<MiniGamePopup> openedPopup;
    Checklist* checklist = nullptr;
    ParticleSetup* bursts = nullptr;
    Sprite *popupBackdrop = nullptr, *checkPanel = nullptr;
    Sprite* background = nullptr;  // the subclass makes it: exactly as large as the screen, and at its centre

    ToolCarrier carrier{*this};  // the panel, its tools and their twins

    std::array<bool, toolCount> toolDone{};
    bool endingStarted = false;

private:
    friend class ToolCarrier;

    void init() final;
    void createOverlays();
    void publishOverlays();
    void onKeyReleased(Key key) override;
};

// 1 to 10 in both art sets; 0 outside the story.
int currentPhase();
inline bool isSecondArtSet() { return WhichLevel > 10; }

// The node's parent, if that is the phase being played.
StoryPhase* findOwnerPhase(const Node& node);
