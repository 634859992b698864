#pragma once

#include "engine/core/Service.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Settings that outlive the run. A key that was never stored reads as zero, and so does one that holds another type,
// which is logged once.
class Store : public Service<Store> {
public:
    using Value = std::variant<bool, int, float, std::string>;

    // A file that is not JSON is set aside, and one that cannot be read is left as it is and never written. With an
    // empty path nothing is kept.
    explicit Store(std::string path);
    // Writes what changed.
    ~Store();

    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;

    // Written by the next flush, if it changed anything.
    void set(std::string_view key, Value value);
    // Writes the file whole if anything changed since the last time. The director does at the end of every frame.
    // False when it could not be written.
    bool flush();
    // While writes are held, a flush writes nothing and leaves what changed to the first flush after them; the store's
    // end writes it all the same.
    void holdWrites(bool on) { held = on; }

private:
    template <class T> T get(std::string_view key) const;
    bool load(const std::string& text);
    void setAside();

    std::string path;
    std::map<std::string, Value, std::less<>> values;
    // Keys of a type that the game never stores, as they were read, so that they stay in the file.
    std::unique_ptr<nlohmann::json> others;
    mutable std::set<std::string, std::less<>> misread;
    bool changed = false, writable = true, held = false;
};

inline Store& store() { return Store::instance(); }

}  // namespace engine
