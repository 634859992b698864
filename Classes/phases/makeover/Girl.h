#pragma once

#include "shell/Kit.h"

// Her close-up: a puppet of flat sprites, so that each tool can change one feature. She blinks from the start.
class Girl {
public:
    enum Part {
        leftWhite,
        rightWhite,
        leftEyeball,
        rightEyeball,
        face,
        eyebrows,
        leftLashes,
        rightLashes,
        shutEyes,
        lips,
        frontHair,
        partCount
    };

    struct Look {
        const char* hair;
        Vec2 hairAt;
        bool isAlternative = false;
    };

    struct Staging {
        Vec2 shift = {};    // from where her pictures were drawn to where she sits
        Vec2 waiting = {};  // from there to where she is built
        struct {
            int back, face, eyebrows, front;
        } z;
        Color lashes = Color::black;
    };

    // The two canvases on which her hair was drawn.
    static constexpr Vec2 tallHairAt{344.98f, 205.5f}, shortHairAt{402, 384};

    void createCharacter(Node* parent, const Look& look, const Staging& staging);

    Sprite* operator[](Part part) const { return girlPart[part]; }
    std::vector<Sprite*> sprites() const;

    void eyeBlinkStart();
    void eyeBlinkStop(bool closed);

    // Until then her eyes ignore the finger.
    void lookAliveAfter(float seconds);
    void startEyeRotation(Vec2 finger);
    void stopEyeRotation();

    void tintLashes(Color color);

private:
    void takeAlternativeLook();
    void takeAmberEyes();
    bool eyesFollow() const { return isLit(*girlPart[leftEyeball]); }

    std::array<Sprite*, partCount> girlPart{};
    Sprite* hairBack = nullptr;
    Vec2 eyeRestLeft, eyeRestRight;
};
