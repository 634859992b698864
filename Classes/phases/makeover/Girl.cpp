/*
 * Builds her from separate sprites in one parent and animates them by part. Her pieces are made at
 * their places plus a shift and a waiting offset, while the eyes' resting points leave the waiting
 * out, since she slides in later. Blinking swaps the lashes for the shut eyes by opacity alone.
 * The left eyeball's opacity doubles as the switch for following the finger, so code that changes
 * it also changes that behaviour.
 */
#include "phases/makeover/Girl.h"

#include "story/StoryPhase.h"

namespace {

// The front hair's place comes with the look.
constexpr std::array<Vec2, Girl::frontHair> places{{
    {340, 529},
    {493, 530},
    {340, 528},
    {492, 528},
    {412.43f, 301.35f},
    {414, 580},
    {332, 535.5f},
    {500, 535.5f},
    {415, 523},
    {414, 384},
}};

// An eyeball goes this part of the way to the finger.
constexpr float gazeReach = 0.01f;

// Fades of no length make the switch instant. Lashes and shut eyes run the same 3.7 second cycle
// with opposite values, so they must start together to stay in step.
Action blink(int whileOpen, int whileShut) {
    return forever(sequence(wait(3.5f), fadeTo(0, whileShut), wait(0.2f), fadeTo(0, whileOpen)));
}

}  // namespace

void Girl::createCharacter(Node* parent, const Look& look, const Staging& staging) {
    const Vec2 offset = staging.shift + staging.waiting;
    hairBack = createSprite(parent, "P15_hair_back.png", look.hairAt + offset, staging.z.back);
    hairBack->setVisible(look.isAlternative);
    hairBack->setScale(0);

    for (int part = 0; part < frontHair; ++part) {
        // Parts 0 to 4 take the face's z, 5 the eyebrows', and 6 to 9 the front's. Part 0 shows
        // picture 1, part 9 picture 10.
        const int z = part < eyebrows ? staging.z.face : part == eyebrows ? staging.z.eyebrows : staging.z.front;
        girlPart[part] = createSprite(parent, format("P5_Character_{}.png", part + 1), places[part] + offset, z);
    }
    girlPart[frontHair] = createSprite(parent, look.hair, look.hairAt + offset, staging.z.front);
    girlPart[leftLashes]->setFlippedX(true);
    tintLashes(staging.lashes);
    if (look.isAlternative) takeAlternativeLook();
    if (isSecondArtSet()) takeAmberEyes();

    // Her left eye, as whole as lit to look at, says by being lit that her eyes follow the finger: not yet.
    girlPart[leftEyeball]->setOpacity(opacity::used);
    eyeRestLeft = places[leftEyeball] + staging.shift;
    eyeRestRight = places[rightEyeball] + staging.shift;
    eyeBlinkStart();
}

void Girl::takeAlternativeLook() {
    for (Part eyeball : {leftEyeball, rightEyeball}) girlPart[eyeball]->setPicture("P15_Eyeball_small.png");
    // A negative scale mirrors the one picture for the other eye.
    girlPart[rightEyeball]->setScaleX(-1);
}

// Whichever look the scene chose, she has the amber eyes that the second art set gives her everywhere else.
void Girl::takeAmberEyes() {
    for (Part eyeball : {leftEyeball, rightEyeball}) girlPart[eyeball]->setPicture("P15_Eyeball_amber.png");
    girlPart[rightEyeball]->setScaleX(-1);
}

std::vector<Sprite*> Girl::sprites() const {
    std::vector<Sprite*> all(girlPart.begin(), girlPart.end());
    // The back hair is not one of the parts, and without this it would stay behind when the rest
    // slide in.
    all.push_back(hairBack);
    return all;
}

void Girl::eyeBlinkStart() {
    // Clears any blink still running; a second one on top would fight over the same opacities.
    eyeBlinkStop(false);
    for (Part lashes : {leftLashes, rightLashes}) girlPart[lashes]->run(blink(255, 0));
    girlPart[shutEyes]->run(blink(0, 255));
}

void Girl::eyeBlinkStop(bool closed) {
    for (Part part : {leftLashes, rightLashes, shutEyes}) {
        girlPart[part]->stopAllActions();
        // Closed shows the shut eyes and hides both lashes; open does the reverse.
        girlPart[part]->setOpacity((part == shutEyes) == closed ? 255 : 0);
    }
}

void Girl::lookAliveAfter(float seconds) { girlPart[leftEyeball]->run(sequence(wait(seconds), fadeIn(0))); }

void Girl::startEyeRotation(Vec2 finger) {
    if (!eyesFollow()) return;

    // Measured from the resting point, not from where the eye is now, so repeated moves never add
    // up: a finger 300 to the right shifts the eye by 3.
    girlPart[leftEyeball]->setPosition(glm::mix(eyeRestLeft, finger, gazeReach));
    girlPart[rightEyeball]->setPosition(glm::mix(eyeRestRight, finger, gazeReach));
}

void Girl::stopEyeRotation() {
    if (!eyesFollow()) return;

    for (auto [eyeball, rest] : {std::pair{leftEyeball, eyeRestLeft}, {rightEyeball, eyeRestRight}}) {
        girlPart[eyeball]->stopAllActions();
        girlPart[eyeball]->run(moveTo(0.3f, rest));
    }
}

void Girl::tintLashes(Color color) {
    for (Part lashes : {leftLashes, rightLashes}) girlPart[lashes]->setColor(color);
}
