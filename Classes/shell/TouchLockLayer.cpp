/*
 * Stops and restarts the screen's touch listening as pieces take and release their holds on its
 * own gate.
 */
#include "shell/TouchLockLayer.h"

void TouchLockLayer::DisableTouch(std::string_view piece) {
    holdInput(piece, Gate::own);
    listen(Sense::touch, false);
}

void TouchLockLayer::EnableTouch(std::string_view piece) {
    releaseInput(piece, Gate::own);
    listen(Sense::touch, !isTouch());
}

void TouchLockLayer::Touch_Method(float seconds, std::string_view piece) {
    DisableTouch(piece);
    // The timer's name includes the piece, so timers of different pieces stay apart.
    restartTimer(seconds, "touch back for " + std::string(piece),
                 [this, piece = std::string(piece)] { EnableTouch(piece); });
}
