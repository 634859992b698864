#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A value of a property list: a dictionary, an array, or a text that may be a number.
// Looking up what is not there gives an absent value, so lookups can be chained without tests.
class Plist {
public:
    // A missing or garbled file is logged and gives an absent value.
    static Plist load(std::string_view file);
    static Plist parse(std::string_view xml, std::string_view file);

    explicit operator bool() const { return present; }

    const Plist& operator[](std::string_view key) const;
    const Plist& at(size_t index) const;

    // An array's items, or a dictionary's values in the order of its keys.
    const std::vector<Plist>& items() const { return children; }
    const std::vector<std::string>& keys() const { return names; }

    const std::string& text() const { return contents; }
    float number(float otherwise = 0) const;
    // Every finite number in the text: "{3, 4.5}" holds two.
    std::vector<float> numbers() const;

private:
    struct Reader;

    bool present = false;
    std::string contents;
    std::vector<std::string> names;
    std::vector<Plist> children;
};

}  // namespace engine
