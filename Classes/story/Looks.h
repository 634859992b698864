#pragma once

#include "shell/Kit.h"
#include "shell/SkeletonAnimation.h"

// How the couple's story rigs are made up for the art set that is being played.

// The name of one of his hair, beard or moustache slots: "hair_df" gives "1 to 10 hair_df" or "11 to 20 hair_df".
std::string hairSlot(std::string_view name);

// The colour is for the first art set; in the second they are always dark grey.
void tintHisBrows(SkeletonAnimation* man, Color color);
// Puts the second art set's hair on the first set's slots.
void wearSecondHair(SkeletonAnimation* man);
// Takes off all that can be chosen for him, and ruffles his hair.
void tousle(SkeletonAnimation* man);

// The art set's fringe or plaits.
void dressHerHair(SkeletonAnimation* girl);
// For a car or a table: without her legs and her ring boxes, and with the art set's hair.
void seatHer(SkeletonAnimation* girl);
