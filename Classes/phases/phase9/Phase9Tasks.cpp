/*
 * Runs the five table tasks from the moment a tool is picked up until its work is done. startTask
 * speaks, points and zooms in; toolMoved then passes each finger move to the held tool's task. The
 * brush and the match work by passing over things, and finish once no dust or unlit candle is
 * left. The cloth, the plates and the corkscrew fly to their place through letGo, and the last two
 * open a popup that reports back. The match also has a state, which a timer ends.
 */
#include "phases/phase9/BottlePopup.h"
#include "phases/phase9/Phase9.h"
#include "phases/phase9/PlateSelection.h"
#include "story/PagedPanel.h"

#include <algorithm>

namespace {

constexpr Vec2 tableFocus{360, 503}, tableEdge{457, 430}, bottleNeck{363, 640};

// From the finger.
constexpr Vec2 toBristles{-88, -106}, toMatchHead{-110, 122};

// In the candlestick's picture.
constexpr Vec2 wicks[] = {{82, 130}, {18, 130}, {50, 148}};

// In seconds, for both the burn-out timer and the flame, so that they end together.
constexpr float matchLife = 5;

Action hopTo(Vec2 point) { return jumpTo(0.5f, point, 50); }
bool isDirty(const Sprite* spot) { return !isGone(*spot); }

// Where a dust spot is seen in the close-up.
Vec2 enlarged(const Sprite* spot, float zoom) { return tableFocus + (spot->position() - tableFocus) * zoom; }

}  // namespace

// What is said, pointed at and zoomed in on when a tool is picked up.
void Phase9::startTask(Tool tool) {
    switch (tool) {
        case brush:
            playSound("ow its look messy lets clean it up.mp3");
            // Each arrow goes where its spot will appear once the zoom is over: a spot 40 to the
            // right of the focus is pointed at 52 to the right, as 40 × 1.3 = 52.
            for (int i = 0; i < std::ssize(dustSpots); ++i)
                if (isDirty(dustSpots[i])) pointAt(enlarged(dustSpots[i], closeUp), i);
            return ZoomIn(tableFocus, closeUp);
        case cloth:
            playSound("lets change the table cloth.mp3");
            pointAt({466, 445});
            return ZoomIn(tableFocus, closeUp);
        case plates:
            // The plates and the corkscrew have no line of their own here, so the voice still
            // speaking is just cut short.
            stopEffect(voiceId);
            pointAt(plate->position());
            return ZoomIn(plate->position(), closeUp);
        case corkscrew:
            stopEffect(voiceId);
            pointAt({363, 642});
            return ZoomIn(wineBottle->position(), closeUp);
        case match:
            playSound("help me light the candles.mp3");
            // Each pick-up brings a new match, which is how the player goes on after one has burnt
            // out.
            takeFreshMatch();
            return ZoomIn(candleStand->position(), closeUp);
    }
}

// The cloth, the plates and the corkscrew each have a place that the tool must cover; the brush sweeps and the match
// strikes or lights wherever they pass.
void Phase9::toolMoved(int tool, const Touch& touch) {
    if (tool == violinSlot) return carryViolin();

    const Vec2 finger = touch.at;
    const std::array<ToolTarget<Phase9>, 3> targets{{{cloth, tableEdge, &Phase9::spreadCloth},
                                                     {plates, plate->position(), &Phase9::dropPlates},
                                                     {corkscrew, bottleNeck, &Phase9::dropCorkscrew}}};
    // A burnt-out match falls through to the targets, which have no entry for it, so it can light
    // nothing until it is picked up anew.
    if (tool == brush) sweep(finger + toBristles);
    else if (tool == match && matchState == Match::unlit) strike(finger + toMatchHead);
    else if (tool == match && matchState == Match::burning) lightCandles(finger + toMatchHead);
    else carrier.useTargetUnderTwin(*this, tool, targets);
}

void Phase9::sweep(Vec2 bristles) {
    // The finger is in this layer's coordinates and the dust in those of the zoomed background, so
    // the point is carried over by way of the screen.
    const Vec2 onTable = background->fromScreen(toScreen(bristles));
    for (Sprite* spot : dustSpots) {
        if (!isDirty(spot) || !spot->contains(onTable)) continue;

        playRubSFX("cleaning brush.mp3");
        hints.clear();
        // Each move over a spot takes 5 off. One that starts at 255 is still there after 41 moves,
        // at 50, and is cleared by the 42nd, at 45, so the last faint trace need not be rubbed
        // away.
        spot->setOpacity(spot->opacity() - 5);
        constexpr int sweptBelow = 50;
        if (spot->opacity() >= sweptBelow) continue;

        spot->setOpacity(0);
        bursts->toolBurst(enlarged(spot, closeUp), 0.1f, 0.4f);
    }
    // completeTask is reached only when no spot is dirty, and a false from it skips the cheering
    // and the putting down.
    if (std::ranges::any_of(dustSpots, isDirty) || !completeTask(brush)) return;

    cheer();
    ToolDone();
    bursts->toolBurst(tableImage->position() + Vec2{0, 100}, 0.1f, 0.4f);
    putToolDown();
}

// The task is done already; choosing a pattern is for fun.
void Phase9::spreadCloth() {
    cheer();
    // ToolDone is put off until this method is over, when the cloth has been let go and the tools
    // are on their way out. It is not asked for when completeTask returns false.
    if (completeTask(cloth)) after(0, &Phase9::ToolDone);
    showHomeButton(true);
    letGo(hopTo(tableEdge), 1);
    slideToolsOut();
    EntrySpriteTool(clothPanel, Side::left, 0.7f);
}

void Phase9::pressClothPanel(Vec2 point) {
    // The first of pattern, tick and arrow that takes the press wins. A press that hits none of
    // them leaves without the tap sound.
    if (const auto choice = clothPanel->itemAt(point)) chooseCloth(*choice);
    else if (clothPanel->pressTickAt(point)) closeClothPanel();
    else if (clothPanel->turnPageAt(point)) HoldTouchOff(PagedPanel::turnTime, pageHold);
    else return;

    Tap_Sound();
}

void Phase9::chooseCloth(int choice) {
    HoldTouchOff(0.1f, clothHold);
    bursts->toolBurst(tableImage->position(), 0, 0.5f);
    // The new choice is stored and compared with the last in one step. Choosing the same pattern
    // again gives the burst but no cheer, sound or new picture; the first choice always counts as
    // new, since chosenCloth starts empty.
    if (std::exchange(chosenCloth, choice) == choice) return;

    if (randomBelow(2) == 0) {
        cheer();
        maybePraise(4, {"well done.mp3", "well done.mp3", "oh yah good choice.mp3"});
    }
    playEffect(format("Table Cloth Sparkle {}.mp3", randomInt(1, 4)));
    // Choices count from 0 and pictures from 1, so choice 2 shows P9_table_Use_3.png.
    tableImage->setPicture(format("P9_table_Use_{}.png", choice + 1));
    clothPanel->choose(choice);
}

void Phase9::closeClothPanel() {
    ZoomOut();
    cheer();
    bursts->toolBurst(tableImage->position(), 0.1f, 0.6f);
    // The tools wait 0.7 seconds to give the cloth panel time to leave, and then come all
    // together, as the stagger is 0.
    slideToolsIn(0.7f, 0.7f, 0);
    ExitSpriteTool(clothPanel, Side::left, 0);
}

void Phase9::dropPlates() {
    letGo(hopTo(plate->position()), 1);
    // The popup opens just as the half-second hop ends.
    openPopupAfter<PlateSelection>(0.5f, plate->position(), &Phase9::Change);
}

// It turns over, so that its point is on the cork.
void Phase9::dropCorkscrew() {
    const Vec2 size = carrier.twin(corkscrew)->size();
    const Vec2 grip{373 - size.x / 2, 635 + size.y};
    // The hop and the wait take a second in all, so the corkscrew is still on the cork when the
    // popup opens at 0.6 seconds. Its icon is back on the panel at 1.5.
    letGo(sequence(together(hopTo(grip), rotateTo(0.5f, 135)), wait(0.5f)), 1.5f);
    openPopupAfter<BottlePopup>(0.6f, wineBottle->position(), &Phase9::bottleDone);
}

void Phase9::takeFreshMatch() {
    matchState = Match::unlit;
    // The last match's timer may still be running. Without this, a match struck 4 seconds after
    // the one before it would burn out after 1 second instead of 5.
    cancel(&Phase9::stickFireParticle);
    // Takes away the flame that strike hung on the stick.
    carrier.twin(match)->removeAllChildren();
    carrier.twin(match)->setPicture("P9_Tool_5_Move.png");
    matchBox->setOpacity(255);
    // Comes after the state is reset, since the hint is chosen by it.
    showMatchHint();
}

void Phase9::showMatchHint() {
    hints.clear();
    // Once the candles are lit the match can still be picked up, but nothing is pointed at.
    if (toolDone[match]) return;

    if (matchState == Match::unlit) {
        hints.hand->run(forever(sequence(place({483, 738}), moveTo(1, {569, 814}))));
    } else {
        hints.hand->setPosition(candleStand->position());
        hints.hand->setRotation(-110);
        hints.hand->run(bob(0.3f, {0, 50}));
    }
}

void Phase9::strike(Vec2 head) {
    // The match head must come within a box of 60 by 60 on the match box; how fast or which way it
    // moves does not matter.
    if (!Rect::centredOn(matchBox->position(), {60, 60}).contains(head)) return;

    matchState = Match::burning;
    after(matchLife, &Phase9::stickFireParticle);
    // The state is burning by now, so the hand moves from the match box to the candles.
    showMatchHint();
    playEffect("Match box fire.mp3");

    Sprite* stick = carrier.twin(match);
    stick->setPicture("P9_Tool_5_Move_1.png");
    Particles* flame = AddParticle(stick, "stickFire.plist", {50, stick->height() / 2 - 30});
    flame->emission.duration = matchLife;
    flame->setScale(0.45f);
}

void Phase9::lightCandles(Vec2 head) {
    for (size_t i = 0; i < candleLit.size(); ++i) {
        // The wicks are given in the candlestick's picture, which grows with the close-up, so they
        // are brought over the screen into the match head's coordinates.
        const Vec2 wick = fromScreen(candleStand->toScreen(wicks[i]));
        // A candle already lit is passed over, or each further move across it would add another
        // flame.
        if (candleLit[i] || !Rect::centredOn(wick, {20, 20}).contains(head)) continue;

        candleLit[i] = true;
        hints.clear();
        playEffect("Candle Fire.mp3");
        Particles* flame = AddParticle(candleStand, "stickFire.plist", wicks[i]);
        flame->setScale(0.15f);
        flame->emission.life = Range::about(flame->emission.life.middle(), 0.1f);
    }
    // Candles stay lit from one match to the next, so the three may be lit with several matches.
    if (std::ranges::count(candleLit, false) > 0 || !completeTask(match)) return;

    cheer();
    playSound("candles are symbol of love.mp3");
    ToolDone();
    putToolDown();
    bursts->toolBurst(candleStand->position(), 0.1f, 0.3f);
}
