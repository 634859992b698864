/*
 * Builds the language chooser from buttons that all report to one method by their tags. A flag's
 * tag is its index both in the languages and in the picture names, so the two orders must stay the
 * same. Choosing stores the language, passes it to demoClass and goes to the title menu, while
 * closing just removes the layer. Either way isMultiLanguagePopupOpen, set in init, is cleared.
 */
#include "menus/older/LanguageSelection.h"

#include "engine/platform/Store.h"

// Three to a row, in the order of their pictures.
constexpr std::array languages{Chinese,  French, German, Spanish, Russian, Korean,
                               Japanese, Dutch,  Arabic, Hindi,   English};
constexpr float columns[] = {180, 380, 580}, rows[] = {740, 570, 400, 240};

void LanguageSelection::init() {
    hidePromotions();
    isMultiLanguagePopupOpen = true;
    trace("winSize.height===={:f}", director().winSize().y);

    const Vec2 raised{0, I5_Height};
    MenuItem* backdrop = addButton("Complete_PopupBg.png", backdropTag, screenCentre);
    createSprite(backdrop, "PopUp_Box.png", middleOf(backdrop) + raised);
    addButton("PopUp_Close.png", closeTag, Vec2{675, 850} + raised);

    for (int i = 0; i < std::ssize(languages); ++i)
        addButton(format("Language_{}.png", i), i, Vec2{columns[i % 3], rows[i / 3]} + raised)->setScale(0.6f);
    for (Sense sense : {Sense::touch, Sense::keys, Sense::tilt}) listen(sense);
}

MenuItem* LanguageSelection::addButton(std::string_view picture, int tag, Vec2 place) {
    MenuItem* button = createButton(
        this, picture, picture, [this, tag] { Button_TouchMethod(tag); }, place);
    button->setTag(tag);
    return button;
}

void LanguageSelection::Button_TouchMethod(int tag) {
    // The backdrop's tag, 1000, fits neither branch, so a tap on it does nothing.
    if (tag == closeTag) close();
    else if (tag >= 0 && tag < std::ssize(languages)) choose(languages[tag]);
}

void LanguageSelection::choose(Language language) {
    TapSound();
    isMultiLanguagePopupOpen = false;
    isLanguageByDevice = true;
    if (isMainScreen) isLevelScreen = true;

    LanguageID = language;
    store().set("IsLocalAppLanguage", true);
    store().set("MyMultiLanguageID", LanguageID);
    demoClass::My_LanguageCodeIs(LanguageID);
    after(0.1f, &LanguageSelection::navigate);
}

void LanguageSelection::close() {
    TapSound();
    if (isMainScreen) demoClass::KivPromotion_ShowHomeScreenPopup(true);
    dismiss();
}

// Also called by the map for its back key, which skips the tap sound and the popup of close.
void LanguageSelection::dismiss() {
    demoClass::KivPromotion_ShowMoreButton();
    isMultiLanguagePopupOpen = false;
    removeFromParent();
}
