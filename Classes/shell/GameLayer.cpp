/*
 * Gives screens their touch lock, their sound channels and their sliding panels. The lock is a set
 * of named holds on the layer's own gate: a hit takes one for the finger, and a timed piece such
 * as a slide replaces it with its own. Handlers ask isTouch or isTouchHold before they act. The
 * slides tie these together, as each holds the lock for its whole length and plays its sound
 * through the rate limit.
 */
#include "shell/GameLayer.h"

#include "shell/Feedback.h"
#include "shell/NodeStates.h"

constexpr float slideTime = 0.7f, recoil = 0.07f;

void GameLayer::HoldTouchOff(float seconds, std::string_view piece) {
    setIsTouch(fingerHold);
    reholdInputFor(seconds, piece, Gate::own);
}

bool GameLayer::isTouch() const { return holds().count(*this, Gate::own) > 0; }

bool GameLayer::isTouchHold() const {
    // The finger's own hold is taken off the count: a finger and a slide give 2 - 1, so true; a
    // finger alone gives 0, so false.
    return holds().count(*this, Gate::own) > int(holds().has(*this, fingerHold, Gate::own));
}

void GameLayer::holdForFinger() {
    if (!isTouchHold()) holdInput(fingerHold, Gate::own);
}

bool GameLayer::checkSpriteInterection(Node* sprite, Vec2 point, bool playTap) {
    if (!isLit(*sprite) || !sprite->contains(point)) return false;

    // The pulse rests at 1, so a sprite that was hit ends at that scale whatever it had before.
    sprite->run(pulse(0.2f, 1.1f));
    holdForFinger();
    if (playTap) Tap_Sound();
    return true;
}

void GameLayer::lockBackKey(float seconds) {
    isKeybackTR = true;
    after(seconds, &GameLayer::ResetKeyback);
}

static void replaceSound(SoundId& channel, std::string_view file) {
    stopEffect(channel);
    channel = playEffect(file);
}

void GameLayer::playSound(std::string_view file) { replaceSound(voiceId, file); }
void GameLayer::playSFXStop(std::string_view file) { replaceSound(sfxId, file); }

void GameLayer::maybePraise(int chances, std::initializer_list<const char*> lines) {
    // The draw runs from 0 to one below chances. With 5 chances and two lines, 0 and 1 speak and 2
    // to 4 are silent.
    if (const size_t drawn = randomBelow(chances); drawn < lines.size()) playSound(lines.begin()[drawn]);
}

void GameLayer::playRubSFX(std::string_view file) {
    if (isRested("rub")) replaceSound(rubId, file);
}

void GameLayer::playEntryExitSFX(std::string_view file) {
    if (isRested("slide")) playEffect(file);
}

bool GameLayer::isRested(const char* key, float seconds) {
    // The pending timer is the only record of the last call, so it must be looked up before the
    // next line sets it. The timer itself does nothing.
    const bool rested = !isPending(key);
    after(seconds, key, [] {});
    return rested;
}

Vec2 GameLayer::waitingAt(Side side) {
    return side == Side::bottom ? Vec2{0, -1000} : Vec2{side == Side::left ? -1000 : 1000, 0};
}

void GameLayer::EntrySpriteTool(Node* sprite, Side from, float delay) {
    const Vec2 away = waitingAt(from);
    HoldTouchOff(delay + slideTime, sliding);
    // The moves are relative, so the panel must start at its waiting place. From the left it goes
    // 1000 points right, 70 back and 70 right again. The times add up to slideTime, which the hold
    // above relies on.
    sprite->run(sequence(wait(delay), moveBy(0.4f, -away), slideSound(), moveBy(0.2f, away * recoil),
                         moveBy(0.1f, -away * recoil)));
}

void GameLayer::ExitSpriteTool(Node* sprite, Side to, float delay) {
    const Vec2 away = waitingAt(to);
    HoldTouchOff(delay + slideTime, sliding);
    // The entry in reverse: 70 points outwards, 70 back, then the full 1000 away, leaving the
    // panel where an entry from that side begins.
    sprite->run(sequence(wait(delay), moveBy(0.1f, away * recoil), slideSound(), moveBy(0.2f, -away * recoil),
                         moveBy(0.4f, away)));
}

// Drawn as the slide is made, so that each of a panel's slides may sound different.
Action GameLayer::slideSound() {
    const int variant = slideSounds > 1 ? randomInt(1, slideSounds) : 1;
    return [this, file = format("Tool Entry & Exit {}.mp3", variant)] { playEntryExitSFX(file); };
}
