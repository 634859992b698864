#pragma once

#include "story/GrowingLayer.h"

class StoryPhase;

// A mini-game on top of a story phase. It reports through the game's state, tells its phase as it starts to shrink,
// and removes itself. A subclass builds its content in `init` and plays in `onTouchesBegan` and its fellows.
class MiniGamePopup : public GrowingLayer {
public:
    // Opens it, out of that point.
    virtual void ViewZoomOutAtPoint(Vec2 point) { growFrom(point); }
    // Closes it, once, with or without a result. It takes no touch from here on.
    void ViewZoomInAtPoint();
    bool isClosing() const { return closing; }
    // It opens while another still shrinks away: its own opening's hold gives way to the other's, which holds the
    // gate until that one has gone.
    void openBehind(MiniGamePopup& closing);
    // The gate's holds while a popup opens, and while a move settles: a new one keeps the end that the first set.
    // One that shrinks away as the next opens holds it for that one until it has gone.
    static constexpr std::string_view opening = "opening", settling = "settling", nextOne = "the next popup";
    // Its hold on its own ears from its closing on, which its going ends.
    static constexpr std::string_view closed = "closed";

protected:
    MiniGamePopup();

    // Says what to do.
    void Start_Vocal(std::string_view prompt, float delay = 1);

    Sprite* addCloseButton(Vec2 position, int z = 0);
    // The title in the popups' script, in the player's language; the size is that of the plain system face.
    Label* addTitle(const char* key, float size, Vec2 position);
    // The pointing hand of a hint, held by its fingertip, over everything and parked.
    Sprite* createHand();
    // True when the point is on the close button, which then bobs and closes the popup after the delay.
    bool pressCloseButton(Vec2 point, float delay = 0.3f);

    // The usual end of a game that is won: a burst at the centre after 0.5 s, and the close after the delay.
    void celebrateAndClose(float delay);

    // Runs as it starts to shrink, after the phase's dimmer has gone. Most popups call the phase's `Change`.
    virtual void reportTo(StoryPhase& owner);

    Sprite* closeButton = nullptr;

private:
    bool closing = false;
};
