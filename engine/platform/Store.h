#pragma once

#include "engine/core/Service.h"

#include <nlohmann/json_fwd.hpp>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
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
    // Writes the file whole if anything changed since the last time, or if the last write failed, after any write
    // under way. Done before the game is hidden or closed. False when it could not be written.
    bool flush();
    // Takes what changed since the last time as it is now and has a thread of its own write it whole, as `flush`
    // would. The director does at the end of every frame: the sync takes from a few to tens of milliseconds. When
    // the thread is still writing, what it has not begun is replaced, so the file is written at most once a frame.
    // A write that failed is complained of by the next call.
    void flushSoon();
    // Waits for what `flushSoon` handed over to be written, or to fail, and complains of a failure. Without waiting,
    // it only complains of one that came. False when a write failed.
    bool settle(bool wait = true);
    // While writes are held, neither flush writes or hands over anything, and what changed waits for the first after
    // them; the store's end writes it all the same.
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

    // The thread that writes, from the first `flushSoon` on.
    void write();
    std::string bytes() const;
    std::thread writer;
    std::mutex lock;
    std::condition_variable woken, written;
    std::optional<std::string> waiting;  // not yet begun
    std::optional<int> failure;          // errno of the last write that failed, until it is complained of
    bool writing = false, stopping = false;
    bool behind = false;  // the last write failed, so the file is older than what was handed over
};

inline Store& store() { return Store::instance(); }

}  // namespace engine
