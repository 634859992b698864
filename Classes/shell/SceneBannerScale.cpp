/*
 * Hooks into the director so that every change of scene goes through one function, which reads the
 * vertical scale from the store.
 */
#include "shell/SceneBannerScale.h"

#include "engine/platform/Store.h"
#include "shell/Basics.h"

static void rescale(Director::Change change, Scene* outgoing, Scene& incoming) {
    const bool isPop = change == Director::Change::pop;
    // A return to an earlier scene leaves both scales as they are unless "AdView" is set.
    if (isPop && !store().getBool("AdView")) return;

    if (outgoing) {
        outgoing->stopAllActions();
        outgoing->setScaleY(1);
    }
    if (!isPop) incoming.setScaleY(store().getFloat("Scale_Ratio"));
    else if (store().getBool("isAdLoaded")) incoming.setScaleY(store().getFloat("AdScaleRatio"));
}

void SceneBannerScale::install() {
    store().set("AdScaleRatio", 1.f);
    store().set("Scale_Ratio", 1.f);
    store().set("Ad_Gravity_Bottom", true);
    director().onSceneChange = rescale;
}
