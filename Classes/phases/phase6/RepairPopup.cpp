/*
 * Shares out a popup's touches between its close button and press(), and provides its wrong-socket
 * sounds and its ending.
 */
#include "phases/phase6/RepairPopup.h"

void RepairPopup::onTouchesBegan(const Touch& touch) {
    if (pressCloseButton(touch.at)) Touch_Disable(folding);
    else press(touch.at);
}

void RepairPopup::WrongVocal() {
    if (isPending("isWrong")) return;

    // The empty action is merely a timer: while it is pending, further calls return above.
    after(2, "isWrong", [] {});
    wrongSoundId = playEffect("wrong tap.mp3");
    if (randomBelow(2) == 0) wrongSoundId = playEffect("ow not there.mp3");
}

void RepairPopup::succeed(bool& result, float burstAfter, float closeAfter) {
    result = true;
    bursts->toolBurst(screenCentre, burstAfter, 1);
    after(closeAfter, &MiniGamePopup::ViewZoomInAtPoint);
}
