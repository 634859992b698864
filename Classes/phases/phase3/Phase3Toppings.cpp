// Fruit and cream: what the cake does before, during and after their popups.

#include "phases/phase3/Phase3.h"

ToppingPopups* Phase3::createTopping(const ToppingPopups::Kind& kind, CakeTask task) {
    auto* popups = add(create<ToppingPopups>(kind), 6000);
    popups->onFlavourChosen = [this](Vec2 place) {
        bursts->toolBurst(place, 0, 0.4f);
        lockBackKey(2);
    };
    popups->onPiecePicked = [this] {
        playSound(pick({"you know where to place them.mp3", "place them at the right spot.mp3"}));
    };
    popups->onPiecePlaced = [this](Vec2 place) {
        showHomeButton(true);
        appreciation_Sound();
        bursts->toolBurst(place, 0, 0.4f);
    };
    // kind is captured by reference, so it must outlive the popups, while task is copied because
    // the parameter is gone once this returns. The cake changes at onFinished, and the task counts
    // at onGone.
    popups->onFinished = [this, &kind](int flavour) { showTopping(kind, flavour); };
    popups->onGone = [this, task] { finishTask(task); };
    return popups;
}

// Both pointers are followed unchecked, so createContent has to have made both toppings before a
// touch arrives.
ToppingPopups* Phase3::activeTopping() const {
    for (ToppingPopups* popups : {fruitPopups, creamPopups})
        if (popups->isActive()) return popups;
    return nullptr;
}

void Phase3::dropTopping(const CakeTarget& target) {
    const bool isFruit = target.task == fruitTask;
    if (isFruit) hopAndVanish(target);
    else pourOver(target, wait(0));

    playSound(pick({"good topping is an art.mp3", "be creative with the toppings.mp3",
                    "toppings will make the cake  look awesome.mp3"}));
    // The popup gets the tier's present colour, including one mixed earlier in the level.
    lockBackKey(2);
    (isFruit ? fruitPopups : creamPopups)->open(cakeTiers[target.tier]->color());
}

void Phase3::showTopping(const ToppingPopups::Kind& kind, int flavour) {
    Sprite* layer = (lastTarget->task == fruitTask ? fruitLayers : creamLayers)[lastTarget->tier];
    // The flavour is used as it comes, but the tier is counted from 1: flavour 3 on tier index 2
    // ends in "-03_3.png".
    layer->setPicture(format("view6_cake{}-0{}_{}.png", kind.name, flavour, lastTarget->tier + 1));
    layer->run(fadeIn(2.8f));
    markDone(*lastTarget);

    holdInputFor(kind.resetAfterFinishing, topping);
}
