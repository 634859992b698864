// The top of the cake: three sugar decorations, and the card.

#include "phases/phase3/Phase3.h"
#include "shell/ActionEffectKit.h"
#include "story/popups/MarryMePopup.h"

constexpr std::array<Vec2, 3> decorPlaces{{{205, 793}, {307, 754}, {420, 794}}};
constexpr std::array<Vec2, 3> decorSparkles{{{202, 801}, {307, 756}, {420, 799}}};
// The card's spot on the cake is also where its tool jumps to, the point the popup is opened with,
// and the centre of the closing burst.
constexpr Vec2 cardPlace{304, 802};
constexpr Vec2 cardStandPlace{304, 790};
constexpr float tickScale = 0.75f;

static std::string decorPicture(int item) { return format("view6_cream-object-use{}.png", item + 1); }

void Phase3::createTop() {
    for (size_t i = 0; i < decorOverlays.size(); ++i) {
        decorOverlays[i] = createSprite(this, decorPicture(0), decorPlaces[i], 10);
        // The three overlays share one picture and start with item 0's, unseen. Since decorShown
        // is still empty, the first tap on item 0 chooses it instead of taking it off.
        decorOverlays[i]->setOpacity(0);
    }
    cardTopper = createSprite(this, "", cardPlace, 30);
    // The popup fills this sprite through cardHolder with a picture of the card at its full popup
    // size, which is shown here at a fifth of that.
    cardTopper->setScale(0.2f);
    // The card would float over the cake without the picks that hold it up.
    cardStand = createSprite(this, "P3_CardStand.png", cardStandPlace, 29);
    cardStand->setOpacity(0);

    // A page has five rows, and item i stands in row i % 5. Items 3, 4, 8 and 9 are therefore
    // among those moved from x 72 to 74 below.
    const PagedPanel::Layout layout{.pictures = "view6_cream-object-panel%d.png",
                                    .x = 72,
                                    .tick = {0, 855},
                                    .rows = {759, 629, 499, 389, 269},
                                    .upArrow = 850,
                                    .downArrow = 159,
                                    .swapTime = 0.2f};
    decorPanel = add(create<PagedPanel>(layout), 1000);
    decorPanel->setX(panelAway);
    decorPanel->tick->setAnchor({0.5f, 0.5f});
    decorPanel->tick->setScale(tickScale);
    // The panel's lower rows stand a little further right, and its arrows between the two.
    for (size_t i = 0; i < decorPanel->items.size(); ++i)
        if (i % layout.rows.size() >= 3) decorPanel->items[i]->setX(74);
    for (Sprite* arrow : decorPanel->arrowToPage) arrow->setX(73);
}

// Works in both directions. Old actions are stopped first, or a swap still under way would pull
// against the new one. The leaving panel ends at x 620 + 1200 = 1820.
void Phase3::swapPanels(Node* leaving, Node* coming) {
    leaving->stopAllActions();
    leaving->run(together(SoundAction("Panel Exit.mp3", 0.39f), moveTo(0.3f, {panelX + panelAway, 0})));
    coming->stopAllActions();
    coming->run(together(SoundAction("Panel Entry.mp3", 0.42f), moveTo(0.3f, {panelX, 0})));
}

void Phase3::dropDecor(const CakeTarget& target) {
    // The target loses its arrow now, but the task isn't finished until the tick is pressed.
    markDone(target);
    hopAndVanish(target);
    for (Sprite* overlay : decorOverlays) overlay->run(fadeIn(0.5f));

    decorMode = true;
    swapPanels(sidePanel, decorPanel);
    playSound("put some nice iceing on the cake.mp3");
}

void Phase3::pressDecorPanel(Vec2 point) {
    // The tick and the arrows are tested with the point made relative to the panel, while
    // turnPageAt and itemAt are given the layer's own point. Mixing the two would shift the touch
    // by the panel's position.
    const Vec2 onPanel = point - decorPanel->position();
    if (decorPanel->turnPageAt(point)) {
        TapSound();
        for (Sprite* arrow : decorPanel->arrowToPage)
            if (arrow->contains(onPanel)) MyEffect::BouncingJelly(arrow, 0.2f, 0);
    } else if (decorPanel->tick->contains(onPanel) && !decorPanel->tick->isBusy()) {
        finishDecor();
    } else if (const auto item = decorPanel->itemAt(point); item && !decorPanel->items[*item]->isBusy()) {
        toggleDecor(*item);
    }
}

// Choosing the one that is on the cake takes it off.
void Phase3::toggleDecor(int item) {
    playEffect("Cake Decoration Selection.mp3");
    for (Sprite* overlay : decorOverlays) overlay->stopAllActions();  // or a fade-in would bring it back

    // An empty decorShown equals no item. Tapping item 2 shows it, a second tap clears it, and
    // tapping item 4 instead would replace it.
    if (decorShown == item) {
        decorShown.reset();
        for (Sprite* overlay : decorOverlays) overlay->setOpacity(0);
        return;
    }

    decorShown = item;
    playSound("be imaginative with your design.mp3");
    appreciation_Sound();
    for (Sprite* overlay : decorOverlays) {
        overlay->setPicture(decorPicture(item));
        overlay->run(fadeIn(0.5f));
    }
    sparkleOverDecor();
}

void Phase3::finishDecor() {
    // This comes before the sounds below, which it would otherwise cut off.
    stopAllEffects();
    playEffect("Cake Decoration Selection Tap (Top Side).mp3");
    decorPanel->tick->run(pulse(0.3f, 0.65f, tickScale));
    appreciation_Sound();
    sparkleOverDecor();
    finishTask(decorTask);

    decorMode = false;
    swapPanels(decorPanel, sidePanel);
    // The decoration tool can be dropped again, and the panel then opens on its first page. The
    // decoration on the cake stays.
    decorPanel->turnTo(0);
}

void Phase3::sparkleOverDecor() {
    for (Vec2 place : decorSparkles) add(create<ParticleSetup>(), values.z.bursts)->toolBurst(place, 0, 0.4f);
}

void Phase3::dropTopper(const CakeTarget& target) {
    // Only the arrow is settled here. The task itself finishes in Change, once the popup has
    // delivered its card.
    markDone(target);
    playEffect("Tap Button (2nd panel).mp3");
    carrier.twin(topperTask)->run(sequence(jumpTo(1, cardPlace, target.jumpHeight), place(offScreen)));

    lockBackKey(2);
    auto* popup = create<MarryMePopup>();
    openPopup(popup, cardPlace, false);
    // 10000 is below the 100000 that cakeValues gives the bursts.
    popup->setZ(10000);  // under the bursts that greet the finished card
}

// The card popup has stood its card on the cake.
void Phase3::Change() {
    // The popup sets the card's picture and opacity before it calls Change, so the stand appears
    // under a card that is already showing.
    cardStand->setOpacity(255);
    bursts->toolBurst(cardPlace, 0, 0.4f);
    finishTask(topperTask);
}
