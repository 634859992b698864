/*
 * Turns language codes into numbers, reads the player's choice from the store and looks up words
 * by key. Looking up a word also refreshes LanguageID, which languageNeedsSystemFont then reads.
 */
#include "shell/Language.h"

#include "engine/platform/Store.h"
#include "shell/GameState.h"

#include <algorithm>
#include <array>
#include <set>

using engine::store;

// Three codes begin with a blank and so never match. Stored choices depend on the numbering.
constexpr std::array<std::string_view, 55> LanguageCodeTable{
    "ad", "af",  "ar",  "be", "bg", "bn", "bs", "ca", "cs", "da",   //
    "de", "el",  "em",  "en", "eo", "es", "et", "fa", "fi", "fr",   //
    "he", "hi",  " hr", "hu", "id", "it", "ja", "ka", "kn", "ko",   //
    "lt", " lv", "mk",  "mr", "nl", "no", "pa", "pl", "pt", "px",   //
    "ro", "ru",  "sk",  "sl", "sq", "sr", "sv", "ta", "te", " th",  //
    "tr", "uk",  "ur",  "vi", "zh"};

// The match is exact: "fr" gives 19, while "hr" finds no entry and gives English, 13.
int languageNumber(std::string_view code) {
    const auto found = std::ranges::find(LanguageCodeTable, code);
    return found == LanguageCodeTable.end() ? English : int(found - LanguageCodeTable.begin());
}

// The flag is asked first, because a number alone could not tell "nothing chosen" from a choice.
std::optional<int> chosenLanguage() {
    if (!store().getBool("IsLocalAppLanguage")) return {};
    return store().getInt("MyMultiLanguageID");
}

bool languageNeedsSystemFont() {
    return std::ranges::count(std::array{Chinese, Arabic, Hindi, Russian, Korean, Japanese}, LanguageID) > 0;
}

const char* KivMultiLanguageString(const std::string& key) {
    LanguageID = chosenLanguage().value_or(English);
    if (const engine::Plist& words = towerPositions[key].at(English)) return words.text().c_str();

    // A set never moves its strings as it grows, so the returned pointers stay valid; a repeated
    // key gets the same one.
    static std::set<std::string> unknownKeys;
    return unknownKeys.insert(key).first->c_str();
}
