#pragma once

#include "shell/Kit.h"
#include "shell/TouchLockLayer.h"

#include <algorithm>

// How long the soak clock stays on screen, and what splashes as it comes.
struct SoakClock {
    float stay;
    std::string_view splash;
    bool hushesAsItLeaves = false;  // its ticking stops as it starts back, not only when the hand has turned
};

// What the manicure and the pedicure share: their own touch lock, the back key, the soak clock and the breathing
// foam. Their step machines stay in the screens; only the way that a row of their tables is found by its tool is one.
class SalonLayer : public TouchLockLayer {
protected:
    explicit SalonLayer(SoakClock soak) : soak(soak) {}

    // Touches are heard at once and the back key after a while.
    void startListening(float backKeyAfter);

    // The pieces that hold the salon's own lock, and leaving holds the gate too as the back key is pressed.
    static constexpr std::string_view leaving = "leaving", snipHold = "snip", soakHold = "soak", creamHold = "cream",
                                      fishSpaHold = "fish spa", moving = "moving";
    void EnableKeyBack() { listen(Sense::keys); }
    void DisableKeyBack() { listen(Sense::keys, false); }

    // Off the left edge until a soak runs.
    void createClock();
    void ClockCome();
    void ClockSoundStop() { stopEffect(clockSoundId); }

    // Lather that swells and settles for ever, each bubble in its own time; transparent until soaped.
    std::vector<Sprite*> createFoam(std::span<const Vec2> places, int z);

    // The row of a table that is done with the tool, or, with a complaint, none.
    template <class Row, size_t count, class Tool>
    static const Row* rowFor(const std::array<Row, count>& rows, Tool tool, std::string_view what) {
        const auto found = std::ranges::find(rows, tool, &Row::tool);
        if (found != rows.end()) return &*found;
        check(false, format("no {} is done with tool {}", what, int(tool)));
        return nullptr;
    }

    void UIHide() { homeButton->setVisible(false); }
    void UIShow() { homeButton->setVisible(true); }

    Sprite* homeButton = nullptr;
    Sprite *clock = nullptr, *clockHour = nullptr, *clockMinute = nullptr;
    SoundId clockSoundId = 0;

private:
    void update(float /*seconds*/) override { demoClass::KivPromotion_HideMoreButton(); }
    void onKeyReleased(Key key) override;

    SoakClock soak;
};
