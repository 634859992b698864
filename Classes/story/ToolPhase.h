#pragma once

#include "story/Actor.h"
#include "story/Gaze.h"
#include "story/StoryPhase.h"

using PopupMaker = MiniGamePopup* (*)();
template <class Popup> MiniGamePopup* makePopup() { return create<Popup>(); }

// A popup and the point that it grows out of. Without a popup it is the checklist.
struct Overlay {
    PopupMaker popup = nullptr;
    Vec2 from = {};
};

// A phase in which tools are carried, one at a time, from the panel to somebody who watches them come. At its target a
// tool works by itself and flies home, and may lead on to popups.
class ToolPhase : public StoryPhase {
protected:
    ToolPhase(const PhaseValues& values, Vec2 checklistPoint) : StoryPhase(values), checklistPoint(checklistPoint) {}

    // Touched on the panel: the phase takes it with `carrier`, or first makes it ready.
    virtual void touchTool(int tool, Vec2 finger) = 0;

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    // The gate alone does not keep these moments quiet: an older lock may end in the middle of one.
    virtual bool isOccupied() const;

    // True when the point is on it, and the checklist opens.
    bool pressCheckPanel(Vec2 point);
    void touchToolPanel(Vec2 point);

    // The tool leaves the finger and works by itself for a while.
    void setToWork(float seconds);
    // The arrows over the tool's work go with it.
    void putToolDown() override;

    // For a tool that cannot be used until it has been made ready: it nods, and the popup follows.
    void prepareInPopup(int tool, const Overlay& overlay);
    void openAfter(float seconds, const Overlay& overlay);

    // It bobs, and is hidden whenever a tool is put away.
    Sprite* addHintArrow(Vec2 position, float bobTime);
    static void interruptWith(const char* voice);

    virtual void CreateObject();

    Actor* actor = nullptr;
    Gaze gaze;
    Overlay ToolNo;  // the next to open, or else the last

private:
    void hideArrows();

    const Vec2 checklistPoint;
    std::vector<Sprite*> bobbingArrows;
};
