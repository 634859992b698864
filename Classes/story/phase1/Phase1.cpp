/*
 * Builds the room, the man, the smell clouds, the hint arrows and the five tools, and moves the
 * level on after a popup. Popups leave their results in shared flags and numbers, such as
 * isShoesselected and WhichShoes. Change reads these and starts what follows, which is either a
 * change on the man or the next popup. The tools' own behaviour hangs on the carrier that
 * createContent sets up.
 */
#include "story/phase1/Phase1.h"

#include "shell/HintAnimation.h"
#include "story/Looks.h"
#include "story/PagedPanel.h"
#include "story/phase1/MakeShoes_Popup.h"
#include "story/popups/MakeHairStyle_Popup.h"

Phase1::Phase1() : ToolPhase({.number = 1, .startLock = 3, .ending = {.burst = 2}}, {66, 83}) {}

void Phase1::createContent() {
    background = createBackground(this, "P1_bg.png");
    createMan();
    createClouds();
    createArrows();
    hint = add(create<HintAnimation>(), 50);

    carrier.createPanel({.picture = "Common_Panel.png",
                         .toolPictures = "P1_PTool%d.png",
                         .twinPictures = "P1_MoveTool%d.png",
                         .home = {668, 527},
                         .toolHomes = {{{666, 771}, {673, 644}, {673, 524}, {670, 389}, {670, 261}}},
                         .waiting = {300, 0}});
    gripTools();
    // The milk is a child of the breakfast's twin, so the panel must be created first; it then
    // moves with the spoon. It stays transparent until toolPicked shows it.
    spoonMilk = createSprite(carrier.twin(breakfast), "P1_Spoonmilk.png", {49, 33}, 3);
    spoonMilk->setOpacity(0);

    dressPanel = add(create<PagedPanel>(PagedPanel::Layout{"P1_Tool_3_Panel_%d.png", 683, {559.65f, 847.45f}}));
    dressPanel->setPosition(waitingAt(Side::right));
}

void Phase1::createMan() {
    man = createSkeletonAnimation(background, "man_Phase_1_to_10", 1, {-255, 108}, 2);
    man->setScale({0.87f, isIphone5 ? 0.8f : 0.87f});
    createSprite(man, "P1_Charshadow-.png", {0, 30}, -1);
    wearSkin();
    HideSlot();

    actor = add(create<Actor>(man, hisIdling()));
    gaze.addHisEyes(man, 0.005f);
}

void Phase1::wearSkin() {
    tintHisBrows(man, {100, 200, 0});
    // The whole family is hidden before one slot is shown, so that two haircuts never overlap.
    man->HideSlotSubStr("hair_df");
    man->ShowSlot(hairSlot("hair_df"));
    if (isSecondArtSet()) wearSecondHair(man);
}

// He starts as he got out of bed: in his night clothes, barefoot and tousled.
void Phase1::HideSlot() { tousle(man); }

void Phase1::createClouds() {
    const auto cloud = [this](Vec2 centre, Vec2 target, Vec2 burst) {
        Sprite* sprite = createSprite(background, "P1_bedsmell1.png", centre, 3);
        // The frames loop from now on, but the cloud stays transparent until AfterEntry.
        sprite->setOpacity(0);
        sprite->run(forever(frames(0.2f, numbered("P1_bedsmell%d.png", 1, 6))));
        return Cloud{sprite, createArrow(target), target, burst};
    };
    smellClouds = {cloud({154, 776}, {147, 664}, {150, 659}), cloud({360, 772}, {356, 675}, {358, 660})};
}

void Phase1::createArrows() {
    // The comb and the outfit take their points from targets(), so their arrows follow if a target
    // is moved. Only a tool listed there may be looked up this way, as targetOf gives an empty
    // optional for the fragrance.
    const std::pair<Tool, Vec2> pointedAt[] = {{comb, targetOf(comb)->point},
                                               {outfit, targetOf(outfit)->point},
                                               {shoes, {258, 125}},
                                               {breakfast, {260, 804 - 2 * I5_Height}}};
    for (const auto& [tool, point] : pointedAt) hintArrows[tool] = addHintArrow(point + Vec2{30, 50}, 0.7f);
}

void Phase1::ViewEntry() {
    bringInTools();
    // He comes in from x = -255, overshoots to 285 and settles at 255 after 1.3 + 0.1 + 0.25 =
    // 1.65 seconds. The clouds appear 1.5 seconds after that.
    man->run(sequence(wait(1.3f), moveTo(0.1f, {285, 128}), moveTo(0.25f, {255, 128})));
    after(3.15f, &Phase1::AfterEntry);
}

void Phase1::AfterEntry() {
    for (const Cloud& cloud : smellClouds)
        if (!cloud.isClean) cloud.sprite->setOpacity(255);
}

void Phase1::HappyAnimation() { actor->show(hisHappiness("Man 1 to 10_Happy.mp3", "Man 1 to 10_Laugh.mp3")); }

void Phase1::SadAnimation() { actor->show(hisSadness("Man 1 to 10_Sad.mp3", true)); }

void Phase1::NervousAnimation() {
    actor->show(Mood::voiced("Man 1 to 10_Nervous.mp3", {"Nervous", "Nervous_EB", "Nervous", "Nervous"}));
}

// What follows a popup waits until it has shrunk away. The fragrance's and the breakfast's flags stay set until
// those tools have been used on him, even from one visit to the next.
void Phase1::Change() {
    constexpr float gone = MiniGamePopup::growTime;
    if (isDeoDone) openFragrance();
    // std::exchange clears the flag as it reads it, so a later call of Change does not start the
    // same step again.
    if (std::exchange(isHairselected, false)) openAfter(gone, {makePopup<MakeHairStyle_Popup>, hisHair});
    if (std::exchange(isHairStyleDone, false)) after(gone, &Phase1::HairProcessStep1);
    if (std::exchange(isShoesselected, false)) {
        // He has the pair on, unlaced, before the lacing popup opens over his feet.
        after(0.1f, [this] { ChangeShoes(WhichShoes); });
        openAfter(gone, {makePopup<MakeShoes_Popup>, hisFeet});
    }
    if (std::exchange(isShoesDone, false)) after(gone, &Phase1::finishShoes);
    if (isFoodDone) laySpoon();
    // This comes last because the hint points at tools which openFragrance and laySpoon have just
    // made ready.
    PlayHint();
}
