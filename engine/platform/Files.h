#pragma once

#include "engine/core/Service.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// A name is an asset's, unless it is a full path.
class Files : public Service<Files> {
public:
    // With no writable folder, or one that cannot be made, nothing is saved. Drafts that a killed run left in it are
    // cleared.
    Files(std::string assetFolder, std::string writableFolder);

    // Empty when there is no writable folder, and an empty path is no file.
    std::string writablePath(std::string_view name = {}) const;
    std::string fullPath(std::string_view name) const;
    bool has(std::string_view name) const;

    // An empty name is no file and no complaint; a missing file is complained of.
    std::optional<std::string> locate(std::string_view name);
    std::optional<std::string> read(std::string_view name);

    // Through a draft that is on the disk before it takes the file's place, so that a kill or a power cut at any
    // moment leaves the old file or the new one.
    bool replace(const std::string& path, std::string_view contents);

    // One line in the log a file, however often it is asked for.
    void complain(std::string_view name, std::string_view reason);

    std::function<void(std::string_view name)> onMissingAsset;

private:
    void clearDrafts() const;

    std::string assetFolder, writableFolder;
    std::set<std::string, std::less<>> complainedOf;
};

inline Files& files() { return Files::instance(); }
inline bool isFullPath(std::string_view name) { return name.starts_with('/'); }

// What tells a file that was rewritten from the one that was read before: empty for one that is not there.
std::string versionOf(const std::string& path);
// The whole of a file, without a complaint. When it fails, errno says why.
bool readWhole(const std::string& path, std::string& contents);
// A file that was not there, written whole and on the disk, or none at all. When it fails, errno says why: EEXIST
// if the name was taken.
bool writeNew(const std::string& path, std::string_view contents);
// As `Files::replace`, without a complaint, so that any thread may: when it fails, errno says why.
bool replaceWhole(const std::string& path, std::string_view contents);

}  // namespace engine
