/*
 * Sets up the eye's own pictures, tabs and sounds on top of what MakeUpPopup does for every makeup
 * popup. The constructor hands the base its layout and rules, and the overrides add the mascara. A
 * mascara choice tints the lash sprite, whose colour is the only record of it. When the popup
 * hands over, that colour goes to onFinished together with the snapshot's name.
 */
#include "phases/makeover/EyeShadow_Popup.h"

#include "story/StoryPhase.h"

// The order is that of the items in the mascara row: an item's index is also its colour's index
// here.
constexpr std::array<Color, 10> mascaraPalette{{{0, 0, 0},
                                                {255, 0, 127},
                                                {204, 0, 204},
                                                {102, 0, 204},
                                                {0, 0, 204},
                                                {0, 255, 255},
                                                {0, 102, 0},
                                                {0, 255, 0},
                                                {51, 51, 0},
                                                {204, 0, 0}}};

EyeShadow_Popup::EyeShadow_Popup()
    : MakeUpPopup({
          .face = "P5_EP_face.png",
          .snapshot = "eyeShadowIMG.png",
          .touchMark = "",
          .frameAt = {379, 692},
          .doneAt = {698, 954},
          .patternAt = {380.01f, 746.61f},
          .hintPath = {{{294.15f, 694.7f}, {408.96f, 785.55f}, {479.84f, 732.64f}, {602.64f, 773.57f}}},
          .tray = {.trayY = 271.56f, .arrowY = 355.42f, .itemY = 331.43f},
          .rules = {.rubSound = "Eye Shadow Rubbing.mp3",
                    .firstCrayons = {{{255, 89, 163}, {255, 101, 101}}},
                    .stickerZ = 6,
                    .stickerDrop = {380, 721, 204, 73},
                    .stickerLimits = {122, 498, 508, 381},
                    .buttonsHeldFor = 1,
                    .maskedAfter = 0.21f},
      }) {}

void EyeShadow_Popup::createFeature() {
    createSprite(this, "P5_EP_eye_back_part.png", {387.99f, 629.81f}, 5);
    createSprite(this, isSecondArtSet() ? "P15_EP_eyeball.png" : "P5_EP_eyeball.png", {386, 632}, 5);
    maskCanvas = add(create<CutOut>(), 5);
    eyelash = createSprite(this, "P5_EP_eyelash.png", {424.93f, 648.78f}, 6);
    // Black until another is chosen, so black is also what is handed over if the child never opens
    // the mascara.
    eyelash->setColor(mascaraPalette[0]);
}

void EyeShadow_Popup::createPanel() {
    tray->addTabs({"P5_EP_button_%d_0.png", "P5_EP_button_%d_1.png", {144, 304, 464, 624}, 218.7f});
    // The row takes its length from the palette, which keeps the two in step when a colour is
    // added.
    tray->addRow({"P5_EP_eyelash_panel.png", int(mascaraPalette.size()), 0.8f});
    for (int i = 0; Color colour : mascaraPalette) tray->item(mascara, i++)->setColor(colour);
}

void EyeShadow_Popup::setMasking() { maskCanvas->cut({face}, "P5_EP_eyeShadow_1.png", {401.97f, 703.69f}); }

void EyeShadow_Popup::announce(Category category) {
    // The sticker line is spoken about every second time, the mascara line every time.
    if (category == stickers && randomBelow(2) == 0) playSound("pick a nice stickerGL.mp3");
    if (category == mascara) playSound("select your favourite mascara.mp3");
}

void EyeShadow_Popup::choose(Category category, int item) {
    MakeUpPopup::choose(category, item);
    // An item beyond the palette would throw here rather than read past its end.
    if (category == mascara) eyelash->setColor(mascaraPalette.at(item));
}

// The mascara follows the colours' page, though not the other way round.
void EyeShadow_Popup::turnPage(int step) {
    // The base must turn first, so that the page copied to the mascara is the new one.
    MakeUpPopup::turnPage(step);
    if (category() == colours) tray->setPage(mascara, tray->page(colours));
}

void EyeShadow_Popup::handOver(const std::string& snapshot) {
    // With no listener set there is nobody to tell, and calling an empty std::function would
    // throw.
    if (onFinished) onFinished(snapshot, eyelash->color());
}
