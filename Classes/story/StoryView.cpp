/*
 * Slides a picture page in from above the screen, reads two pages of text and voice over it, then
 * slides it out and removes itself. One chain of actions on the panel drives this, and `page`
 * picks the words, the voice and the waits. Button, caller and the chain's end all close through
 * `CloseStory`, which acts once per arrival. An opening story then starts play; a closing one does
 * not.
 */
#include "story/StoryView.h"

#include "shell/LevelPanel.h"
#include "story/StoryPhase.h"

namespace {

// Seconds, for each page of each phase.
constexpr float pageTimes[][4] = {
    {4.48f, 4.01f}, {3.83f, 3.31f}, {2.79f, 5.76f}, {3.49f, 3.96f, 3.58f, 3.45f}, {4.38f, 3.08f}, {2.53f, 2.16f},
    {3.08f, 4.2f},  {4.38f, 3.23f}, {4.2f, 3.49f},  {2.45f, 4.12f, 4.95f, 4.09f},
};

constexpr Vec2 aboveScreen{screenCentre.x, screenCentre.y + designSize.y};
constexpr float slideTime = 0.5f;

// The second art set has pictures of its own couple, named by the level; the words are the first set's.
int pictureLevel() { return isSecondArtSet() && WhichLevel <= 20 ? WhichLevel : std::max(1, currentPhase()); }

// Pages count from 1, the table from 0. A page without a time in the table, such as page 3 of
// phase 1, gives 0, as does a story outside the phases.
float pageTime(int page) { return currentPhase() > 0 && page <= 4 ? pageTimes[currentPhase() - 1][page - 1] : 0; }

Action panelSound() { return SoundAction("Panel Entry.mp3", 0.42f); }

}  // namespace

void StoryView::init() {
    hidePromotions();
    setTag(StoryOverlayTag);
    createButton(this, "Complete_PopupBg.png", "Complete_PopupBg.png", {}, screenCentre)->setScale(1.5f);

    for (int page = 1; page <= 4; ++page) audio().preload(format("story_{}_{}", currentPhase(), page) + ".mp3");
    panel = createSprite(this, format("story_phase_{}.png", pictureLevel()), aboveScreen);
    panel->setScale(0.8f);
    createButton(
        panel, "Common_Close.png", "Common_Close.png", [this] { CloseStoryButton(); }, panel->size() - 20.f);
    addText();
}

void StoryView::addText() {
    TextStyle style{.font = "arial.ttf",
                    .size = 50,
                    .color = {250, 250, 250},
                    .outlineColor = {0, 128, 153},
                    .outline = 5,
                    .box = {560, 0},
                    .lineSpacing = -10};
    const char* firstPage = KivMultiLanguageString(format("story_{}_1", currentPhase()));
    if (languageNeedsSystemFont()) style.font = "system";

    // A page baked taller for a squeezed scene keeps its words as tall, and as near its top, as on the others.
    constexpr float pageHeight = 950;
    // A panel 1140 high gives 1.2: the words are a fifth taller and begin 60 below its top instead
    // of 50.
    const float stretch = panel->height() / pageHeight;
    text = panel->add(create<Label>(firstPage, style));
    text->setAnchor({0.5f, 1});
    text->setScaleY(stretch);
    text->setPosition({panel->width() / 2, panel->height() - 50 * stretch});
}

void StoryView::startViewStory() { after(1, &StoryView::EntryPopup); }

void StoryView::endViewStory() {
    isClosingStory = true;
    page = 3;
    text->setOpacity(0);
    // The label still holds an earlier page until the panel arrives after 0.5 seconds and
    // `changeStory` replaces it, so the words stay unseen for slightly longer than that.
    text->run(sequence(wait(0.6f), fadeIn(0)));
    showPicture(format("story_phase_{}_end.png", pictureLevel()));
    if (StoryPhase* owner = findOwnerPhase(*this)) owner->dressClosingPage(*panel);
}

void StoryView::showPicture(std::string_view file) {
    panel->setPicture(file);
    EntryPopup();
}

void StoryView::EntryPopup() {
    run(panelSound());
    // Both waits are fixed while the chain is built, before `changeStory` moves `page` on, so
    // `page` must be right by then. The closing story of phase 4 waits 3.58 + 1 seconds on page 3,
    // then 3.45 on page 4.
    panel->run(sequence(
        backOut(moveTo(slideTime, screenCentre)), [this] { canClose = true; },  //
        &StoryView::changeStory, wait(pageTime(page) + 1),                      //
        &StoryView::changeStory, wait(pageTime(page + 1)), &StoryView::CloseStory));
}

void StoryView::changeStory() {
    const std::string key = format("story_{}_{}", currentPhase(), page++);
    text->setText(KivMultiLanguageString(key));
    playSound(key + ".mp3");
}

void StoryView::CloseStoryButton() {
    if (canClose) TapSound();
    CloseStory();
}

void StoryView::CloseStory() {
    if (!std::exchange(canClose, false)) return;

    panel->stopAllActions();  // or a page that fell due on the way out would still be read
    playSound("asfa.mp3");    // a silence, which cuts the narrator off
    ExitPopup();
    if (StoryPhase* owner = findOwnerPhase(*this); owner && !isClosingStory) owner->ViewEntry();
}

void StoryView::ExitPopup() {
    run(panelSound());
    panel->run(backIn(moveTo(slideTime, aboveScreen)));
    after(slideTime, &StoryView::removePopup);
}

void StoryView::removePopup() {
    // This must come before the removal, after which there is no parent to give the button to.
    if (!isClosingStory) addHomeButton(parent());
    removeFromParent();
}
