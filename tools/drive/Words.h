#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>

namespace drive {

// A script, or the game, did not do what was wanted.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

// The words of one command, taken from the front. Double quotes keep blanks in a word.
class Words {
public:
    explicit Words(const std::string& line);

    bool isEmpty() const { return left.empty(); }
    std::string take(const char* what);
    float takeNumber(const char* what);
    // Takes the next word only if it is this one.
    bool accept(std::string_view word);
    std::optional<float> acceptNumber();
    // The number after a keyword, as in "within 5".
    float option(std::string_view keyword, float otherwise);
    void finish() const;

private:
    std::deque<std::string> left;
};

std::optional<float> numberIn(std::string_view word);

}  // namespace drive
