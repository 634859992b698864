#pragma once

#include "engine/core/Service.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Settings that outlive the run. A key that was never stored, or holds another type, reads as zero.
class Store : public Service<Store> {
public:
    using Value = std::variant<bool, int, float, std::string>;

    // A garbled file is set aside, not overwritten.
    explicit Store(std::string path);

    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;

    // Flushes at once, if anything changed.
    void set(std::string_view key, Value value);
    bool flush();

private:
    template <class T> T get(std::string_view key) const;
    bool load(const std::string& text);
    void setAside();

    std::string path;
    std::map<std::string, Value, std::less<>> values;
};

inline Store& store() { return Store::instance(); }

}  // namespace engine
