#pragma once

#include "shell/GameLayer.h"

// A screen whose own lock it obeys without asking: while any piece holds it, the screen hears no touch at all, not
// even the rest of one that is down. Each hold is a piece's and ends only itself, so touches are heard again only when
// the last has ended. The shared gate stays open, so the back key still reaches whatever listens for it.
class TouchLockLayer : public GameLayer {
protected:
    void DisableTouch(std::string_view piece);
    void EnableTouch(std::string_view piece);
    // Holds for so long, whatever that piece had pending.
    void Touch_Method(float seconds, std::string_view piece);
};
