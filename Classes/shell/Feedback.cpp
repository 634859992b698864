/*
 * Builds the short motions that answer a touch, runs them on nodes, and puts up and takes down a
 * loading overlay. The motions are composed from a few plain builders, and most are run under a
 * tag that names their kind, so that a pulse can be found again while it runs. The overlay keeps
 * no pointers: its parts are found again by their tags. The counters at the end live in the store,
 * with nothing cached here.
 */
#include "shell/Feedback.h"

#include "engine/platform/Store.h"
#include "shell/Factories.h"
#include "shell/Language.h"

Action pulse(float secondsEach, float peak, float rest) { return pulse(secondsEach, Vec2{peak}, Vec2{rest}); }

Action pulse(float secondsEach, Vec2 peak, Vec2 rest) {
    return sequence(scaleTo(secondsEach, peak), scaleTo(secondsEach, rest));
}

// The second move undoes the first, so the node drifts nowhere however long it bobs; stopped
// halfway, it stays where it was.
Action bob(float secondsEach, Vec2 offset) {
    return forever(sequence(moveBy(secondsEach, offset), moveBy(secondsEach, -offset)));
}

static Action swell(float secondsEach) { return pulse(secondsEach, 1.1f * DesignScaleMean(), DesignScaleMean()); }

void TapEffect(Node* node, Vec2 rest) { node->run(backOut(pulse(0.2f, 1.1f * rest, rest)), TapActionTag); }
void ScaleInOutEffect(Node* node) { node->run(forever(swell(0.5f)), PulseActionTag); }
void ScaleInOutEffectOnce(Node* node) { node->run(swell(0.2f), PulseActionTag); }

void ScaleInOutEffect(Node* node, float delay) {
    // The scales below are read now, not when the delay ends. A second pulse begun in mid-swell
    // would take the swollen scale for the resting one, and the node would grow.
    if (node->runsAction(PulseActionTag)) return;
    // A node at 0.8 goes to 0.9 and back to 0.8, half a second each way.
    node->run(
        sequence(wait(delay), forever(sequence(scaleTo(0.5f, node->scale() + 0.1f), scaleTo(0.5f, node->scale())))));
}

void MoveToPositionEffect(Node* node, Vec2 position, float delay) {
    node->run(sequence(wait(delay), backOut(moveTo(1, position))), MoveActionTag);
}

void ToolBackToPositionEffect(Node* tool, Node* icon, Vec2 position, float delay) {
    tool->run(sequence(wait(delay), sineOut(moveTo(1, position)), place(offScreen * 2.f)), MoveActionTag);
    // The 1 is the length of the tool's move. With a delay of 0.5 both the vanishing and the
    // showing fall at 1.5 seconds, so a change to one time needs the same change to the other.
    icon->run(sequence(wait(delay + 1), show()));
}

// The tags run on from the first: 7777, 7778 and 7779.
enum { loadingBackgroundTag = 7777, loadingSpinnerTag, loadingTitleTag };

constexpr std::pair<Language, const char*> loadingTitles[] = {
    {Chinese, "Title_Chinese(Simplified).png"},
    {English, "Title_Engilsi.png"},
    {French, "Title_French.png"},
    {German, "Title_German.png"},
    {Spanish, "Title_Spanish.png"},
    {Dutch, "Title_Dutch.png"},
    {Russian, "Title_Russian.png"},
    {Korean, "Title_Korean.png"},
    {Japanese, "Title_Japanese.png"},
    {Arabic, "Title_Arabic.png"},
    {Hindi, "Title_Hindi.png"},
};

void AddLoadingScreen(Node* parent) {
    // The title and spinner must stay above the background, and all three above whatever the
    // parent already holds.
    constexpr int backgroundZ = 455564566, frontZ = 564646566;

    Sprite* background = createBackground(parent, "Loading_Bgipad.png");
    background->setZ(backgroundZ);
    background->setTag(loadingBackgroundTag);
    if (isIphone) background->setScaleX(POSX() * 1.15f);

    Sprite* spinner = createSprite(parent, "Loading_Loading.png", {screenCentre.x, 200}, frontZ);
    spinner->setTag(loadingSpinnerTag);
    spinner->run(forever(rotateBy(0.1f, 20)));

    // A language that has no entry in the table gets the overlay without a title.
    for (const auto& [language, title] : loadingTitles)
        if (language == LanguageID) createSprite(parent, title, {screenCentre.x, 550}, frontZ)->setTag(loadingTitleTag);
}

void RemoveLoadingScreen(Node* parent) {
    // Parts that aren't there are passed over, so the title may be missing and a call with no
    // overlay up does nothing.
    for (int tag : {loadingBackgroundTag, loadingSpinnerTag, loadingTitleTag})
        if (Node* part = parent->childByTag(tag)) part->removeFromParent();
}

void IncrementItem(std::string_view key) { store().set(key, GetValueForKey(key) + 1); }
void DecrementItem(std::string_view key) { store().set(key, GetValueForKey(key) - 1); }
int GetValueForKey(std::string_view key) { return store().getInt(key); }
