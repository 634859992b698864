/*
 * Takes hair, beard and moustache through the same steps, each described by one Styling record.
 * The tool's work ends in offerStyles(), which opens the choice; takeResultOf() then reads the
 * flags the popups leave and opens the close-up or schedules the change on him. wear() swaps the
 * slots, zooms out and finishes the task. Hair has a stage of its own in between, where the
 * scissors cross his head and showCutStage() shows the half-cut looks before FinalHair(). What he
 * wears is not stored: styleWorn() reads it back from the skeleton.
 */
#include "phases/phase4/Phase4.h"
#include "phases/phase4/ShavingPopups.h"
#include "story/Looks.h"
#include "story/popups/ChoosePopups.h"
#include "story/popups/MakeHairStyle_Popup.h"

#include <algorithm>

// isSelected and isDone are references, so clearing them through this const record changes the
// shared flags themselves.
const Phase4::Styling Phase4::hair{.task = scissors,
                                   .point = {430, 659},
                                   .choose = makePopup<ChooseHairStyle_Popup>,
                                   .make = makePopup<MakeHairStyle_Popup>,
                                   .isSelected = isHairselected,
                                   .isDone = isHairStyleDone,
                                   .choice = WhichHairStyle,
                                   .slots = "hair_0",
                                   .burst = {421, 650}};

const Phase4::Styling Phase4::beard{.task = trimmer,
                                    .point = {425, 255},
                                    .choose = makePopup<ChooseBeard_Popup>,
                                    .make = makePopup<MakeBeard_Popup>,
                                    .isSelected = isBeardselected,
                                    .isDone = isBeardDone,
                                    .choice = WhichBeard,
                                    .slots = "beard_0",
                                    .burst = {428, 260}};

const Phase4::Styling Phase4::mustache{.task = razor,
                                       .point = {428, 339},
                                       .choose = makePopup<ChooseMustache_Popup>,
                                       .make = makePopup<MakeMustache_Popup>,
                                       .isSelected = isMustacheselected,
                                       .isDone = isMustacheDone,
                                       .choice = WhichMustache,
                                       .slots = "mustache_0",
                                       .burst = {422, 309}};

// Gives the number of the first style from 1 to 4 whose slot exists and is not fully transparent,
// or 0 for none. The unkempt "beard_0" carries no number, so it counts as 0.
int Phase4::styleWorn(std::string_view look) const {
    for (int style = 1; style <= 4; ++style) {
        const auto* slot = groom->findSlot(hairSlot(format("{}{}", look, style)));
        if (slot && slot->color.a > 0) return style;
    }
    return 0;
}

// His head on the closing page is bare: what he wears lies over it, each piece drawn on the page's own frame.
void Phase4::dressClosingPage(Sprite& page) {
    // The frame's left top corner is at 56 across and 220 down from 950, and it measures 330 by
    // 400. That puts the centre at (56 + 165, 950 - 420) = (221, 530).
    constexpr Vec2 pieceCentre{56 + 330 / 2, 950 - (220 + 400 / 2)};
    const int level = isSecondArtSet() ? 14 : 4;
    // Style 0 draws nothing. Beard 3 in the first art set loads story_phase_4_end_beard3.png.
    for (const auto& [look, piece] : {std::pair{"beard_0", "beard"}, {"mustache_0", "moustache"}, {"hair_0", "hair"}})
        if (const int style = styleWorn(look))
            createSprite(&page, format("story_phase_{}_end_{}{}.png", level, piece, style), pieceCentre);
}

void Phase4::forgetStylingResults() {
    for (const Styling* styling : {&hair, &beard, &mustache}) styling->isSelected = styling->isDone = false;
}

// Callers give a workTime a little above popupAfter, 1 against 0.8 s for hair and 1.1 against 1 s
// for the others, so the work has not run out when the popup is due.
void Phase4::offerStyles(const Styling& styling, float popupAfter, float workTime) {
    openAfter(popupAfter, {styling.choose, styling.point});
    setToWork(workTime);
}

// Change() calls this for all three records, so the last branch must compare the popup with this
// record's own two, or one closed popup would zoom out three times.
void Phase4::takeResultOf(const Styling& styling) {
    constexpr float gone = MiniGamePopup::growTime;
    // std::exchange reads the flag and clears it in one go, so a later Change() does not act on
    // the same result again.
    if (std::exchange(styling.isSelected, false)) {
        openAfter(gone, {styling.make, styling.point});
    } else if (std::exchange(styling.isDone, false)) {
        // WhichBeard and WhichMustache count from 0 and the slots from 1, hence the + 1. The style
        // is captured now, so a later change of the choice does not alter what he gets.
        if (styling.task == scissors) after(0.2f, &Phase4::HairProcessStart);
        else if (styling.task == trimmer) after(gone, [this, style = WhichBeard + 1] { ChangeBeard(style); });
        else after(gone, [this, style = WhichMustache + 1] { ChangeMustache(style); });
    } else if (ToolNo.popup == styling.choose || ToolNo.popup == styling.make) {
        ZoomOut();  // its popup was closed half-way
    }
}

void Phase4::wear(const Styling& styling, int style) {
    // The common part matches every style of the family, including the one about to appear, so
    // hiding has to come first. With "beard_0" and style 2 the name shown is built from
    // "beard_02".
    groom->HideSlotSubStr(styling.slots);
    groom->ShowSlot(hairSlot(format("{}{}", styling.slots, style)));
    ZoomOut();
    bursts->toolBurst(styling.burst, 2, 0.5f);
    finishTask(styling.task);
}

// Hair: after its popups the scissors cross his head by themselves.

void Phase4::snipHair() {
    carrier.twin(scissors)->run(moveTo(0.2f, {563, 556}));
    ScissorAnimation(2);
    offerStyles(hair, 0.8f, 1);
}

void Phase4::ScissorAnimation(int count) { carrier.twin(scissors)->run(repeat(count, snip(hairCutParticle))); }

void Phase4::HairProcessStart() {
    holdInputFor(0.4f, cutting);  // the shrinking popup would open the gate, but the back key may have taken it away
    carrier.icon(scissors)->setOpacity(0);
    // Three cuts and the way home take 4 x 0.6 = 2.4 s, so the icon comes back just as the twin
    // arrives. The snips run beside the moves and add no time.
    carrier.returnIcon(scissors, 2.4f);

    const auto cutAt = [this](Vec2 place, Callback result) {
        return sequence(
            moveTo(0.6f, place), [this] { ScissorAnimation(1); }, std::move(result));
    };
    carrier.twin(scissors)->setPosition(carrier.home(scissors));
    carrier.twin(scissors)->run(sequence(cutAt({402, 501}, [this] { Hair1(); }), cutAt({530, 570}, [this] { Hair2(); }),
                                         cutAt({668, 489}, [this, style = WhichHairStyle + 1] { FinalHair(style); }),
                                         moveTo(0.6f, carrier.home(scissors)), place(offScreen)));
}

// The second art set's first stage stays on under its second, which covers it.
void Phase4::showCutStage(int stage) {
    if (stage == 1) {
        for (const char* family : {"procces/", "hair_0", "hair_df", "massy_hair"}) groom->HideSlotSubStr(family);
    } else {
        // These exact names lack the "-2" ending, so they leave the second art set's "procces/1-2"
        // showing.
        for (int earlier = 1; earlier <= 3; ++earlier) groom->HideSlot(format("procces/{}", earlier));
    }
    groom->ShowSlot(format("procces/{}{}", stage, isSecondArtSet() ? "-2" : ""));
}

void Phase4::FinalHair(int style) {
    // wear() hides only "hair_0" slots, so the stages of the cut have to be taken away here, in
    // either art set.
    groom->HideSlotSubStr("procces/");
    wear(hair, style);
}

// The trimmer runs along his jaw and back.
void Phase4::TrimmerProcess() {
    std::array<Vec2, 8> jaw{
        {{293, 377}, {311, 308}, {361, 256}, {381, 246}, {427, 238}, {488, 265}, {529, 302}, {542, 375}}};
    std::vector<Action> steps;
    // Each sweep takes 0.05 + 8 x 0.05 = 0.45 s and the second runs through the reversed points,
    // so both are over at 0.9 s, before the choice opens at 1 s.
    for (int sweep = 0; sweep < 2; ++sweep) {
        steps.push_back(wait(0.05f));
        // The twin is placed by its grip, and its working end lies up and to the left of that. The
        // shift down and right keeps that end near the jaw.
        for (const Vec2& point : jaw) steps.push_back(moveTo(0.05f, point + Vec2{150, -150}));
        std::ranges::reverse(jaw);
    }
    carrier.twin(trimmer)->run(sequence(steps));
    extraHair->setOpacity(255);
    offerStyles(beard, 1, 1.1f);
}

void Phase4::RazorProcess() {
    // Kept in toolSoundId because the loop does not end by itself: toolDropped() and his next idle
    // step stop it through this id.
    toolSoundId = loopEffect("Razor shaving.mp3");
    carrier.twin(razor)->setRotation(-40);
    carrier.twin(razor)->setPosition({533, 357});
    carrier.twin(razor)->run(sequence(moveTo(0.3f, {663, 357}), moveTo(0.3f, {503, 357}), moveTo(0.3f, {663, 357})));
    offerStyles(mustache, 1, 1.1f);
}
