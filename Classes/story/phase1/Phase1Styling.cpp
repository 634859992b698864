/*
 * Carries out the comb, outfit and shoe tasks from the moment the tool reaches him until
 * finishTask. Hair and shoes leave for a popup and come back through Change: combHair leads to
 * HairProcessStep1 and ChangeHair, offerShoes to ChangeShoes and finishShoes. The outfit stays in
 * the level: openWardrobe sets isDressing, which sends touches to touchWardrobe until
 * closeWardrobe clears it.
 */
#include "story/Looks.h"
#include "story/PagedPanel.h"
#include "story/phase1/Phase1.h"
#include "story/popups/ChoosePopups.h"

constexpr float strokeTime = 0.6f;

// The three moves last strokeTime together and add up to nothing (-20 + 100 - 80 and 30 + 40 -
// 70), so strokes can be chained without the comb drifting. Keep both sums when changing a move.
static Action combStroke() {
    return sequence(moveBy(0.2f, {-20, 30}), moveBy(0.2f, {100, 40}), moveBy(0.2f, {-80, -70}));
}

// Hair: one stroke, the two popups, and then the comb gives him the chosen style by itself.

void Phase1::combHair() {
    run(SoundAction("comb.mp3", 1, true));
    carrier.twin(comb)->setPosition(targetOf(comb)->point);
    carrier.twin(comb)->run(combStroke());
    // One second lets the 0.6 second stroke finish before the popup opens.
    openAfter(1, {makePopup<ChooseHairStyle_Popup>, hisHair});
    setToWork(1);
}

void Phase1::HairProcessStep1() {
    // The comb needs 0.8 seconds to reach him, 1.8 for three strokes and 0.8 to go home, 3.4 in
    // all, so the hold outlasts it.
    holdInputFor(3.5f, combing);
    carrier.icon(comb)->setOpacity(0);
    carrier.returnIcon(comb, 3.2f);

    // The choice counts from 0 and the slots from 1, so choice 2 becomes hair_03. It is captured
    // by value because ChangeHair sets WhichHairStyle back to 0.
    const auto finish = [this, style = WhichHairStyle + 1] { ChangeHair(style); };
    carrier.twin(comb)->setPosition(carrier.home(comb));
    carrier.twin(comb)->run(sequence(moveTo(0.8f, {217, 899 - 2 * I5_Height}), &Phase1::HairProcessStep2,
                                     &Phase1::Hair1, combStroke(), &Phase1::Hair2, combStroke(), combStroke(), finish,
                                     moveTo(0.8f, carrier.home(comb)), place(offScreen)));
}

// The sound is as long as the three strokes that follow, 1.8 seconds.
void Phase1::HairProcessStep2() { run(SoundAction("comb.mp3", 3 * strokeTime, true)); }

void Phase1::Hair1() {
    for (const char* family : {"procces/", "hair_0", "hair_df", "massy_hair"}) man->HideSlotSubStr(family);
    man->ShowSlotSubStr("procces/1");
}

void Phase1::Hair2() {
    man->HideSlot("procces/1");
    man->ShowSlotSubStr("procces/2");
}

void Phase1::ChangeHair(int style) {
    man->HideSlotSubStr("procces/");
    man->ShowSlot(hairSlot(format("hair_0{}", style)));
    WhichHairStyle = 0;

    HappyAnimation();
    bursts->toolBurst({261, 917}, 0.2f, 0.3f);
    finishTask(comb);
}

// The outfit: the tool panel makes way for the wardrobe until its tick is pressed.

constexpr float slideTime = 0.7f;

// The spoon may be lying on the panel.
std::vector<Node*> Phase1::thingsOnToolPanel() const {
    // openWardrobe and closeWardrobe both use this list, so whatever slides out also comes back.
    std::vector<Node*> things{carrier.panel(), carrier.twin(breakfast)};
    const auto icons = carrier.panelIcons();
    things.insert(things.end(), icons.begin(), icons.end());
    return things;
}

void Phase1::openWardrobe() {
    isDressing = true;
    bursts->toolBurst(screenCentre, 0, 1);
    actor->SpecificAnimation("Idle_Down");
    // Every opening puts him in outfit 2, so pressing the tick without choosing leaves him in that
    // one.
    wearOutfit(2);
    man->HideSlot("bundi");
    man->HideSlot("pent");
    man->ShowSlot("pent-2");

    holdInputFor(2 * slideTime, changingPanels);
    for (Node* thing : thingsOnToolPanel()) ExitSpriteTool(thing, Side::right, 0);
    EntrySpriteTool(dressPanel, Side::right, slideTime);
    carrier.twin(outfit)->setPosition(offScreen);
    putToolDown();
}

void Phase1::touchWardrobe(Vec2 point) {
    // The first match takes the touch: an item comes before the tick, and the tick before a page
    // turn.
    if (const auto item = dressPanel->itemAt(point)) {
        chooseOutfit(*item, point);
    } else if (dressPanel->pressTickAt(point)) {
        closeWardrobe();
    } else if (dressPanel->turnPageAt(point)) {
        TapSound();
        holdInputFor(PagedPanel::turnTime, turningPage);
    }
}

void Phase1::chooseOutfit(int item, Vec2 from) {
    const int chosenDress = item + 1;
    Tap_Sound();
    dressPanel->choose(item);

    Sprite* flying = createSprite(this, format("P1_UsedT{}.png", chosenDress), from);
    flying->setAnchor({0.5f, 0.76f});  // so that its collar lands on his
    flying->setScale(0.1f);
    // Each flight keeps its own number and dresses him when it lands, a second after the tap. With
    // two in the air, the last to land is the one he wears.
    const auto arrive = [this, chosenDress] { ChangeDress(chosenDress); };
    flying->run(sequence(together(moveTo(1, {251, 656}), scaleTo(1, 0.3f)), arrive, removeSelf()));
}

void Phase1::wearOutfit(int number) {
    // The outfits' slots are named by bare numbers from 1. Showing one hides the others, and a
    // number outside the range hides them all.
    for (int i = 1; i <= std::ssize(dressPanel->items); ++i) man->ShowSlot(std::to_string(i), i == number);
}

void Phase1::ChangeDress(int number) {
    wearOutfit(number);
    Appreciations();
    bursts->toolBurst(screenCentre, 0, 1);
}

void Phase1::Appreciations() {
    if (isPending("compliment")) return;

    // The empty action does nothing but stay pending for two seconds, so quick changes of outfit
    // bring one compliment instead of several on top of each other.
    after(2, "compliment", [] {});
    playEffect(pick({"Awesome.mp3", "Good Choice.mp3", "Lovely.mp3", "Perfect.mp3", "Super Cool.mp3"}));
}

void Phase1::closeWardrobe() {
    isDressing = false;
    Tap_Sound();
    HappyAnimation();
    actor->SpecificAnimation("Idle_Right");
    bursts->toolBurst(screenCentre, 0, 1);
    // The tick ends the task, whether or not an outfit was tapped.
    finishTask(outfit);

    holdInputFor(3, changingPanels);
    ExitSpriteTool(dressPanel, Side::right, 0);
    for (Node* thing : thingsOnToolPanel()) EntrySpriteTool(thing, Side::right, slideTime);
}

// Shoes: he wears the pair as soon as it is chosen, but the task ends only when it is laced.

void Phase1::offerShoes() {
    constexpr Vec2 atHisShins{258, 225};
    bursts->toolBurst(atHisShins, 0.5f, 0.3f);
    actor->SpecificAnimation("Idle_Down");
    carrier.twin(shoes)->run(
        sequence(moveTo(0.2f, atHisShins), together(scaleTo(0.7f, 1.25f), jumpTo(0.7f, atHisShins, 20))));
    openAfter(1.5f, {makePopup<ChooseShoes_Popup>, hisFeet});
    setToWork(1.5f);
}

// A new pair goes on unlaced, its laces trailing on the floor, until the lacing is done.
void Phase1::ChangeShoes(int pair) {
    // Everything he may have on his feet goes first, whichever pair it was. Pair 2 then shows
    // shoe/l_2_2 and unlaced/l_2, and the same on the right.
    man->HideSlot("L shoes");
    man->HideSlot("R shoes");
    man->HideSlotSubStr("shoe/");
    man->HideSlotSubStr("unlaced/");
    man->ShowSlot(format("shoe/l_{0}_{0}", pair));
    man->ShowSlot(format("shoe/r_{0}_{0}", pair));
    man->ShowSlot(format("unlaced/l_{}", pair));
    man->ShowSlot(format("unlaced/r_{}", pair));
}

void Phase1::finishShoes() {
    ChangeShoes(WhichShoes);
    // This must follow ChangeShoes, which shows the trailing laces again.
    man->HideSlotSubStr("unlaced/");
    HappyAnimation();
    bursts->toolBurst({258, 125}, 0.1f, 0.3f);
    finishTask(shoes);
}
