/*
 * Holds what the makeover scenes share: bringing the girl and her tools in and out, her moods, and
 * the panel of choices. A touch on that panel selects an item, confirms with the tick or turns a
 * page, and the scene supplies what choosing and confirming do through applyChoice and
 * confirmChoice. Voices and effects played here mostly keep quiet while a popup is open, which is
 * known by its tag among the children. Each mood ends by scheduling NormalExp, which then keeps
 * rescheduling itself.
 */
#include "phases/makeover/GirlPhase.h"

PhaseValues GirlPhase::salonValues(int number) {
    PhaseValues salon{.number = number, .backKeyAfter = 3};
    salon.z.bursts = 1000;
    salon.z.popup = 1000000;
    salon.ending.shutsInput = false;
    return salon;
}

Girl::Look GirlPhase::levelFiveLook() {
    if (WhichLevel == 5) return {"P15_hair_front.png", Girl::tallHairAt, true};
    return {"P5_Character_11.png", Girl::shortHairAt};
}

void GirlPhase::squeeze(Sprite* room, Sprite* chair) {
    if (!isIphone5) return;

    setScaleY(0.8f);
    // Undoes the squeeze for the room, as 0.8 times 1.25 is 1, so only what stands in front of it
    // gets shorter.
    room->setScaleY(1.25f);
    chair->setY(chair->y() + I5_Height);
}

// The slides share one hold, whose end the latest sets, so touches count again as soon as she has settled, while the
// tools are still on their way.
void GirlPhase::bringEverythingIn(const std::vector<Sprite*>& onHer) {
    checkPanel->run(sequence(wait(0.2f), moveTo(0.3f, values.checkPanelHome)));
    // The tools follow one another: 1.5 seconds, 1.6, 1.7 and so on.
    for (float delay = 1.5f; Sprite * sprite : toolTray()) {
        EntrySpriteTool(sprite, Side::left, delay);
        delay += 0.1f;
    }
    // Her slides are asked for after the tools', so that the hold left standing is her short one.
    for (Sprite* part : girl.sprites()) EntrySpriteTool(part, Side::right, 0.1f);
    for (Sprite* mark : onHer) EntrySpriteTool(mark, Side::right, 0.1f);
    girl.lookAliveAfter(0.8f);  // any sooner, and her eyes would leave her head while it still moves
}

void GirlPhase::showTools(float delay) {
    for (Sprite* sprite : toolTray()) EntrySpriteTool(sprite, Side::left, delay);
}

void GirlPhase::hideTools(Side to, float delay) {
    for (Sprite* sprite : toolTray())
        if (to == Side::bottom) ExitFromBottomSpriteTool(sprite, delay);
        else ExitSpriteTool(sprite, to, delay);
}

std::vector<Sprite*> GirlPhase::toolTray() const {
    std::vector<Sprite*> all{carrier.panel()};
    for (Sprite* tool : carrier.panelIcons())
        if (tool) all.push_back(tool);
    return all;
}

void GirlPhase::addPanelTool(int tool, std::string_view picture, Vec2 centre, int z) {
    Sprite* sprite = createSprite(this, picture, {}, z);
    // The home is the middle of the bottom edge, to match the anchor set next: a tool 120 high
    // centred at {100, 400} has its home at {100, 340}. The height is known only once the sprite
    // exists.
    carrier.setIcon(tool, sprite, centre - Vec2{0, sprite->height() / 2});
    sprite->setAnchor({0.5f, 0});
    sprite->setPosition(carrier.home(tool) + waitingAt(Side::left));
}

// The second scene of level 5 laughs at a popup's result even as the popup is closing.
void GirlPhase::HappyExp() {
    if (values.isSecondScene || !childByTag(PopupTag)) playSFXStop(format("girl laugh {}.mp3", randomInt(1, 3)));
    restAfter(4);
}

void GirlPhase::PainExp() {
    // Only the sound depends on the popup; the return to rest is scheduled either way.
    if (!childByTag(PopupTag)) playSFXStop("girl pain.mp3");
    restAfter(4);
}

void GirlPhase::NormalExp() { restAfter(childByTag(PopupTag) ? 4 : 10); }

void GirlPhase::restAfter(float seconds) {
    // Drops the call still pending, so a new mood gets its full time and only one NormalExp is
    // ever waiting.
    cancel(&GirlPhase::NormalExp);
    after(seconds, &GirlPhase::NormalExp);
}

void GirlPhase::playSFX(std::string_view file) {
    if (!childByTag(PopupTag)) playEffect(file);
}

void GirlPhase::pointAt(int arrow, Vec2 point, Action motion) { hints.pointAt(arrow, point, 40, std::move(motion)); }

void GirlPhase::onTouchesEnded(const Touch& touch) {
    // Comes before the covered check, so her eyes go back to rest even if something has opened
    // over the scene meanwhile.
    girl.stopEyeRotation();
    if (isCovered()) return;

    releaseFinger();
    trace("[{}] {}", touchCount++, tracedPoint(touch.at, Digits::hundredths));
}

void GirlPhase::fingerReleased() { hints.clear(); }

void GirlPhase::createChoices(PagedPanel::Layout layout, int z, Sprite* target) {
    choices = add(create<PagedPanel>(std::move(layout)), z);
    choices->setPosition(waitingAt(Side::left));
    choiceTarget = target;
}

void GirlPhase::touchChoices(Vec2 point) {
    // Arrows and items are tested in the panel's own space, whereas itemAt, pressTickAt and
    // turnPageAt are given the point as it came.
    const Vec2 onPanel = point - choices->position();
    for (Sprite* arrow : choices->arrowToPage) checkSpriteInterection(arrow, onPanel, false);  // before it is dimmed

    if (const auto item = choices->itemAt(point)) {
        checkSpriteInterection(choices->items[*item], onPanel);
        choose(*item);
    } else if (choices->pressTickAt(point)) {
        Tap_Sound();
        bursts->toolBurst(choiceTarget->position(), 0.1f, 0.6f);
        // The choice is confirmed while the panel is still out; hiding it comes last.
        confirmChoice();
        hideChoices();
    } else if (choices->turnPageAt(point)) {
        pageSound();
        // Touches are held for as long as the page takes to turn, so none lands on items in mid
        // change.
        HoldTouchOff(PagedPanel::turnTime, pageHold);
    }
}

void GirlPhase::choose(int item) {
    bursts->toolBurst(choiceTarget->position(), 0, 0.5f);
    // Touching the chosen item again still gives the burst, but no praise, sparkle or second
    // applying.
    if (std::exchange(chosen, item) == item) return;

    choices->choose(item);
    praiseChoice();
    playSFX(format("Table Cloth Sparkle {}.mp3", randomInt(1, 4)));
    applyChoice(item);
}

void GirlPhase::praiseChoice() { maybePraise(4, {"oh yah good choice.mp3", "well done.mp3"}); }

void GirlPhase::touchCheckPanel(Vec2 point) {
    if (checkSpriteInterection(checkPanel, point)) openChecklist(values.checkPanelHome);
}

void GirlPhase::ToolDone() {
    // The burst is a layer of its own, one above the panel, so the panel does not cover it while
    // it spins.
    add(create<ParticleSetup>(), checkPanel->z() + 1)->toolBurst(values.checkPanelHome, 0.2f, 0.3f);
    checkPanel->run(rotateBy(0.5f, 360));
    HappyExp();
}
