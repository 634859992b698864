/*
 * A card is built up in layers and then photographed out of the popup. The tray's tabs choose
 * which row is shown, and the shown row decides whether a chosen item changes the crayon, the
 * card's colour, the stickers or the pattern. Drawing is enabled only on the writing tab. At the
 * end `TakePhotoForParent` renders the popup, cuts out the card, writes it to a file and hands
 * that file to the phase's holder before announcing the change.
 */
#include "story/popups/MarryMePopup.h"

#include "engine/platform/Files.h"
#include "story/StoryPhase.h"
#include "story/decor/Palette.h"
#include "story/decor/Snapshot.h"

// The card's layers, its cover and the snapshot all use this point. The writing box and the
// sticker areas have numbers of their own, so moving the card means moving those as well.
constexpr Vec2 cardPlace{387, 673};
constexpr const char* cardShape = "P3_Card_Brush.png";
constexpr Color plainCardColour{0, 248, 177};
constexpr Rect writingBox{95, 450, 600, 450};

MarryMePopup::MarryMePopup()
    : DecorPopup({
          .rubSound = "Writing.mp3",
          .firstCrayons = {{{255, 89, 163}, {255, 101, 101}}},
          .stickerZ = 6,
          .stickerDrop = {215, 554, 397, 257},
          .stickerLimits = {160, 510, 450, 321},
          .buttonsHeldFor = 1,
          .maskedAfter = 0.5f,
      }) {}

void MarryMePopup::init() {
    popupShade = createBackground(this, "Complete_PopupBg.png");
    popupShade->setOpacity(shadeOpacity);
    setUpdating(true);
    frameSprite = createSprite(this, "P3_popup.png", screenCentre + Vec2{0, 150});
    frameSprite->setScale({1.1f, 0.9f});
    doneButton = createSprite(this, "CheckList_right.png", designSize - Vec2{70, 100}, 50);
    createCard();
    createPanel();
}

// The shade covers the whole room however far the card has grown, and darkens only as it grows, so no dark box is
// seen swelling out of the tool or shrinking back into it.
void MarryMePopup::update(float) {
    // `retire` clears the pointer when it removes the children.
    if (!popupShade) return;
    // At half size the opacity is 75 and the shade is scaled by 2, which cancels the popup's own
    // scale and keeps the shade at full size on screen.
    const float grown = glm::clamp(scale().x, 0.f, 1.f);
    popupShade->setOpacity(int(shadeOpacity * grown));
    // This keeps the division below away from zero. Under a hundredth of full size the opacity is
    // 1 at most, so the old scale can stay.
    if (grown < 0.01f) return;
    popupShade->setScale(1 / grown);
    // The popup may be anywhere while it grows, so the middle of the screen is converted to its
    // coordinates every frame.
    popupShade->setPosition(fromScreen(director().winSize() / 2.f));
}

// The layer numbers set the stacking: colour and pattern on 1, writing on 2, the cover on 4 and
// the printed text on 5.
void MarryMePopup::createCard() {
    cardSprite = createSprite(this, "P3_Card.png", cardPlace);
    cardColourSprite = createSprite(this, cardShape, cardPlace, 1);
    cardColourSprite->setColor(plainCardColour);
    patternSprite = createSprite(this, "", cardPlace, 1);
    paintCanvas = add(create<PaintCanvas>(writingBox, PaintCanvas::Edge::clampEnds), 2);
    coverTexture = add(create<CutOut>(), 4);
    cardTextSprite = createSprite(this, "P3_CardText.png", cardPlace, 5);
}

void MarryMePopup::createPanel() {
    tray = add(create<ItemTray>(ItemTray::Layout{.trayY = 271.56f, .arrowY = 355.42f, .itemY = 331.43f}), 5);
    tray->addTabs({"P3_button%d_0.png", "P3_button%d_1.png", {130, 255, 380, 505, 630}, 208.7f});
    createSprite(tray->tab(writingTab), "paint_mainPanel_Brush_1.png", {55, 48});

    // Rows are added in the order of `Tab`, because `MainPanelAction` shows a row by its tab's
    // number and `chooseItem` reads the shown row as a tab.
    tray->addRow({"Paint_BrushPanel_%d.png", 10});
    tray->addRow({paintPotPictures, 10, 0.9f});
    tray->addRow({Stickers::pictures, Stickers::kinds});
    tray->addRow({"P3_pattern%d.png", 10, 0.8f});
    tray->pulseItem(writingTab, 0);
}

void MarryMePopup::ViewZoomOutAtPoint(Vec2 point) {
    // Silencing comes first, or it would cut off the prompt started on the next line.
    stopAllEffects();
    playEffect(pick({"lets give it to final touch.mp3", "lets make it more beautiful.mp3"}));
    DecorPopup::ViewZoomOutAtPoint(point);
}

void MarryMePopup::setMasking() { coverTexture->cut({frameSprite, cardSprite}, cardShape, cardPlace); }

void MarryMePopup::MainPanelAction(int tab) {
    // This tab has no row and no prompt. Leaving here keeps the current row shown and keeps index
    // 4 out of the four prompts below.
    if (tab == deleteTab) return clearCard();
    if (tab == tray->shownRow()) return;

    tray->highlightTab(tab);
    tray->showRow(tab);
    paintEnabled = tab == writingTab;

    const std::array prompts{"lets write a lovely message.mp3", "choose a bright color.mp3",
                             pick({"pick a nice sticker.mp3", "pick a sticker.mp3"}), "choose a nice design.mp3"};
    playSound(prompts[tab]);
}

void MarryMePopup::chooseItem(int item) {
    maybePraise(5, {"hm nice job.mp3", "well done.mp3"});

    switch (tray->shownRow()) {
        case writingTab: chooseCrayon(item); break;
        case colourTab:
            playEffect("Sparkle For Color.mp3");
            // Items count from 0, so the row of pots and `paintPotColours` must keep the same
            // order.
            cardColourSprite->setColor(paintPotColours[item]);
            break;
        case stickerTab:
            playEffect("Sparkle For Sticker.mp3");
            placed.place(item);
            break;
        case patternTab:
            playEffect("Sparkle For Pattern.mp3");
            patternSprite->setPicture(getFormatedString("P3_patternUse%d.png", item + 1));
            break;
    }
}

// The pen's very first move only finds the finger, so no line runs to it from where the pen was left.
void MarryMePopup::paintTo(const Touch& touch) {
    // The exchange reads and clears the flag in one step, so this branch is taken once in the
    // popup's life; clearing the card doesn't bring it back.
    if (std::exchange(firstStrokeMove, false)) paintCanvas->beginStroke(touch.at);
    else DecorPopup::paintTo(touch);
}

void MarryMePopup::onFingersEnded(std::span<const Touch> touches) {
    DecorPopup::onFingersEnded(touches);
    // There must be at least one touch in the span.
    const Vec2 point = touches.front().at;
    trace("MP [{}] {}", touchLogCount++, tracedPoint(point, Digits::hundredths));
}

// The crayon in hand, the tab and the pages stay as they are.
void MarryMePopup::clearCard() {
    playEffect("Delete Trash Sound.mp3");
    // Tab pictures count from 1, so `deleteTab`, which is 4, uses button 5. The button ends on its
    // unpressed picture.
    tray->tab(deleteTab)->run(frames(0.2f, {"P3_button5_1.png", "P3_button5_0.png"}));

    paintCanvas->clear();
    placed.clear();
    trace("Delete.....");
    patternSprite->setPicture("");
    cardColourSprite->setColor(plainCardColour);
    for (Tab tab : {colourTab, stickerTab, patternTab}) tray->restItems(tab);
}

void MarryMePopup::TakePhotoForParent() {
    trace("Go To Main View");
    // The text is changed before the capture so that the saved card carries the new one.
    cardTextSprite->setPicture("P3_CardText1.png");
    Sprite* finalCard = add(maskedSpriteWithSprite(create<Sprite>(cardShape)), 10000);
    const std::string path = writeSnapshot("MarryMeCardIMG.png", {finalCard});

    // The flag is set before the holder is looked up, so it doesn't depend on there being one.
    if (currentPhase() == 10) isMarryMeDone = true;
    StoryPhase* owner = findOwnerPhase(*this);
    Sprite* holder = owner ? owner->cardHolder() : nullptr;
    if (!holder) return;

    holder->setPicture(path);
    holder->setOpacity(255);
    owner->dim(false);
    // By now the holder has its picture and is opaque, so the phase finds the finished card when
    // it is told.
    owner->Change();
}

// The popup as it looks now, cut to the mask's shape at the card's place.
Sprite* MarryMePopup::maskedSpriteWithSprite(Sprite* mask) {
    auto* whole = create<RenderTexture>(designSize);
    whole->capture(*this);
    whole->saveToFile(files().writablePath("FullIMage.png"));

    auto* card = create<RenderTexture>(mask->size());
    // The whole picture is shifted so that the card's centre falls in the middle of the small
    // texture. A popup point at {397, 673}, 10 to the right of `cardPlace`, lands 10 to the right
    // of that middle.
    whole->setPosition(screenCentre - cardPlace + middleOf(card));
    card->capture(*whole);
    mask->setPosition(middleOf(card));
    mask->setBlend(Blend::multiply);
    // The mask is drawn second because it multiplies what is already in the texture.
    card->capture(*mask);

    // The cut card goes back over the place it was taken from.
    card->setPosition(cardPlace);
    return card;
}
