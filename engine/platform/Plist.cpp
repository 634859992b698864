/*
 * Turns property list XML into a tree of Plist values and looks things up in it. Parsing goes
 * through Reader, which copies what it needs, so the tree outlives the XML document. Failed loads
 * and lookups end at one shared absent value, which is what lets lookups return references and be
 * chained.
 */
#include "engine/platform/Plist.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

static const Plist absent;

struct Plist::Reader {
    static constexpr int deepest = 32;

    static Plist read(pugi::xml_node element, int depth = 0) {
        const std::string_view kind = element.name();
        Plist value;
        value.present = true;
        value.contents = kind == "true" ? "1" : kind == "false" ? "0" : element.text().get();
        // Deeper nesting is cut off, which bounds the recursion: a value at this depth keeps its
        // text but gets no children.
        if (depth == deepest) return value;

        if (kind == "array")
            for (auto item : element.children()) value.children.push_back(read(item, depth + 1));
        if (kind == "dict")
            for (auto key : element.children("key")) {
                // Names and children grow in step, since operator[] finds a name and takes the
                // child at the same index. Of duplicate keys, the first is found.
                value.names.emplace_back(key.text().get());
                value.children.push_back(read(key.next_sibling(), depth + 1));
            }
        return value;
    }
};

Plist Plist::load(std::string_view file) {
    const auto xml = files().read(file);
    return xml ? parse(*xml, file) : absent;
}

Plist Plist::parse(std::string_view xml, std::string_view file) {
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size());
    const auto root = document.child("plist").first_child();
    if (result && root) return Reader::read(root);

    files().complain(file, format("not a property list ({})", result ? "it is empty" : result.description()));
    return absent;
}

const Plist& Plist::operator[](std::string_view key) const {
    const auto found = std::ranges::find(names, key);
    return found == names.end() ? absent : children[found - names.begin()];
}

const Plist& Plist::at(size_t index) const { return index < children.size() ? children[index] : absent; }

float Plist::number(float otherwise) const {
    const auto all = numbers();
    return all.empty() ? otherwise : all[0];
}

std::vector<float> Plist::numbers() const {
    std::vector<float> found;
    const char* end = contents.data() + contents.size();
    for (const char* next = contents.data(); next < end;) {
        float number = 0;
        const auto [after, error] = std::from_chars(next, end, number);
        if (error == std::errc{} && std::isfinite(number)) found.push_back(number);
        // Where no number starts, after equals next, so this steps on by one character. In "{3,
        // 4.5}" the brace is skipped, 3 is read, the comma and the space are skipped, and 4.5 is
        // read.
        next = std::max(after, next + 1);
    }
    return found;
}

}  // namespace engine
