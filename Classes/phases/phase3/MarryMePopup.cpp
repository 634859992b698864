/*
 * Lets the player decorate a card in a popup, then hands a picture of it to the owning phase. A
 * finger going down is offered to press, which grabs a sticker or works the tray; later moves drag
 * the held sticker, or draw on the card while writingMode is set. The tray's shown row decides
 * whether a chosen item changes the crayon, the card's colour, its stickers or its pattern.
 * Closing turns input off, photographs the popup at full size, cuts the card out of that picture
 * and passes it on, and then shrinks the popup away.
 */
#include "phases/phase3/MarryMePopup.h"

#include "engine/platform/Files.h"
#include "story/StoryPhase.h"
#include "story/decor/ItemTray.h"
#include "story/decor/PaintCanvas.h"
#include "story/decor/Palette.h"
#include "story/decor/Snapshot.h"

constexpr Vec2 cardPlace{387, 673};
// One shape serves the tinted layer, the cover's cut and the photo's mask, so their edges agree.
constexpr const char* cardShape = "P3_Card_Brush.png";
constexpr Color plainCardColour{0, 248, 177};
constexpr Rect writingBox{95, 450, 600, 450}, stickerLimits{160, 510, 450, 321};
constexpr int ClosedCardTag = 1;

// They follow the rainbow crayon, which is the first on the tray.
constexpr std::array<Color, 9> crayonColours{{
    {255, 89, 163},
    {255, 101, 101},
    {240, 240, 240},
    {255, 179, 64},
    {228, 244, 1},
    {92, 175, 88},
    {1, 235, 6},
    {1, 222, 142},
    {1, 195, 218},
}};

void MarryMePopup::init() {
    demoClass::setMultiTouchOn(true);
    createBackground(this, "Complete_PopupBg.png")->setOpacity(150);
    frameSprite = createSprite(this, "P3_popup.png", screenCentre + Vec2{0, 150});
    frameSprite->setScale({1.1f, 0.9f});
    doneButton = createSprite(this, "CheckList_right.png", designSize - Vec2{70, 100}, 50);
    createCard();
    createPanel();

    after(1.5f, [this] { writingMode = true; });
    listen(Sense::fingers);
}

void MarryMePopup::createCard() {
    cardSprite = createSprite(this, "P3_Card.png", cardPlace);
    cardColourSprite = createSprite(this, cardShape, cardPlace, 1);
    cardColourSprite->setColor(plainCardColour);
    patternSprite = createSprite(this, "", cardPlace, 1);
    strokes = add(create<PaintCanvas>(writingBox, PaintCanvas::Edge::clampEnds), 2);
    cover = add(create<CutOut>(), 4);
    cardTextSprite = createSprite(this, "P3_CardText.png", cardPlace, 5);
}

void MarryMePopup::createPanel() {
    tray = add(create<ItemTray>(ItemTray::Layout{.trayY = 271.56f, .arrowY = 355.42f, .itemY = 331.43f}), 5);
    tray->addTabs({"P3_button%d_0.png", "P3_button%d_1.png", {130, 255, 380, 505, 630}, 208.7f});
    createSprite(tray->tab(writingTab), "paint_mainPanel_Brush_1.png", {55, 48});

    // Rows must be added in Tab's order, because showRow and shownRow deal in the same numbers.
    // The fifth tab, deleteTab, has no row.
    tray->addRow({"Paint_BrushPanel_%d.png", 10});
    tray->addRow({paintPotPictures, 10, 0.9f});
    tray->addRow({Stickers::pictures, Stickers::kinds});
    tray->addRow({"P3_pattern%d.png", 10, 0.8f});
    tray->pulseItem(writingTab, 0);
}

void MarryMePopup::ViewStartEntry(Vec2 point) {
    stopAllEffects();
    playEffect(pick({"lets give it to final touch.mp3", "lets make it more beautiful.mp3"}));
    playEffect("pop up Window open.mp3");

    cornerWhenShut = point - screenCentre;
    setPosition(cornerWhenShut);
    run(together(scaleTo(0.2f, 1), moveTo(0.2f, {0, 0})));
    HoldTouchOff(1);
    // The growth and the slide above take 0.2 s, so after 0.5 s the cut is made with the popup at
    // scale 1 and at {0, 0}.
    after(0.5f, &MarryMePopup::setMasking);
}

void MarryMePopup::setMasking() { cover->cut({frameSprite, cardSprite}, cardShape, cardPlace); }

void MarryMePopup::onFingersBegan(std::span<const Touch> touches) {
    const Touch& touch = touches.front();
    writingFinger = touch.finger;
    strokes->beginStroke(touch.at);  // on a control too, or a slip would draw from the last stroke's end
    if (!isTouch && press(touch.at)) Tap_Sound();
}

void MarryMePopup::onFingersMoved(std::span<const Touch> touches) {
    if (stickers.held()) moveSticker(touches);
    else if (writingMode) write(touches.front());
}

// Any finger that lifts lets the sticker go and ends the stroke, even if another finger is still
// down.
void MarryMePopup::onFingersEnded(std::span<const Touch>) {
    stickers.release();
    strokes->endStroke();
    stopEffect(rubId);
}

// A grabbed sticker returns before the touch hold at the end, so the same finger can go on to drag
// it. A control that answers holds touches off for 0.5 s. The tray's answers are tested for having
// a value, so tab 0 and item 0 count too.
bool MarryMePopup::press(Vec2 point) {
    if (stickers.grab(point)) return true;

    if (doneButton->contains(point)) ViewEnd();
    else if (const auto tab = tray->tabAt(point)) MainPanelAction(Tab(*tab));
    else if (const auto item = tray->itemAt(point)) chooseItem(*item);
    else if (const auto step = tray->arrowAt(point)) turnPage(*step);
    else return false;

    HoldTouchOff(0.5f);
    return true;
}

void MarryMePopup::MainPanelAction(Tab tab) {
    // This must come first: deleteTab is 4, while the tray's rows and the prompts below run from 0
    // to 3.
    if (tab == deleteTab) return clearCard();
    if (tab == tray->shownRow()) return;

    tray->highlightTab(tab);
    tray->showRow(tab);
    writingMode = tab == writingTab;

    const std::array prompts{"lets write a lovely message.mp3", "choose a bright color.mp3",
                             pick({"pick a nice sticker.mp3", "pick a sticker.mp3"}), "choose a nice design.mp3"};
    playSound(prompts[tab]);
}

void MarryMePopup::chooseItem(int index) {
    maybePraise(5, {"hm nice job.mp3", "well done.mp3"});
    tray->pulseItem(tray->shownRow(), index);

    switch (tray->shownRow()) {
        case writingTab:
            // The row has ten crayons and the table nine colours: item 4 takes crayonColours[3],
            // and item 9, the last, takes crayonColours[8].
            if (index == 0) strokes->chooseRainbow();
            else strokes->chooseColour(crayonColours[index - 1]);
            break;
        case colourTab:
            playEffect("Sparkle For Color.mp3");
            cardColourSprite->setColor(paintPotColours[index]);
            break;
        case stickerTab:
            playEffect("Sparkle For Sticker.mp3");
            stickers.place(index);
            break;
        case patternTab:
            playEffect("Sparkle For Pattern.mp3");
            patternSprite->setPicture(getFormatedString("P3_patternUse%d.png", index + 1));
            break;
    }
}

void MarryMePopup::turnPage(int step) {
    TapSound();
    tray->turnPage(step);
}

// The crayon in hand, the tab and the pages stay as they are.
void MarryMePopup::clearCard() {
    playEffect("Delete Trash Sound.mp3");
    tray->tab(deleteTab)->run(frames(0.2f, {"P3_button5_1.png", "P3_button5_0.png"}));

    strokes->clear();
    stickers.clear();
    patternSprite->setPicture("");
    cardColourSprite->setColor(plainCardColour);
    for (Tab tab : {colourTab, stickerTab, patternTab}) tray->restItems(tab);
}

// The first touch of a move can belong to a new finger once another has lifted. The exchange
// stores the new finger and returns the old one, so a change is noticed exactly once.
void MarryMePopup::write(const Touch& touch) {
    // No line joins one finger to another.
    if (std::exchange(writingFinger, touch.finger) != touch.finger) strokes->endStroke();
    if (strokes->strokeTo(touch.at)) playRubSFX("Writing.mp3");
}

void MarryMePopup::moveSticker(std::span<const Touch> touches) {
    // One finger drags by its own movement, so the sticker doesn't jump to the fingertip, and
    // stickerLimits applies to this case alone. Two fingers turn and pinch it; three or more do
    // nothing.
    if (touches.size() == 1) {
        stickers.dragBy(touches[0].at - touches[0].previous, stickerLimits);
    } else if (touches.size() == 2) {
        stickers.turnAlong(touches[1].at - touches[0].at);
        stickers.pinch(touches[0], touches[1]);
    }
}

// It stays in its phase, but empty: its canvases are large, and the cake may have any number of cards.
void MarryMePopup::ViewEnd() {
    // Listening stops first, so no finger can reach the children once they are removed. The photo
    // must precede the closing run, which would otherwise shrink what it captures.
    listen(Sense::fingers, false);
    TakePhotoForParent();
    setTag(ClosedCardTag);
    playEffect("pop up Window close.mp3");
    run(sequence(together(scaleTo(0.3f, 0), moveTo(0.3f, cornerWhenShut)), [this] { removeAllChildren(); }));
}

void MarryMePopup::TakePhotoForParent() {
    cardTextSprite->setPicture("P3_CardText1.png");
    Sprite* finalCard = add(maskedSpriteWithSprite(create<Sprite>(cardShape)), 10000);
    const std::string path = writeSnapshot("MarryMeCardIMG.png", {finalCard});

    if (currentPhase() == 10) isMarryMeDone = true;
    StoryPhase* owner = findOwnerPhase(*this);
    Sprite* holder = owner ? owner->cardHolder() : nullptr;
    // Without an owner phase, or a holder in it, the card is still saved to its file, but Change
    // isn't called.
    if (!holder) return;

    holder->setPicture(path);
    holder->setOpacity(255);
    owner->dim(false);
    owner->Change();
}

// The popup as it looks now, cut to the mask's shape at the card's place.
Sprite* MarryMePopup::maskedSpriteWithSprite(Sprite* mask) {
    auto* whole = create<RenderTexture>(designSize);
    whole->capture(*this);
    whole->saveToFile(files().writablePath("FullIMage.png"));

    auto* card = create<RenderTexture>(mask->size());
    // This shift brings cardPlace to the middle of the small texture. A point 10 to the right of
    // cardPlace on the popup lands 10 to the right of that middle.
    whole->setPosition(screenCentre - cardPlace + middleOf(card));
    card->capture(*whole);
    mask->setPosition(middleOf(card));
    mask->setBlend(Blend::multiply);
    // Captures add up on the texture, so the mask has to come after the picture that it trims.
    card->capture(*mask);

    card->setPosition(cardPlace);
    return card;
}
