/*
 * Keeps typed settings in memory and saves them as one JSON file, either at once with flush or on
 * a thread of its own with flushSoon. The values stay with the caller's side; the thread is handed
 * finished text through waiting, under the lock, and hands back failure and behind. Both ways of
 * saving first call settle, which reports what the thread could not write.
 */
#include "engine/platform/Store.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

Store::Store(std::string path)
    : path(std::move(path)), others(std::make_unique<nlohmann::json>(nlohmann::json::object())) {
    std::error_code unsure;
    writable = !this->path.empty();
    if (!writable || !std::filesystem::exists(this->path, unsure)) return;

    std::string text;
    if (!readWhole(this->path, text)) {
        // The file may be good though it cannot be read now, so it must not be overwritten with
        // defaults.
        writable = false;
        logProblem("{}: {}; starting with defaults, and it is left as it is", this->path, std::strerror(errno));
    } else if (!load(text)) {
        setAside();
    }
}

Store::~Store() {
    // A hold would make flush skip the last save.
    held = false;
    flush();
    if (!writer.joinable()) return;
    {
        const std::scoped_lock guard(lock);
        // Set under the lock, so that the thread cannot miss it between testing its condition and
        // falling asleep.
        stopping = true;
    }
    woken.notify_one();
    writer.join();
}

bool Store::load(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return false;

    for (const auto& [key, value] : json.items()) {
        if (value.is_boolean()) values[key] = value.get<bool>();
        else if (value.is_number_integer()) values[key] = value.get<int>();
        else if (value.is_number_float()) values[key] = value.get<float>();
        else if (value.is_string()) values[key] = value.get<std::string>();
        else (*others)[key] = value;
    }
    return true;
}

void Store::setAside() {
    std::string aside = path + ".garbled";
    // Takes the first free name: .garbled, then .garbled2, then .garbled3, so earlier ones are
    // kept.
    for (int number = 2; files().has(aside); ++number) aside = format("{}.garbled{}", path, number);
    const bool kept = std::rename(path.c_str(), aside.c_str()) == 0;
    logProblem("{}: garbled{}; starting with defaults", path, kept ? ", set aside as " + aside : "");
}

template <class T> constexpr const char* typeName() {
    if constexpr (std::is_same_v<T, bool>) return "true or false";
    else if constexpr (std::is_same_v<T, int>) return "a whole number";
    else if constexpr (std::is_same_v<T, float>) return "a number";
    else return "a text";
}

template <class T> T Store::get(std::string_view key) const {
    const auto found = values.find(key);
    if (found != values.end())
        if (const T* value = std::get_if<T>(&found->second)) return *value;

    // This local tells whether the key exists at all, and hides the member of the same name. A
    // missing key gives the default silently, one of another type is logged once.
    const bool held = found != values.end() || others->contains(key);
    if (held && misread.emplace(key).second)
        logProblem("{}: {} is not {}; using its default", path, key, typeName<T>());
    return T{};
}

bool Store::getBool(std::string_view key) const { return get<bool>(key); }
int Store::getInt(std::string_view key) const { return get<int>(key); }
std::string Store::getString(std::string_view key) const { return get<std::string>(key); }

float Store::getFloat(std::string_view key) const {
    const auto found = values.find(key);
    // A 2 in the file loads as an int, which is a fair float too and deserves no complaint.
    const bool whole = found != values.end() && std::holds_alternative<int>(found->second);
    return whole ? float(std::get<int>(found->second)) : get<float>(key);
}

void Store::set(std::string_view key, Value value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key), value);
    if (!isNew && entry->second == value) return;

    entry->second = std::move(value);
    // A key that was kept among the others now has a value here, and must not live in both.
    others->erase(entry->first);
    changed = true;
}

std::string Store::bytes() const {
    nlohmann::json json = *others;
    for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A write that failed left the file behind what the game holds, however little changed since: it is made again. Once
// settled, the thread does nothing until it is handed more.
bool Store::flush() {
    // Waits for the thread first: both write through the same draft, and behind is up to date only
    // once it is done.
    settle();
    const std::scoped_lock guard(lock);
    // The hold is tested before the exchange, so changes made under it stay marked for a later
    // save.
    if (held || (!std::exchange(changed, false) && !behind)) return true;
    if (!writable) return false;
    behind = !files().replace(path, bytes());
    return !behind;
}

void Store::flushSoon() {
    settle(false);
    if (held || !std::exchange(changed, false) || !writable) return;

    auto contents = bytes();
    {
        const std::scoped_lock guard(lock);
        // Takes the place of contents that the thread has not yet begun to write, so a burst of
        // saves may cost just one write of the newest.
        waiting = std::move(contents);
        if (!writer.joinable()) writer = std::thread([this] { write(); });
    }
    woken.notify_one();
}

bool Store::settle(bool wait) {
    std::unique_lock guard(lock);
    if (wait) written.wait(guard, [this] { return !waiting && !writing; });
    const auto failed = std::exchange(failure, std::nullopt);
    // The log and the set of complaints are used without the lock and on the caller's thread,
    // which is why write just leaves its errno behind.
    guard.unlock();
    if (failed) files().complain(path, format("cannot be saved: {}", std::strerror(*failed)));
    return !failed;
}

void Store::write() {
    std::unique_lock guard(lock);
    for (;;) {
        woken.wait(guard, [this] { return waiting || stopping; });
        // Waiting contents come before stopping, so what was handed over is still written before
        // the thread ends.
        if (!waiting) return;
        const std::string contents = *std::exchange(waiting, std::nullopt);
        // Waiting is empty by now, so this is what keeps settle from returning in the middle of
        // the write.
        writing = true;
        guard.unlock();
        const bool done = replaceWhole(path, contents);
        // Copied before the lock is taken again, as a later call may change errno.
        const int failed = errno;
        guard.lock();
        writing = false;
        behind = !done;
        if (!done) failure = failed;
        written.notify_all();
    }
}

}  // namespace engine
