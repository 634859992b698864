/*
 * Dragging a tool over a small target on his head changes the hair picture in steps. A touch on
 * the tool picks it up, each move that brings its box over the target counts as a stroke, and
 * every twentieth stroke moves to the next stage, until the chosen style appears and the popup
 * closes. The current phase picks comb or scissors, while the art set picks the pictures.
 * `isToolHeld` links the touch handlers, so moves and lifts do nothing unless the tool was picked
 * up first.
 */
#include "story/popups/MakeHairStyle_Popup.h"

#include "shell/HintAnimation.h"
#include "story/Grooming.h"
#include "story/StoryPhase.h"

namespace {

struct HairTool {
    const char* picture;
    float scale;
    Vec2 anchor;
    float aboveFinger;
};
constexpr HairTool comb{"P1_Combuse.png", 1.5f, {0.5f, 0.5f}, 40}, scissors{"P4_MoveTool1.png", 0.8f, {0.7f, 0}, 0};
constexpr std::array snipFrames{"P4_MoveTool1_0.png", "P4_MoveTool1.png"};

constexpr Vec2 toolRest{546, 286};
constexpr Rect hairTarget = Rect::centredOn({387, 599}, {60, 40});
constexpr int strokesPerStage = 20, lastStage = 3;
constexpr int CombSoundTag = 1;

bool isAtBarbers() { return currentPhase() == 4; }
const HairTool& toolInUse() { return isAtBarbers() ? scissors : comb; }
std::string hisPicture(std::string_view part) { return format("{}_{}.png", isSecondArtSet() ? "P11" : "P1", part); }

}  // namespace

// The action keeps the bare pointer, so the particles must outlive it.
Action snip(Particles* clippings) {
    return sequence([clippings] { clippings->resume(); }, frames(0.1f, snipFrames),
                    SoundAction("Scissor cut.mp3", 0.63f), [clippings] { clippings->stop(); });
}

void MakeHairStyle_Popup::init() {
    createBackground(this, "Common_popup.png");
    addCloseButton(screenCentre + Vec2{310, 420});
    character = createSprite(this, hisPicture("Character"), {365, 424});
    hair = createSprite(this, hisPicture("Hair1_0"), {389, isSecondArtSet() ? 570 : 569});

    tool = createSprite(this, toolInUse().picture, toolRest);
    tool->setScale(toolInUse().scale);
    tool->setAnchor(toolInUse().anchor);

    hairCutParticle = AddParticle(this, "P1HairCut.plist", hairTarget.centre(), 20, {.stopped = true});
    if (isSecondArtSet()) hairCutParticle->setPicture("P1HairCut1.png");

    hint = add(create<HintAnimation>(), 2);
    showHint();
}

void MakeHairStyle_Popup::ViewZoomOutAtPoint(Vec2 point) {
    MiniGamePopup::ViewZoomOutAtPoint(point);
    const StoryPhase* owner = findOwnerPhase(*this);
    if (const Grooming* barber = owner ? owner->grooming() : nullptr) barber->showFaceIn(*this);
}

void MakeHairStyle_Popup::wearOnFace(std::string_view picture, Vec2 place, float scale) {
    // Children are placed from the character's lower left corner, while `place` is in popup
    // coordinates. With a centred anchor and a picture of 300 by 400 at {365, 424}, the corner is
    // {215, 224}, so {365, 424} becomes {150, 200}.
    const Vec2 corner = character->position() - character->size() * character->anchor();
    createSprite(character, picture, place - corner)->setScale(scale);
}

void MakeHairStyle_Popup::showHint() { hint->OneWayHintAnimation(0, {523, 263}, {359, 603}, 1); }

void MakeHairStyle_Popup::onTouchesBegan(const Touch& touch) {
    if (pressCloseButton(touch.at)) return Touch_Disable(folding);
    if (hairStage > lastStage || !tool->contains(touch.at)) return;

    Tap_Sound();
    // A hint still waiting from the last release would otherwise appear while the tool is in use.
    cancel(&MakeHairStyle_Popup::showHint);
    hint->HideHint();
    isToolHeld = true;
}

void MakeHairStyle_Popup::onTouchesMoved(const Touch& touch) {
    if (!isToolHeld) return;

    // The comb rides 40 above the finger, or 80 on a small screen, so the finger doesn't cover it.
    tool->setPosition(touch.at + Vec2{0, toolInUse().aboveFinger + (isSmallScreen() ? 40 : 0)});
    if (tool->box().intersects(hairTarget)) stroke();
}

void MakeHairStyle_Popup::onTouchesEnded(const Touch&) {
    if (!isToolHeld) return;

    putToolDown();
    after(0.6f, &MakeHairStyle_Popup::showHint);
}

// Every move over the hair counts, however short.
void MakeHairStyle_Popup::stroke() {
    if (!isAtBarbers() && !runsAction(CombSoundTag)) run(SoundAction("comb.mp3", 0.7f), CombSoundTag);
    // `nextStage` sets the count back to zero, so the clippings and the snip start once per stage.
    if (strokeCount == 0) {
        HairParStart();
        if (isAtBarbers()) ScissorAnimation(1);
    }
    if (++strokeCount == strokesPerStage) nextStage();
}

void MakeHairStyle_Popup::nextStage() {
    strokeCount = 0;
    HairparStop();
    // Stages 2 and 3 show their own untidy picture; on reaching 4 the style itself is shown, and
    // `onTouchesBegan` no longer lets the tool be picked up.
    if (++hairStage > lastStage) finish();
    else hair->setPicture(hisPicture(format("Hair{}_0", hairStage)));
}

void MakeHairStyle_Popup::finish() {
    isHairStyleDone = isCombDone = true;
    // `WhichHairStyle` counts from 0, so style 0 shows `Hair5_1`.
    hair->setPicture(hisPicture(format("Hair5_{}", WhichHairStyle + 1)));
    putToolDown();
    celebrateAndClose(1);
}

void MakeHairStyle_Popup::putToolDown() {
    isToolHeld = false;
    // Input is held for as long as the tool glides home.
    holdInputFor(0.5f, settling);
    tool->run(moveTo(0.5f, toolRest));
}
