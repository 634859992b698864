// The paint on her face. A popup's picture is laid over her, and over that a copy of her face with holes for the lips
// and the eyelids, so that paint shows only there.
#include "phases/makeover/MakeUpPhase.h"

constexpr float lipScale = 0.3f, eyeScale = 0.25f;
// Blush lies above the mask, so the copy of her face never hides it and it needs no hole.
constexpr int faceUnderPaintZ = 1, eyePaintZ = 2, lipPaintZ = 3, maskZ = 4, blushZ = 5;

void MakeUpPhase::createMakeUp(Node* stage) {
    blushUse = createSprite(stage, "P5_Blush_Use_1.png", makeUp.blushAt, blushZ);
    blushUse->setOpacity(0);

    const auto addPaint = [&](Vec2 place, Vec2 scale, int z) {
        Sprite* paint = createSprite(stage, "", place, z);
        paint->setScale(scale);
        return paint;
    };
    const float scale = makeUp.eyePaintScale;
    lipImage = addPaint(makeUp.paint.lips, Vec2(lipScale), lipPaintZ);
    // One snapshot serves both eyes; the negative x scale mirrors it for this one.
    leftEyeShadowImage = addPaint(makeUp.paint.leftEye, {-scale, scale}, eyePaintZ);
    rightEyeShadowImage = addPaint(makeUp.paint.rightEye, {scale, scale}, eyePaintZ);

    maskCanvas = stage->add(create<CutOut>(), maskZ);

    createCarriedTools();
    hints = Indications({this, 14}, {this, 0});
}

void MakeUpPhase::createCompleteButton(Vec2 position, int z) {
    completeButton = createSprite(this, "Common_Complete.png", position, z);
    completeButton->setOpacity(0);
    completeButton->run(forever(pulse(0.3f, 1.02f)));
}

// A failed snapshot skips the paint alone: painted() is still called, so the scene hears that the
// lipstick is finished.
void MakeUpPhase::lipstickChange(const std::string& snapshot) {
    if (!snapshot.empty()) showLipPaint(snapshot);
    painted(lipstick);
}

void MakeUpPhase::eyeShadowChange(const std::string& snapshot, Color mascara) {
    if (!snapshot.empty()) showEyePaint(snapshot);
    girl.tintLashes(mascara);
    painted(eyeShadow);
}

void MakeUpPhase::showLipPaint(const std::string& snapshot) {
    // Only the first snapshot finds no texture here. The shift by {1, 2} adds to the present
    // position, so without this check each further visit would move her lips again.
    if (!lipImage->texture()) {
        Sprite* lips = girl[Girl::lips];
        lips->setPicture("P5_Character_10_1.png");
        lips->setZ(girl[Girl::face]->z() - 1);
        lips->setRotation(2);
        lips->setPosition(lips->position() + Vec2{1, 2});
    }
    lipImage->setPicture(snapshot);
    // Must follow setPicture, because setMasking cuts a hole only for paint that has a texture.
    setMasking();
}

void MakeUpPhase::showEyePaint(const std::string& snapshot) {
    leftEyeShadowImage->setPicture(snapshot);
    rightEyeShadowImage->setPicture(snapshot);
    girl[Girl::face]->setZ(faceUnderPaintZ);
    setMasking();
}

void MakeUpPhase::setMasking() {
    trace("Is Mask....");
    // The mask is rebuilt whole each time, so painting the lips after the eyes cuts the eye holes
    // again too. Each capture comes before its own holes, since a picture drawn later would fill
    // them.
    maskCanvas->clear();
    maskCanvas->capture(*girl[Girl::face]);
    if (leftEyeShadowImage->texture()) {
        maskCanvas->punch("P5_EP_eyeShadow_1.png", makeUp.masks.leftEye, {-eyeScale, eyeScale});
        maskCanvas->punch("P5_EP_eyeShadow_1.png", makeUp.masks.rightEye, Vec2(eyeScale));
    }
    if (lipImage->texture()) {
        maskCanvas->capture(*girl[Girl::lips]);
        maskCanvas->punch("P5_LP_lip_1.png", makeUp.masks.lips, Vec2(lipScale));
    }
}

// Items count from 0 and pictures from 1: item 0 gives P5_Blush_Use_1.png, the one the sprite
// starts with.
void MakeUpPhase::applyChoice(int item) { blushUse->setPicture(format("P5_Blush_Use_{}.png", item + 1)); }
