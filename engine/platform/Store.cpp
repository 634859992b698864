#include "engine/platform/Store.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

namespace engine {

Store::Store(std::string path) : path(std::move(path)) {
    if (files().has(this->path) && !load(files().read(this->path).value_or(""))) setAside();
}

bool Store::load(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return false;

    for (const auto& [key, value] : json.items()) {
        if (value.is_boolean()) values[key] = value.get<bool>();
        else if (value.is_number_integer()) values[key] = value.get<int>();
        else if (value.is_number_float()) values[key] = value.get<float>();
        else if (value.is_string()) values[key] = value.get<std::string>();
    }
    return true;
}

void Store::setAside() {
    std::string aside = path + ".garbled";
    for (int number = 2; files().has(aside); ++number) aside = format("{}.garbled{}", path, number);
    const bool kept = std::rename(path.c_str(), aside.c_str()) == 0;
    logProblem("{}: garbled{}; starting with defaults", path, kept ? ", set aside as " + aside : "");
}

template <class T> T Store::get(std::string_view key) const {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

bool Store::getBool(std::string_view key) const { return get<bool>(key); }
int Store::getInt(std::string_view key) const { return get<int>(key); }
float Store::getFloat(std::string_view key) const { return get<float>(key) + float(get<int>(key)); }
std::string Store::getString(std::string_view key) const { return get<std::string>(key); }

void Store::set(std::string_view key, Value value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key), value);
    if (!isNew && entry->second == value) return;

    entry->second = std::move(value);
    flush();
}

bool Store::flush() {
    auto json = nlohmann::json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    return files().replace(path, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace engine
