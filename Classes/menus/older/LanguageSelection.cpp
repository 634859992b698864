#include "menus/older/LanguageSelection.h"

#include "engine/platform/Store.h"

// Three to a row, in the order of their pictures.
constexpr std::array languages{Chinese,  French, German, Spanish, Russian, Korean,
                               Japanese, Dutch,  Arabic, Hindi,   English};
constexpr float columns[] = {180, 380, 580}, rows[] = {740, 570, 400, 240};

void LanguageSelection::init() {
    hidePromotions();
    isMultiLanguagePopupOpen = true;

    const Vec2 raised{0, I5_Height};
    MenuItem* backdrop = createButton(this, "Complete_PopupBg.png", "Complete_PopupBg.png", {}, screenCentre);
    createSprite(backdrop, "PopUp_Box.png", middleOf(backdrop) + raised);
    createButton(
        this, "PopUp_Close.png", "PopUp_Close.png", [this] { close(); }, Vec2{675, 850} + raised);

    for (size_t i = 0; i < languages.size(); ++i) {
        const std::string flag = format("Language_{}.png", i);
        const Vec2 place = Vec2{columns[i % 3], rows[i / 3]} + raised;
        createButton(
            this, flag, flag, [this, i] { choose(languages[i]); }, place)
            ->setScale(0.6f);
    }
    for (Sense sense : {Sense::touch, Sense::keys, Sense::tilt}) listen(sense);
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

void LanguageSelection::dismiss() {
    demoClass::KivPromotion_ShowMoreButton();
    isMultiLanguagePopupOpen = false;
    removeFromParent();
}
