#pragma once

#include "shell/Basics.h"

// What the game's screens and popups have in common: their locks, their voices and their sliding panels.
class GameLayer : public Layer {
public:
    // This layer's holds on the input gate, which the whole game shares and which holds the back key too. Each is
    // known by the piece that holds it and ends only when that piece lets go: what other pieces hold stands.
    void Touch_Disable(std::string_view piece) { holdInput(piece); }
    void Touch_Enable(std::string_view piece) { releaseInput(piece); }
    // A hold that nothing releases: it ends when the layer does, as the next scene's transition ends.
    void shutInputForGood() { holdInput("for good"); }

    // One effect, with nothing kept of it.
    static void PlaySfx(std::string_view file) { playEffect(file); }
    static void PlayVocal(std::string_view file) { playEffect(file); }

protected:
    // The layer's own lock, which its touch handlers consult: it is shut while any of its holds stands, each known by
    // the piece that holds it, and a hold ends only when its time is up or its own piece ends it. Asked for again, a
    // piece's hold takes the new time, shorter or longer; what other pieces hold stands.
    void HoldTouchOff(float seconds, std::string_view piece);
    void setIsTouch(std::string_view piece) { releaseInput(piece, Gate::own); }

    bool isTouch() const;      // something is being handled, so new touches are ignored
    bool isTouchHold() const;  // ... by a piece, not only by a finger that hit something

    // A hit holds the lock for its finger, unless a piece holds it already. The next piece to hold the lock takes
    // over what the hit began, so the finger's hold ends as that one begins.
    void holdForFinger();
    // What a finger's hold becomes as it lifts, for a moment.
    static constexpr std::string_view lettingGo = "letting go";
    // Only a fully opaque sprite can be hit, so dimming one switches it off. A hit pulses it and holds for the finger.
    bool checkSpriteInterection(Node* sprite, Vec2 point, bool playTap = true);

    // The back key: heard from EnabledKeyBack on, and locked for a while after each press.
    void EnabledKeyBack() { listen(Sense::keys); }
    void lockBackKey(float seconds = 1);
    void ResetKeyback() { isKeybackTR = false; }

    // A voice. A new one cuts off the last.
    void playSound(std::string_view file);
    // Each of the lines has one chance in so many of being said; the other chances are silence.
    void maybePraise(int chances, std::initializer_list<const char*> lines);
    // Like playSound, for effects, on a channel of their own.
    void playSFXStop(std::string_view file);
    // For calling on every move: it starts over at most twice a second.
    void playRubSFX(std::string_view file);
    // At most twice a second, so that things which slide together sound once.
    void playEntryExitSFX(std::string_view file);
    // True at most once in so many seconds for each key.
    bool isRested(const char* key, float seconds = 0.5f);

    SoundId voiceId = 0, sfxId = 0, rubId = 0;

    // Panels wait 1000 points to one side of their place. Both slides hold touches until they have settled, by one
    // hold of the layer's lock that the latest slide sets the end of.
    enum class Side { left, right, bottom };
    static Vec2 waitingAt(Side side);
    void EntrySpriteTool(Node* sprite, Side from, float delay);
    void ExitSpriteTool(Node* sprite, Side to, float delay);
    virtual Action slideSound();
    static constexpr std::string_view sliding = "slide";
    int slideSounds = 1;  // how many of the four slide sounds a panel's slides draw from

private:
    // A hit's hold, named as no screen names a piece of its own.
    static constexpr std::string_view fingerHold = "(a finger)";
};
