/*
 * Turns a garment number into the skeleton slots that show it. Each category pairs its worn number
 * with slot name patterns and, in some cases, plain slots shown at number 0. createFigure() builds
 * a skeleton, styles the hair and dresses it through MainTain(). change() swaps one category and
 * doesn't write worn, which is left to the caller. Both wardrobes are static objects, so the
 * screens that use them share what is worn.
 */
#include "dressup/Wardrobe.h"

#include "shell/Factories.h"

static void styleHisHair(SkeletonAnimation* boy, Wardrobe::Hair hair) {
    const bool isDark = hair == Wardrobe::Hair::variant;
    for (const char* slot : {"Hair_2", "Beard_2", "Mu6_1"}) boy->ShowSlot(slot, !isDark);
    for (const char* slot : {"Hair_1", "Beard_1", "Mu6_2"}) boy->ShowSlot(slot, isDark);
    if (!isDark) return;

    // The usual hair needs no reset of this tint, because createFigure() styles a skeleton it has
    // just made.
    for (const char* brow : {"1 to 10 L eyebrow", "11 to 20 R eyebrow"}) boy->SetSlotColor(brow, Color::black);
}

static void styleHerHair(SkeletonAnimation* girl, Wardrobe::Hair hair) {
    const bool isPlaited = hair == Wardrobe::Hair::variant;
    for (const char* slot : {"Hair_3", "HairBack_1"}) girl->ShowSlot(slot, !isPlaited);
    girl->ShowSlot("Hair_4", isPlaited);
}

const Wardrobe& hisWardrobe() {
    static const Wardrobe wardrobe{
        .rig = "Man_Dress_Up",
        .garmentsEach = 5,
        .categories = {{
            {BTeiNo, {"Tie_%d"}},
            {BCoatNo, {"Jacket_%d"}},
            {BShirtNo, {"Shirt_%d"}, {"bundi"}},
            {BPentNo, {"Pent_%d"}, {"pent"}},
            {BShoesNo, {"L_Shoes_%d", "R_Shoes_%d"}, {"L_Shoes_6", "R_Shoes_6"}},
        }},
        .styleHair = styleHisHair,
    };
    return wardrobe;
}

const Wardrobe& herWardrobe() {
    static const Wardrobe wardrobe{
        .rig = "girl_dresup",
        .garmentsEach = 8,
        .categories = {{
            {GCapNo, {{"hat_%d"}, {"hat_ back part %d", 4}}},  // only the first four hats have a back
            {GCoatNo, {"Jacket_%d"}},
            {GShirtNo, {"shirt_%d"}, {"femaleShirt_default copy"}},
            {GPentNo, {"pants_%d"}, {"Defalt_Pent"}},
            {GShoesNo, {"shoe_%d"}, {"L", "R"}},
        }},
        .styleHair = styleHerHair,
    };
    return wardrobe;
}

SkeletonAnimation* Wardrobe::createFigure(Node* parent, Vec2 position, int z, Hair hair) const {
    SkeletonAnimation* figure = createSkeletonAnimation(parent, rig, 1, position, z);
    styleHair(figure, hair);
    MainTain(figure);
    return figure;
}

void Wardrobe::MainTain(SkeletonAnimation* figure) const {
    for (int i = 0; i < categoryCount; ++i) change(figure, i, categories[i].worn);
}

void Wardrobe::change(SkeletonAnimation* figure, int category, int number) const {
    // Number 0 matches no garment, since they count from 1, so it shows the plain slots and hides
    // the rest. His plain L_Shoes_6 is not a sixth garment: garmentsEach stops the pattern at 5.
    for (const char* slot : categories[category].plain) figure->ShowSlot(slot, number == 0);
    for (const auto& [slot, garment] : garmentSlots(category)) figure->ShowSlot(slot, garment == number);
}

std::vector<std::pair<std::string, int>> Wardrobe::garmentSlots(int category) const {
    std::vector<std::pair<std::string, int>> found;
    // A count of 0 stands for garmentsEach. Her caps yield 8 + 4 = 12 pairs: number 3 shows hat_3
    // and its back part, while number 6 shows hat_6 and hides all four backs.
    for (const Slots& slots : categories[category].slots)
        for (int each = 1; each <= (slots.count ? slots.count : garmentsEach); ++each)
            found.emplace_back(getFormatedString(slots.pattern, each), each);
    return found;
}

SkeletonAnimation* createModel(Node* parent, const Wardrobe& wardrobe, Vec2 position, int z) {
    // The hair is settled when the figure is made; a later change of whichPaintView shows on the
    // next figure, not on this one.
    const auto hair = whichPaintView == 2 ? Wardrobe::Hair::variant : Wardrobe::Hair::usual;
    SkeletonAnimation* figure = wardrobe.createFigure(parent, position, z, hair);
    createSprite(figure, "P1_Charshadow-.png", {0, 30}, -1);
    return figure;
}
