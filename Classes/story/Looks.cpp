/*
 * Dresses the couple's rigs by showing, hiding, tinting and retexturing named slots, with the
 * current art set deciding between variants. The functions keep no state of their own, so they act
 * on whatever the rig shows when they are called.
 */
#include "story/Looks.h"

#include "story/StoryPhase.h"

std::string hairSlot(std::string_view name) { return format("{} {}", isSecondArtSet() ? "11 to 20" : "1 to 10", name); }

void tintHisBrows(SkeletonAnimation* man, Color color) {
    for (const char* brow : {"R eyebrow", "L eyebrow", "R eyebrow_sad", "l eyebrow_sad"})
        man->SetSlotColor(format("1 to 10 {}", brow), isSecondArtSet() ? Color{200, 200, 200} : color);
}

void wearSecondHair(SkeletonAnimation* man) {
    // The slots keep their "1 to 10" names, while `hairSlot` gives "11 to 20" ones in the second
    // art set, so it does not name the slots painted here.
    for (const char* hair : {"hair_df", "massy_hair", "hair_01", "hair_02", "hair_03", "hair_04"})
        man->setTexture(format("11 to 20 {}.png", hair), format("1 to 10 {}", hair));
    for (int stage = 1; stage <= 3; ++stage) man->setTexture(format("{}.png", stage), format("procces/{}", stage));
}

void tousle(SkeletonAnimation* man) {
    for (const std::string& outfitSlot : numbered("%d", 1, 8)) man->HideSlot(outfitSlot);
    for (const char* family : {"procces/", "shoe/", "beard_0", "mustache_0", "hair_0", "massy_hair"})
        man->HideSlotSubStr(family);
    man->HideSlot("layer");
    man->HideSlot("pent-2");
    // Must come last, because the loop above also hides the slots named after "massy_hair".
    man->ShowSlot(hairSlot("massy_hair"));
}

void dressHerHair(SkeletonAnimation* girl) {
    girl->ShowSlot("Hair_3", !isSecondArtSet());
    girl->ShowSlot("Hair_4", isSecondArtSet());
}

void seatHer(SkeletonAnimation* girl) {
    for (const char* slot : {"L_Leg", "R_Leg", "L_shoes", "R_Shoes"}) girl->HideSlot(slot);
    girl->HideSlotSubStr("ring-box-");
    dressHerHair(girl);
}
