#include "phases/makeover/EyeShadow_Popup.h"
#include "phases/makeover/LipStick_Popup.h"
#include "phases/makeover/MakeUpPhase.h"
#include "story/popups/Spray_Popup.h"

namespace {

// What each tool's arrows point at: her hair, lips, cheeks and eyes.
const std::array<std::vector<Vec2>, 4> spots{{
    {{275, 780}, {511, 820}},
    {{414, 437}},
    {{318, 470}, {524, 478}},
    {{330, 625}, {524, 623}},
}};

// Where the bottle stands to spray each side.
constexpr std::array<Vec2, 2> sprayStands{{{333, 541}, {607, 593}}};

Action brushing() { return repeat(2, sequence(rotateBy(0.2f, 10), rotateBy(0.2f, -10))); }

Action sinking(Vec2 afterFirstPuff, Vec2 afterSecond) {
    return sequence(wait(0.3f), scaleTo(0.2f, afterFirstPuff), wait(0.2f), scaleTo(0.2f, afterSecond));
}

}  // namespace

void MakeUpPhase::createCarriedTools() {
    const auto addCarried = [&](Tool tool, std::string_view picture) {
        carrier.setTwin(tool, createSprite(this, picture, offScreen, makeUp.carriedZ));
    };
    addCarried(spray, "P5_MoveTool3.png");
    addCarried(lipstick, makeUp.carriedLipstick);
    addCarried(blush, "P5_MainPanelTool_3.png");
    addCarried(eyeShadow, "P5_MainMoveTool_4.png");
    gripTools();

    sprayLiquid = createSprite(carrier.icon(spray), "P5_PanelLiquide.png", middleOf(carrier.icon(spray)), -1);
    sprayLiquid->setOpacity(0);
    sprayDragLiquid =
        createSprite(carrier.twin(spray), "P5_PanelLiquideMove.png", {carrier.twin(spray)->width() / 2, 0}, -1);
    sprayDragLiquid->setAnchor({0.5f, 0});
    sprayDragLiquid->setScale(0);  // the bottle starts empty

    hairShine = {AddParticle(this, "hairShineParticle.plist", Vec2{275, 780} + makeUp.seat, 14, {.stopped = true}),
                 AddParticle(this, "hairShineParticle.plist", Vec2{501, 820} + makeUp.seat, 14, {.stopped = true})};
    hairShine[1]->setScaleX(1.5f);
}

// Where each twin is held, as a share of its size. Input is held by the scene's own lock, and a twin that is put down
// goes on with its work on the way home.
void MakeUpPhase::gripTools() {
    carrier.setManner({.grips = {{{.anchor = {0.5f, 0}},
                                  {.anchor = {0, 0}},
                                  {.anchor = {0, 0}},
                                  {.anchor = {0.5f, 0}},
                                  {.anchor = {0.35f, 0.9f}}}},
                       .hold = ToolCarrier::Hold::phaseLock,
                       .icon = ToolCarrier::Icon::hides,
                       .keepsTwinMoving = true,
                       .hidesHomeButton = makeUp.hidesHomeButton});
}

bool MakeUpPhase::touchTools(Vec2 finger) {
    for (int tool = 0; tool < toolCount; ++tool) {
        if (!carrier.icon(tool) || !checkSpriteInterection(carrier.icon(tool), finger)) continue;

        if (tool == spray && isGone(*sprayLiquid)) openSprayPopup();
        else touchTool(Tool(tool), finger);
        return true;
    }
    return false;
}

void MakeUpPhase::toolPicked(int picked) {
    const Tool tool = Tool(picked);
    setIndication(tool);
    if (tool == spray) playSound("spray it on the hair.mp3");
    else announce(tool);
}

void MakeUpPhase::setIndication(Tool tool) {
    hints.clear();
    if (tool == hairDryer) return;

    for (int spot = 0; spot < int(spots[tool].size()); ++spot)
        if (tool != spray || !hairSprayed[spot])
            pointAt(spot, spots[tool][spot] + makeUp.seat + Vec2{0, makeUp.arrowLift[tool]});
}

void MakeUpPhase::toolMoved(int tool, const Touch&) {
    for (int spot : {0, 1}) {
        const Sprite* arrow = hints.arrows[spot];
        if (!arrow->overlaps(carrier.twin(tool))) continue;

        switch (Tool(tool)) {
            case spray: return sprayHair(spot);
            case lipstick: return applyLipstick(arrow->position());
            case blush: return applyBlush(arrow->position());
            case eyeShadow: return applyEyeShadow(arrow->position());
            case hairDryer: return;
        }
    }
}

// A popup that the work opened holds touches by itself from here on.
void MakeUpPhase::putDownUnderPopup() {
    setIsTouch(popupHold);
    putToolDown();
}

void MakeUpPhase::startWork(Vec2 target, Action work, Action end) {
    hints.clear();
    carrier.letWork();
    carrier.holdForWork(5);  // until the work's own end puts it down, which sets a shorter one
    carrier.twin(*carrier.out())->run(sequence(jumpTo(0.3f, target, 25), std::move(work), wait(0.4f), std::move(end)));
}

// Unlike other phases' popups, these lock the back key only if the scene asks for that.
void MakeUpPhase::showPopup(MiniGamePopup* popup, Vec2 from) {
    HoldTouchOff(1.5f, popupHold);
    dim(true);
    add(popup, values.z.popup)->setTag(PopupTag);
    popup->ViewZoomOutAtPoint(from);
    popupOpened();
}

void MakeUpPhase::openSprayPopup() {
    playSound("lets make the hair spray.mp3");
    showPopup(create<Spray_Popup>(), makeUp.sprayPopupFrom);
}

// The colour shows in the bottle and its mist, never on her hair.
void MakeUpPhase::sprayChange(Color color) {
    if (!std::exchange(isSparyDone, false)) return;

    hairSprayed = {};
    sprayColor = color;
    sprayLiquid->setColor(color);
    sprayLiquid->setOpacity(255);
    sprayDragLiquid->setColor(color);
    sprayDragLiquid->setScale(1);
}

void MakeUpPhase::sprayHair(int spot) {
    hairSprayed[spot] = true;
    const Action presses = repeat(2, frames(0.2f, {"P5_MoveTool3_1.png", "P5_MoveTool3.png"}));
    const Action puffs = repeat(2, sequence(&MakeUpPhase::setSprayParticle, wait(0.2f)));
    startWork(sprayStands[spot] + makeUp.seat + Vec2{0, makeUp.sprayLift},
              sequence(together(presses, puffs), [this, spot] { setSprayDoneParticle(spot); }),
              &MakeUpPhase::putToolDown);

    // A bottle lasts for both sides.
    sprayDragLiquid->run(isHairSprayed() ? sinking({0.7f, 0.5f}, {0.5f, 0}) : sinking({1, 0.9f}, {0.9f, 0.7f}));
    if (isHairSprayed()) sprayLiquid->setOpacity(0);
    sprayStarted();
}

// Only her two sides sparkle.
void MakeUpPhase::setSprayDoneParticle(int spot) {
    if (spot == 0 || spot == 1) hairShine[spot]->restart();
}

void MakeUpPhase::setSprayParticle() {
    playSFX("spray.mp3");
    const Vec2 nozzle{10, carrier.twin(spray)->height() - makeUp.nozzleDepth};
    Particles* mist = AddParticle(carrier.twin(spray), "SprayBottle.plist", nozzle, 0, {.removeOnFinish = true});
    mist->setColors(sprayColor, sprayColor);
    // Held above her head, the can sprays down and to the left, onto the hair beside it rather than into the mirror.
    mist->emission.angle = {225, 265};
    mist->emission.speed = {150, 400};
    mist->emission.duration = 0.2f;
    mist->emission.startSize = 5;
    mist->emission.endSize = 10;
}

void MakeUpPhase::applyLipstick(Vec2 arrow) {
    const float drift = makeUp.lipstickDrift;
    const Action wiggle = sequence(moveBy(0.1f, {-10, drift}), moveBy(0.2f, {20, drift}), moveBy(0.1f, {-10, drift}));
    startWork(arrow - carrier.twin(lipstick)->size(),
              sequence(repeat(2, wiggle),
                       [this] {
                           auto* popup = create<LipStick_Popup>();
                           popup->onFinished = [this](const std::string& snapshot) { lipstickChange(snapshot); };
                           showPopup(popup, {409, 437});
                       }),
              &MakeUpPhase::putDownUnderPopup);
}

void MakeUpPhase::applyBlush(Vec2 arrow) {
    startWork(arrow - carrier.twin(blush)->size(), sequence(brushing(), &MakeUpPhase::openBlushPanel), blushReturn());
    blushUse->run(sequence(wait(0.3f), fadeIn(0.8f)));
    blushStarted();
}

void MakeUpPhase::applyEyeShadow(Vec2 arrow) {
    startWork(arrow - Vec2{0, carrier.twin(eyeShadow)->height()},
              sequence(brushing(),
                       [this] {
                           auto* popup = create<EyeShadow_Popup>();
                           popup->onFinished = [this](const std::string& snapshot, Color mascara) {
                               eyeShadowChange(snapshot, mascara);
                           };
                           showPopup(popup, {413, 606});
                       }),
              &MakeUpPhase::putDownUnderPopup);
}
