#pragma once

#include "shell/Kit.h"

class StoryPhase;

// A place that one of a phase's tools must reach, and what the phase then does.
template <class Phase> struct ToolTarget {
    int tool;
    Vec2 point;
    void (Phase::*use)();
};

// Carries a phase's tools from its panel, one at a time, and home again: which is held, where its twin rides on the
// finger, the square round its working tip, and the hold on input while a tool works or goes home. What a tool does
// where it lands is the phase's own, told through the hooks of `StoryPhase`.
class ToolCarrier {
public:
    static constexpr int toolCount = 5;
    // One thing more that a level may carry beside its panel's tools, such as the ring tool or the violin that come
    // before the panel does. It has an icon, a twin and a home of the level's own, and is no task.
    static constexpr int extra = toolCount, carriedCount = toolCount + 1;

    // A panel of five tools, each with a twin that waits off the screen until it is carried.
    struct Panel {
        const char *picture, *toolPictures, *twinPictures;  // the last two with %d, from 1
        Vec2 home;
        std::array<Vec2, toolCount> toolHomes;
        Vec2 waiting;  // how far from home they all start
        int z = 3, twinZ = 25;
    };

    // How one tool is held. The tip is measured in the tip's space (see `Manner`), so that a zoom makes no difference.
    struct Grip {
        Vec2 anchor{0.5f, 0.5f};  // the point of the twin that is held
        Vec2 twin{};              // where that point rides, from the finger
        Vec2 twinByItsSize{};     // and this much further, as a share of the twin's size
        Vec2 tip{};               // the centre of the working tip, from the finger
        Vec2 tipSize{};
        bool staysOnPanel = false;  // its icon stays behind, as a bowl does when the spoon is taken
    };

    // Who holds input for carrying: the gate that the whole game shares, the phase's own lock, where carrying's hold
    // is one of its own that each new one replaces, or nobody, where the phase's own touches see to it.
    enum class Hold { gate, phaseLock, none };
    // How the icon leaves the panel while its twin is carried, and comes back: transparent, unseen, or far away.
    enum class Icon { fades, hides, leaves };

    struct Manner {
        std::array<Grip, carriedCount> grips{};
        const Node* tipSpace = nullptr;  // the phase's background, if none
        Hold hold = Hold::gate;
        Icon icon = Icon::fades;
        bool keepsTwinMoving = false;  // a twin that is put down goes on with what it was doing, as a brush's wiggle
        bool hidesHomeButton = true;   // while a tool is carried
        // A twin that goes home lands the point by which it is held on that point of its icon, as a tool that stands
        // on the finger comes down on its icon's foot, and not on the icon's centre.
        bool landsAsHeld = false;
    };

    explicit ToolCarrier(StoryPhase& owner) : owner(owner) {}

    // On the phase. A phase with a panel of its own gives its parts with `setPanel`, `setIcon` and `setTwin`.
    void createPanel(const Panel& layout);
    void setPanel(Sprite* picture, Vec2 home = {}) {
        panelPicture = picture;
        panelPlace = home;
    }
    // The icon, wherever the phase has put it until its panel comes in, and where it stands once it has.
    void setIcon(int which, Sprite* icon, Vec2 home) {
        icons.at(which) = icon;
        homes.at(which) = home;
    }
    void setTwin(int which, Sprite* twin) { twins.at(which) = twin; }
    // The one thing more: what stands for it on the screen, what is carried, and where its icon stands once it is in.
    void setExtra(Sprite* icon, Sprite* twin, Vec2 home) {
        extraParts = {icon, twin};
        homes.at(extra) = home;
    }
    // Where the icon stands from now on, and its twin flies back to, as after the icon has moved on the panel.
    void moveHome(int which, Vec2 to) { homes.at(which) = to; }

    // The topmost tool on the panel under the point.
    std::optional<int> iconAt(Vec2 point) const;

    Sprite* panel() const { return panelPicture; }
    Vec2 panelHome() const { return panelPlace; }
    // A tool's icon and twin, the one thing more's at `extra`.
    Sprite* icon(int which) const { return which == extra ? extraParts.icon : icons.at(which); }
    Sprite* twin(int which) const { return which == extra ? extraParts.twin : twins.at(which); }
    // Where a tool's icon stands, and where its twin flies back to.
    Vec2 home(int which) const { return homes.at(which); }
    // The icons on the panel, without the one thing more: what slides in and out with the panel.
    std::span<Sprite* const, toolCount> panelIcons() const { return icons; }

    // Once the twins are made.
    void setManner(const Manner& newManner);
    // Whether carrying holds the phase's own lock, as putting a tool down does for `StoryPhase::letGoPause`.
    bool holdsPhaseLock() const { return manner.hold == Hold::phaseLock; }
    const Grip& grip(int tool) const { return manner.grips.at(tool); }

    // The tool on the finger.
    std::optional<int> held() const { return onFinger ? tool : std::nullopt; }
    // The tool that is off the panel: on the finger, or at work.
    std::optional<int> out() const { return tool; }

    // The icon leaves the panel, the twin comes to the point, and the phase hears `toolPicked`.
    void take(int which, Vec2 twinAt);
    // While a tool is held: its twin follows the finger, the tip is measured, and the phase hears `toolMoved`.
    void move(const Touch& touch);
    // The finger has lifted from a tool that it still held: the phase hears `toolReleased`, and the tool is put down.
    // False if no tool was on the finger.
    bool release();
    // Nothing is held any more. Input is held a moment more (see `holdInput`), the twin stops and stands straight, the
    // home button comes back if carrying hid it, and the phase hears `toolDropped`, which sends it on its way home. A
    // phase calls it as `StoryPhase::putToolDown`.
    void putDown();
    // The twin leaves the finger to work by itself; whatever ends the work puts it down.
    void letWork() { onFinger = false; }
    // The tool has found its place, and the phase sees it home in its own way.
    void settle() {
        tool.reset();
        onFinger = false;
    }

    // The square round the tip at the last move, in the tip's space; empty for a tool whose grip gives it no size.
    const Rect& tip() const { return tipBox; }
    bool isTipOn(Vec2 inTipSpace) const { return tipBox.contains(inTipSpace); }
    bool isTipOver(const Node& inTipSpace) const { return tipBox.intersects(inTipSpace.box()); }
    // Does what the first of the tool's targets under its tip is for. False if none is.
    template <class Phase, size_t count>
    bool useTargetUnderTip(Phase& phase, int which, const std::array<ToolTarget<Phase>, count>& targets) const {
        return useTarget(phase, which, targets, [this](Vec2 point) { return isTipOn(point); });
    }
    // The same for a tool that works wherever its twin covers the target, in the twin's parent's space.
    template <class Phase, size_t count>
    bool useTargetUnderTwin(Phase& phase, int which, const std::array<ToolTarget<Phase>, count>& targets) const {
        return useTarget(phase, which, targets, [&](Vec2 point) { return twin(which)->contains(point); });
    }

    // The twin flies home, or to another point, and is parked, and the icon comes back.
    void sendHome(int which);
    void sendHome(int which, Vec2 to);
    // The icon comes back to the panel after so long, as it left it, for a twin that went elsewhere.
    void returnIcon(int which, float after);

    // Carrying's holds on input, on the gate or the phase's own lock as the manner says: `carrying` while a tool goes
    // home or for a while of the phase's asking, and `working` while a tool works by itself, until it is put down.
    static constexpr std::string_view carrying = "carrying", working = "a tool at work";
    // Carrying's hold for so long. On the gate, asked for while a hold of the phase's own is about to end, it ends
    // then, as one asked for again while its own end is pending keeps that end.
    void holdInput(float seconds);
    // While a tool works by itself, until it is put down or its work ends. On the gate it has no end of its own, but
    // ends with carrying's, a popup's announcement's or the entry's, the soonest of those due as it begins, for the
    // popup that a tool's work opens holds the gate as long as it needs and the phase's touches mind the work
    // themselves; on a phase's lock it holds for at most so long.
    void holdForWork(float atMost);
    // For a work that ends without the tool's being put down: input is no longer held for it.
    void endWork();
    // Neither carrying nor a work holds input any more, as when what comes next holds it instead.
    void endHolds();

private:
    template <class Phase, size_t count, class Reaches>
    static bool useTarget(Phase& phase, int which, const std::array<ToolTarget<Phase>, count>& targets,
                          Reaches reaches) {
        for (const ToolTarget<Phase>& target : targets)
            if (target.tool == which && reaches(target.point)) {
                (phase.*target.use)();
                return true;
            }
        return false;
    }
    void hideIcon(int which);
    Vec2 landing(int which) const;
    void measureTip(const Touch& touch, const Grip& held);

    StoryPhase& owner;
    Sprite* panelPicture = nullptr;
    Vec2 panelPlace;
    std::array<Sprite*, toolCount> icons{}, twins{};
    std::array<Vec2, carriedCount> homes;
    struct {
        Sprite *icon = nullptr, *twin = nullptr;
    } extraParts;
    Manner manner;
    std::optional<int> tool;
    bool onFinger = false;
    Rect tipBox;
};

// The size of a picture, for a tip as large as one.
Vec2 pictureSize(std::string_view picture);
