/*
 * Moves a tool between its icon on the panel and its twin under the finger. `take` swaps icon for
 * twin, `move` keeps twin and tip with the touch, and `release` or `putDown` ends the carrying,
 * after which `sendHome` flies the twin back and restores the icon. `tool` says what is off the
 * panel and `onFinger` whether the finger still has it, so a tool at work is out but not held. The
 * phase hears of each step through its hooks.
 */
#include "story/ToolCarrier.h"

#include "story/StoryPhase.h"

#include <algorithm>

Vec2 pictureSize(std::string_view picture) { return Sprite(picture).size(); }

void ToolCarrier::createPanel(const Panel& layout) {
    panelPlace = layout.home;
    std::ranges::copy(layout.toolHomes, homes.begin());
    panelPicture = createSprite(&owner, layout.picture, layout.home + layout.waiting, layout.z);
    for (int i = 0; i < toolCount; ++i) {
        icons[i] =
            createSprite(&owner, getFormatedString(layout.toolPictures, i + 1), homes[i] + layout.waiting, layout.z);
        twins[i] = createSprite(&owner, getFormatedString(layout.twinPictures, i + 1), offScreen, layout.twinZ);
    }
}

std::optional<int> ToolCarrier::iconAt(Vec2 point) const {
    // `createPanel` adds the icons in order at one height, so a later one lies over an earlier one
    // and is asked first.
    for (int i = toolCount - 1; i >= 0; --i)
        if (icons[i]->contains(point)) return i;
    return {};
}

void ToolCarrier::setManner(const Manner& newManner) {
    manner = newManner;
    for (int which = 0; which < carriedCount; ++which)
        if (twin(which)) twin(which)->setAnchor(grip(which).anchor);
}

void ToolCarrier::take(int which, Vec2 twinAt) {
    tool = which;
    onFinger = true;
    tipBox = {};  // the last tool's is no longer where this one works
    if (!grip(which).staysOnPanel) hideIcon(which);
    twin(which)->setPosition(twinAt);
    // The hook comes last, so the phase finds the tool already held and its twin in place, and may
    // change either.
    owner.toolPicked(which);
}

void ToolCarrier::move(const Touch& touch) {
    const auto carried = held();
    if (!carried) return;

    const Grip& held = grip(*carried);
    if (manner.hidesHomeButton) owner.showHomeButton(false);
    Sprite* carriedTwin = twin(*carried);
    // With a touch at (300, 400), a twin of 100 by 200, a share of (0, 0.5) and no fixed offset,
    // the held point rides at (300, 500).
    carriedTwin->setPosition(touch.at + held.twinByItsSize * carriedTwin->size() + held.twin);
    if (held.tipSize != Vec2{}) measureTip(touch, held);
    owner.toolMoved(*carried, touch);
}

void ToolCarrier::measureTip(const Touch& touch, const Grip& held) {
    const Node* space = manner.tipSpace ? manner.tipSpace : owner.background;
    tipBox = Rect::centredOn(space->fromScreen(touch.onScreen) + held.tip, held.tipSize);
}

bool ToolCarrier::release() {
    const auto carried = held();
    if (!carried) return false;

    // The tool is still held during this hook. If the phase puts it down there, the `putDown` that
    // follows finds nothing and returns.
    owner.toolReleased(*carried);
    putDown();
    return true;
}

void ToolCarrier::putDown() {
    onFinger = false;
    // Emptied before anything else, so a second call does nothing and `toolDropped` is heard once
    // for each tool taken out.
    const auto dropped = std::exchange(tool, std::nullopt);
    if (!dropped) return;

    if (manner.hidesHomeButton) owner.showHomeButton(true);
    endWork();
    holdInput(StoryPhase::letGoPause);
    if (!manner.keepsTwinMoving) {
        // Stopped before the hook below, which may start the flight home, and before the turn is
        // reset, or a running wiggle would tilt the twin again.
        twin(*dropped)->stopAllActions();
        twin(*dropped)->setRotation(0);
    }
    owner.toolDropped(*dropped);
}

void ToolCarrier::hideIcon(int which) {
    switch (manner.icon) {
        case Icon::fades: return icon(which)->setOpacity(0);
        case Icon::hides: return icon(which)->setVisible(false);
        case Icon::leaves: return icon(which)->setPosition(offScreen);
    }
}

void ToolCarrier::returnIcon(int which, float after) {
    const auto back = [&]() -> Action {
        switch (manner.icon) {
            case Icon::fades: return fadeIn(0);
            case Icon::hides: return show();
            case Icon::leaves: break;
        }
        return place(homes.at(which));
    };
    icon(which)->run(sequence(wait(after), back()));
}

void ToolCarrier::sendHome(int which, Vec2 to) {
    // The flight lasts as long as the icon's wait, so the icon comes back just as the twin is
    // parked.
    twin(which)->run(sequence(moveTo(0.5f, to), place(offScreen)));
    returnIcon(which, 0.5f);
}

void ToolCarrier::sendHome(int which) { sendHome(which, landing(which)); }

Vec2 ToolCarrier::landing(int which) const {
    if (!manner.landsAsHeld) return home(which);
    // For a twin held at (0.5, 0) and an icon of 80 by 120, this is 60 below home: the foot of an
    // icon that stands centred there.
    return home(which) + (grip(which).anchor - 0.5f) * icon(which)->size();
}

void ToolCarrier::holdInput(float seconds) {
    if (manner.hold == Hold::gate)
        owner.holdInputForWithin({StoryPhase::announcing, StoryPhase::entering}, seconds, carrying);
    if (manner.hold == Hold::phaseLock) owner.HoldTouchOff(seconds, carrying);
}

void ToolCarrier::holdForWork(float atMost) {
    if (manner.hold == Hold::gate)
        owner.holdInputWithin({carrying, StoryPhase::announcing, StoryPhase::entering}, working);
    if (manner.hold == Hold::phaseLock) owner.HoldTouchOff(atMost, working);
}

void ToolCarrier::endWork() {
    if (manner.hold == Hold::gate) owner.releaseInput(working);
    if (manner.hold == Hold::phaseLock) owner.setIsTouch(working);
}

void ToolCarrier::endHolds() {
    endWork();
    if (manner.hold == Hold::gate) owner.releaseInput(carrying);
    if (manner.hold == Hold::phaseLock) owner.setIsTouch(carrying);
}
