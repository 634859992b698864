/*
 * Shows the phase's five task pictures with a tick for each finished one. The card is built once
 * in `init` and then grows and shrinks on demand, its tag telling whether it is open.
 * `checkToolComplete` makes a tick visible but transparent, and the next opening fades in those
 * that are visible. While the card is open, `Popupopen` is set, and every way of closing clears
 * it.
 */
#include "story/Checklist.h"

#include "story/StoryPhase.h"

namespace {

struct Row {
    Vec2 icon, tick;
};

constexpr std::array<Row, Checklist::taskCount> rows{{
    {{280, 650}, {535, 650}},
    {{289, 551}, {534, 551}},
    {{294, 454}, {535, 453}},
    {{285, 343}, {536, 358}},
    {{286, 247}, {532, 259}},
}};

// The touch handler, `onExit` and the phase's back key look for the open tag, so a shrunk card
// must carry another.
constexpr int ChecklistClosedTag = 33333;

Row rowOf(int task, int phase) {
    const bool isSwapped = phase == 3 && (task == 2 || task == 3);  // as the cake's tools are on their panel
    // 5 - 2 = 3 and 5 - 3 = 2, so the third and fourth rows change places.
    Row row = rows[isSwapped ? 5 - task : task];
    if (phase == 7) row.icon.x = 285;
    return row;
}

}  // namespace

void Checklist::init() {
    createBackground(this, "Common_CheckPanelBG.png");
    closeButton = createSprite(this, "Common_Close.png", screenCentre + Vec2{250, 210});

    for (int task = 0; task < taskCount; ++task) {
        const Row row = rowOf(task, currentPhase());
        createSprite(this, format("P{}CheckTool{}.png", currentPhase(), task + 1), row.icon);
        ticks[task] = createSprite(this, "Check_right.png", row.tick);
        ticks[task]->setVisible(false);
    }
    listen(Sense::touch);
}

void Checklist::CheckListZoomOutAtPoint(Vec2 point) {
    Popupopen = true;
    setTag(ChecklistOpenTag);
    growFrom(point);

    for (int task = 0; task < taskCount; ++task) {
        // Made transparent again at each opening, so that the ticks appear one by one: the first
        // after 1 s, the fifth after 1.4 s.
        ticks[task]->setOpacity(0);
        if (ticks[task]->isVisible())
            ticks[task]->run(sequence(wait(1 + 0.1f * task), fadeIn(0), SoundAction("Tap Button.mp3", 1)));
    }
}

void Checklist::checkToolComplete(int task) {
    if (task < 0 || task >= taskCount || ticks[task]->isVisible()) return;

    ticks[task]->setOpacity(0);
    ticks[task]->setVisible(true);
}

void Checklist::onTouchesBegan(const Touch& touch) {
    if (tag() != ChecklistOpenTag || !closeButton->contains(touch.at)) return;

    Popupopen = false;
    Tap_Sound();
    closeButton->run(pulse(0.1f, 0.9f));
    after(0.3f, &Checklist::ViewZoomInAtPoint);
}

void Checklist::ViewZoomInAtPoint() {
    Popupopen = false;
    // The back key can close the card while the close button's 0.3 s delay still runs; without
    // this it would shrink a second time.
    cancel(&Checklist::ViewZoomInAtPoint);
    if (StoryPhase* owner = findOwnerPhase(*this)) owner->dim(false);
    setTag(ChecklistClosedTag);
    shrink();
}

// Left set, the flag would deafen the home button of every later screen.
void Checklist::onExit() {
    if (tag() == ChecklistOpenTag) Popupopen = false;
}
