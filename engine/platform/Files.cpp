#include "engine/platform/Files.h"

#include "engine/core/Log.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {

Files::Files(std::string assetFolder, std::string writableFolder)
    : assetFolder(std::move(assetFolder)), writableFolder(fs::absolute(std::move(writableFolder))) {
    std::error_code error;
    fs::create_directories(this->writableFolder, error);
    if (error) logProblem("{}: {}; nothing will be saved", this->writableFolder, error.message());
}

std::string Files::writablePath(std::string_view name) const { return fs::path(writableFolder) / name; }

std::string Files::fullPath(std::string_view name) const { return fs::path(assetFolder) / name; }

bool Files::has(std::string_view name) const {
    std::error_code unreadable;
    return fs::is_regular_file(fullPath(name), unreadable);
}

std::optional<std::string> Files::locate(std::string_view name) {
    if (name.empty()) return {};
    if (has(name)) return fullPath(name);

    complain(name, "no such file");
    if (onMissingAsset && !isFullPath(name)) onMissingAsset(name);
    return {};
}

std::optional<std::string> Files::read(std::string_view name) {
    const auto path = locate(name);
    if (!path) return {};

    std::ifstream file(*path, std::ios::binary);
    if (!file) {
        complain(name, std::strerror(errno));
        return {};
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

bool Files::replace(const std::string& path, std::string_view contents) {
    const std::string draft = path + ".tmp";
    std::ofstream file(draft, std::ios::binary);
    file.write(contents.data(), std::ssize(contents));
    file.close();
    if (file && std::rename(draft.c_str(), path.c_str()) == 0) return true;

    complain(path, format("cannot be saved: {}", std::strerror(errno)));
    std::remove(draft.c_str());
    return false;
}

void Files::complain(std::string_view name, std::string_view reason) {
    if (complainedOf.emplace(name).second) logProblem("{}: {}", name, reason);
}

}  // namespace engine
