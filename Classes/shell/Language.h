#pragma once

#include <optional>
#include <string>

// A language's number is its place in the table of codes. These are the ones that the game offers.
enum Language {
    Arabic = 2,
    German = 10,
    English = 13,
    Spanish = 15,
    French = 19,
    Hindi = 21,
    Japanese = 26,
    Korean = 29,
    Dutch = 34,
    Russian = 41,
    Chinese = 54,
};

// English for a code that is not in the table.
int languageNumber(std::string_view code);

// What the player picked in the language chooser, if anything.
std::optional<int> chosenLanguage();

// The game's own fonts lack the letters of some languages.
bool languageNeedsSystemFont();

// The words for a key, which are English in every language; the key itself if there are none. They last for the run.
const char* KivMultiLanguageString(const std::string& key);
