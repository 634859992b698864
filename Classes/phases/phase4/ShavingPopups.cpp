/*
 * Shows his face close up and lets the player shave it with a tool that follows the finger. The
 * wild hair and the chosen style lie over each other, and each move in contact takes some opacity
 * from the first and gives it to the second. The base class runs touches, strokes and the finish,
 * while the beard and the moustache popup supply the values, the test for contact and the sounds.
 * Lifting the finger and the last stroke both end in putToolDown. A free function lends the same
 * pictures to the haircut's mirror.
 */
#include "phases/phase4/ShavingPopups.h"

#include "phases/phase4/Clippings.h"
#include "shell/HintAnimation.h"
#include "story/Grooming.h"
#include "story/popups/MakeHairStyle_Popup.h"

constexpr Vec2 toolRest{649, 234};
// Wild hair this faint counts as shaved; finish() then takes away what is left of it.
constexpr int shavedOpacity = 10;

static std::string hisPicture(std::string_view part) {
    return format("{}_{}.png", isSecondArtSet() ? "P14" : "P4", part);
}

namespace {

// His beard or moustache as these popups draw it: its pictures, and where each lies, wild (style 0) or styled.
struct Growth {
    const char* name;  // as in "P4_DefaultBeard.png"
    const char* look;  // what he wears of it in the level
    Vec2 wild, styled;

    // Style 0 gives "DefaultBeard", and style 2 gives "ActualBeard2", each behind the prefix of
    // the art set in use.
    std::string picture(int style) const {
        return hisPicture(style ? format("Actual{}{}", name, style) : format("Default{}", name));
    }
    Vec2 place(int style) const { return style ? styled : wild; }
};

// Any name other than "Beard" yields the moustache, so a misspelt name goes unnoticed here.
Growth growth(std::string_view name) {
    if (name == "Beard") return {"Beard", "beard_0", {isSecondArtSet() ? 376.f : 375.f, 371}, {375, 366}};
    return {"Mustache", "mustache_0", {392, 431}, {387, 429}};
}

}  // namespace

void ShavingPopup::init() {
    createBackground(this, "Common_popupSmall.png");
    addCloseButton(screenCentre + Vec2{310, 320});
    createSprite(this, hisPicture("Char"), {364, 461});
    hairInMirror = createSprite(this, hisPicture("MirrorHair0"), {388, 658});
    // What is created later is drawn on top, so the other growth is made either before his own
    // hair or after it.
    if (!shave.isOtherAbove) showOtherGrowth(0);
    const Growth own = growth(shave.name);
    // The choice counts from 0 and the styled pictures from 1: choice 1 shows style 2.
    styledHair = createSprite(this, own.picture(shave.choice + 1), own.styled);
    styledHair->setOpacity(0);
    wildHair = createSprite(this, own.picture(0), own.wild);
    if (shave.isOtherAbove) showOtherGrowth(0);

    tool = createSprite(this, shave.tool, toolRest);
    tool->setRotation(30);
    tool->setAnchor({0.9f, 0.15f});
    // The tuft is a child of the tool and so travels with it.
    extraHair = addTuft(tool, shave.tuftPlace, 1);
    extraHair->setRotation(-60);
    extraHair->setScaleX(shave.tuftWidth);

    hint = add(create<HintAnimation>(), 5);
    hint->OneWayHintAnimation(0.2f, shave.hintFrom, shave.hintTo, 2);
}

// Brings the mirror and the other growth up to date before the popup opens. Without an owner phase
// or its grooming, or for a style of 0, the pictures from init() stay.
void ShavingPopup::ViewZoomOutAtPoint(Vec2 point) {
    const StoryPhase* owner = findOwnerPhase(*this);
    if (const Grooming* barber = owner ? owner->grooming() : nullptr) {
        if (const int style = barber->styleWorn("hair_0"))
            hairInMirror->setPicture(hisPicture(format("MirrorHair{}", style)));
        if (const int style = barber->styleWorn(growth(shave.other).look)) showOtherGrowth(style);
    }
    MiniGamePopup::ViewZoomOutAtPoint(point);
}

// The pictures of the other popup, where they lie there. The first call makes the sprite, wild.
void ShavingPopup::showOtherGrowth(int style) {
    const Growth other = growth(shave.other);
    const std::string picture = other.picture(style);
    const Vec2 place = other.place(style);
    if (!otherGrowth) otherGrowth = createSprite(this, picture, place);
    otherGrowth->setPicture(picture);
    otherGrowth->setPosition(place);
}

// Both mirrors show the same drawing of him: his head at (388, 518) and 1.85 times its size in these popups, at
// (387, 474) and 1.7 times in the haircut's.
void showBeardAndMustacheIn(MakeHairStyle_Popup& haircut, int beardStyle, int mustacheStyle) {
    // Scales the distance from his head as well as the picture. A styled moustache at (387, 429)
    // lies (-1, -89) from the head here, which becomes about (-0.9, -81.8) there, so it lands near
    // (386.1, 392.2).
    constexpr float scale = 1.7f / 1.85f;
    const auto wear = [&](const Growth& worn, int style) {
        haircut.wearOnFace(worn.picture(style), Vec2{387, 474} + (worn.place(style) - Vec2{388, 518}) * scale, scale);
    };
    wear(growth("Beard"), beardStyle);
    wear(growth("Mustache"), mustacheStyle);
}

void ShavingPopup::onTouchesBegan(const Touch& touch) {
    if (pressCloseButton(touch.at)) return Touch_Disable(folding);
    // Once finish() has made the wild hair vanish, the tool can no longer be picked up. A further
    // touch while the tool is held changes nothing either.
    if (isGone(*wildHair) || isToolHeld || !tool->contains(touch.at)) return;

    isToolHeld = true;
    // The tool may still be gliding back to its rest, and that motion would pull it from the
    // finger.
    tool->stopAllActions();
    hint->HideHint();
    onPickUp();
}

void ShavingPopup::onTouchesMoved(const Touch& touch) {
    if (!isToolHeld) return;

    // The tool moves first, because isInContact() measures from its new place.
    tool->setPosition(touch.at);
    if (isInContact()) stroke();
}

void ShavingPopup::onTouchesEnded(const Touch& touch) {
    trace("{}", tracedPoint(touch.at, Digits::whole));
    if (isToolHeld) putToolDown();
}

// Runs once for each move in contact. From full opacity the beard loses 2 a move and stands at 9
// after 123 moves, so the 124th finishes it; the moustache loses 5, stands at 10 after 49, and the
// 50th finishes it.
void ShavingPopup::stroke() {
    onStroke();
    showTuft();
    if (wildHair->opacity() <= shavedOpacity) return finish();

    // The style is still unseen only before the first stroke, so the warning and onFirstStroke()
    // come once. This test must stand before the opacities change.
    if (isGone(*styledHair)) {
        run(sequence(wait(shave.warningDelay), SoundAction("be careful.mp3", 2)));
        onFirstStroke();
    }
    wildHair->setOpacity(wildHair->opacity() - shave.opacityPerMove);
    styledHair->setOpacity(styledHair->opacity() + shave.opacityPerMove);
}

// At most one a second.
void ShavingPopup::showTuft() {
    if (isPending("tuft")) return;

    // The empty timer serves only as a mark that isPending() can find. The tuft's sequence lasts
    // at most 0.85 seconds, so it is over before the next may start.
    after(1, "tuft", [] {});
    extraHair->run(
        sequence(wait(0.2f), fadeIn(0), wait(shave.tuftStays), scaleTo(0.15f, 1.05f), fadeOut(0), scaleTo(0, 1)));
}

void ShavingPopup::finish() {
    // The flag is a reference to the one the popup was built with, so it outlives the popup and
    // can be written although shave is const.
    shave.isDone = true;
    // Both opacities are set outright, since the strokes stop short of 0 and 255.
    wildHair->setOpacity(0);
    styledHair->setOpacity(255);
    // This clears isToolHeld, so lifting the finger afterwards does not put the tool down a second
    // time.
    putToolDown();
    add(create<ParticleSetup>(), 5)->toolBurst(screenCentre, 0, 1);
    after(1, &MiniGamePopup::ViewZoomInAtPoint);
}

void ShavingPopup::putToolDown() {
    isToolHeld = false;
    onPutDown();
    // Input rests for the same half second that the tool takes to get home.
    holdInputFor(0.5f, settling);
    tool->run(moveTo(0.5f, toolRest));
}

MakeBeard_Popup::MakeBeard_Popup()
    : ShavingPopup({.name = "Beard",
                    .other = "Mustache",
                    .isOtherAbove = true,
                    .choice = WhichBeard,
                    .isDone = isBeardDone,
                    .tool = "P4_BeardTreamer.png",
                    .tuftPlace = {25, 95},
                    .tuftWidth = 1,
                    .tuftStays = 0.3f,
                    .hintFrom = {615, 270},
                    .hintTo = {393, 298},
                    .opacityPerMove = 2,
                    .warningDelay = 0.5f}) {}

MakeMustache_Popup::MakeMustache_Popup()
    : ShavingPopup({.name = "Mustache",
                    .other = "Beard",
                    .isOtherAbove = false,
                    .choice = WhichMustache,
                    .isDone = isMustacheDone,
                    .tool = "P4_Razor.png",
                    .tuftPlace = {10, 30},
                    .tuftWidth = 0.8f,
                    .tuftStays = 0.5f,
                    .hintFrom = {562.66f, 290.36f},
                    .hintTo = {378.01f, 398.19f},
                    .opacityPerMove = 5,
                    .warningDelay = 0.9f}) {}

// The razor's head, taken as if the razor were not tilted, against the moustache's lower edge.
bool MakeMustache_Popup::isInContact() const {
    // Half the picture's size off its middle gives the lower left corner, where the strip of 200
    // by 10 begins.
    const Vec2 corner = wildHair->position() - middleOf(wildHair);
    const Rect head{tool->x() - tool->width(), tool->y() + tool->height() - 30, 30, 30};
    return head.intersects({corner.x, corner.y, 200, 10});
}

// The razor is heard in snippets that end by themselves, whatever the finger does.
void MakeMustache_Popup::onStroke() {
    // The tag lets a new snippet start only when the last one has ended, however many moves come
    // in between.
    if (!runsAction(razorSoundTag)) run(SoundAction("Razor shaving.mp3", 0.29f), razorSoundTag);
}

void MakeMustache_Popup::playHairPar() {
    Particles* hairParticle = addClippings(this, {394, 473}, 20, {.removeOnFinish = true});
    hairParticle->setScale(0.5f);
    if (isSecondArtSet()) hairParticle->setPicture("P1HairCut1.png");
}
