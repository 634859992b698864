/*
 * Fits the shared make-up popup to the lips: a design table gives it pictures, places and rules,
 * and the overrides add lip layers, tabs and voice lines. Tinted lips lie at z 1, paint, pattern
 * and stickers at 2, the cut-out copy of the face at 4 and the front of the lips at 5, so the copy
 * covers whatever strays.
 */
#include "phases/makeover/LipStick_Popup.h"

#include "story/StoryPhase.h"

constexpr Vec2 lipsAt{399, 635};

LipStick_Popup::LipStick_Popup()
    : MakeUpPopup({
          .face = "P5_LP_face.png",
          .snapshot = "lipIMG.png",
          .touchMark = "->",
          .frameAt = {384, 627},
          .doneAt = {698, 874},
          .patternAt = lipsAt,
          .hintPath = {{{256.21f, 631.8f}, {358.04f, 681.72f}, {418.94f, 589.87f}, {587.67f, 666.75f}}},
          .tray = {.trayY = 251.56f, .arrowY = 305.42f, .itemY = 321.43f},
          .rules = {.rubSound = "lipstick Rubbing.mp3",
                    .firstCrayons = {{{230, 12, 120}, {255, 27, 28}}},
                    .stickerZ = 2,
                    .stickerDrop = {289, 579, 219, 115},
                    .stickerLimits = {211, 577, 372, 264},
                    .buttonsHeldFor = 1.5f,
                    .maskedAfter = 0.21f},
      }) {}

void LipStick_Popup::createFeature() {
    lipBase = createSprite(this, "P5_LP_lip_1.png", lipsAt, 1);
    lipBase->setScale(1.02f);
    lipBase->setColor({255, 115, 125});
    maskCanvas = add(create<CutOut>(), 4);
    lipFront = createSprite(this, "P5_LP_lip_2.png", lipsAt, 5);
}

void LipStick_Popup::createPanel() {
    // MakeUpPopup::MainPanelAction casts a tab's index to a Category, so these three must keep the
    // order of the rows: colours, stickers, patterns.
    tray->addTabs({"P5_LP_button%d_0.png", "P5_LP_button%d_1.png", {234, 384, 534}, 178.7f});
}

void LipStick_Popup::setMasking() { maskCanvas->cut({popupFrame, face}, "P5_LP_lip_1.png", lipsAt); }

void LipStick_Popup::Start_Vocal() {
    MakeUpPopup::Start_Vocal();
    playEffect("select a nice shade.mp3");
}

void LipStick_Popup::announce(Category category) {
    playSound(category == patterns ? "choose a nice design.mp3"
                                   : pick({"pick a nice sticker.mp3", "pick a sticker.mp3"}));
}

void LipStick_Popup::stickerHeld(Node& sticker) {
    sticker.run(forever(sequence(tintTo(0.3f, {240, 240, 240}), tintTo(0.3f, Color::white))));
}

std::vector<Node*> LipStick_Popup::artwork() const {
    std::vector<Node*> layers = MakeUpPopup::artwork();
    // The list runs from the bottom up: the base lips must come before the paint, or they would
    // cover it in the snapshot.
    layers.insert(layers.begin(), lipBase);
    layers.push_back(lipFront);
    return layers;
}
