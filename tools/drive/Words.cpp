/*
 * Splits a script line into words and hands them out from the front. Each successful take shortens
 * the queue, so the order in which a command calls these methods is the order its words must have.
 * finish() comes last and refuses whatever was not taken.
 */
#include "tools/drive/Words.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace drive {

using engine::format;

std::optional<float> numberIn(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be a finite number: "12px" stops early and "inf" is read but refused.
    return error == std::errc{} && end == word.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

Words::Words(const std::string& line) {
    std::istringstream text(line);
    for (std::string word; text >> std::quoted(word);) left.push_back(word);
    // Only a # that starts the first word makes a comment; later ones are ordinary words.
    if (!left.empty() && left.front().starts_with('#')) left.clear();
}

std::string Words::take(const char* what) {
    if (left.empty()) throw Failure(format("wanted {}, but the line ends", what));

    std::string word = std::move(left.front());
    left.pop_front();
    return word;
}

float Words::takeNumber(const char* what) {
    const std::string word = take(what);
    if (const auto number = numberIn(word)) return *number;
    throw Failure(format("wanted {}, but found \"{}\"", what, word));
}

bool Words::accept(std::string_view word) {
    const bool isNext = !left.empty() && left.front() == word;
    if (isNext) left.pop_front();
    return isNext;
}

std::optional<float> Words::acceptNumber() {
    return !left.empty() && numberIn(left.front()) ? std::optional(takeNumber("a number")) : std::nullopt;
}

float Words::option(std::string_view keyword, float otherwise) {
    // Once the keyword is there, a number must follow; the default serves only when the keyword is
    // absent.
    return accept(keyword) ? takeNumber("a number") : otherwise;
}

void Words::finish() const {
    if (!left.empty()) throw Failure(format("wanted the line to end, but found \"{}\"", left.front()));
}

}  // namespace drive
