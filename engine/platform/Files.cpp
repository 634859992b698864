/*
 * Finds and reads files by asset name or full path, and saves them whole through a draft that is
 * renamed into place. The free functions do the system calls and report through errno, which they
 * keep intact across their clean-up; the methods of Files turn that into a log line. The free
 * functions share no state of their own, while the methods share the set of names already
 * complained of.
 */
#include "engine/platform/Files.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace engine {

// What `replace` writes first, beside the file.
constexpr std::string_view draftEnding = ".tmp";

Files::Files(std::string assetFolder, std::string writableFolder) : assetFolder(std::move(assetFolder)) {
    if (writableFolder.empty()) return;

    const fs::path folder = fs::absolute(std::move(writableFolder));
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        // The member stays empty here, so writablePath gives empty paths and replace turns them
        // down.
        logProblem("{}: {}; nothing will be saved", folder.string(), error.message());
        return;
    }
    this->writableFolder = folder;
    clearDrafts();
}

// A run that was killed while it saved leaves its draft, which would otherwise lie there until the same file is saved.
void Files::clearDrafts() const {
    std::error_code error;
    for (fs::directory_iterator entry(writableFolder, error), end; !error && entry != end; entry.increment(error))
        if (entry->path().extension() == draftEnding && entry->is_regular_file(error)) fs::remove(entry->path(), error);
}

std::string Files::writablePath(std::string_view name) const {
    return writableFolder.empty() ? std::string() : (fs::path(writableFolder) / name).string();
}

// Joining a path that starts at the root drops the folder before it, so a full path comes out
// unchanged and an asset's name lands in the asset folder.
std::string Files::fullPath(std::string_view name) const { return fs::path(assetFolder) / name; }

bool Files::has(std::string_view name) const {
    std::error_code unreadable;
    return fs::is_regular_file(fullPath(name), unreadable);
}

std::optional<std::string> Files::locate(std::string_view name) {
    if (name.empty()) return {};
    if (has(name)) return fullPath(name);

    complain(name, "no such file");
    // Unlike the log line, this is called at each failed lookup.
    if (onMissingAsset && !isFullPath(name)) onMissingAsset(name);
    return {};
}

std::optional<std::string> Files::read(std::string_view name) {
    const auto path = locate(name);
    if (!path) return {};

    std::string contents;
    if (readWhole(*path, contents)) return contents;
    complain(name, std::strerror(errno));
    return {};
}

std::string versionOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    // The inode tells a file that was renamed into place from the old one, even where size and
    // time agree.
    return format("{} {} {}.{}", info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
}

bool readWhole(const std::string& path, std::string& contents) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;

    struct stat status {};
    contents.clear();
    // The size is just a hint for the buffer; the loop below reads until the end, even if the file
    // has grown since.
    if (::fstat(file, &status) == 0) contents.reserve(size_t(std::max<off_t>(status.st_size, 0)));
    char chunk[1 << 16];
    ssize_t count = 0;
    while ((count = ::read(file, chunk, sizeof chunk)) != 0) {
        // A read broken off by a signal is tried again. Another error leaves count at -1, so what
        // was read so far is reported as a failure.
        if (count > 0) contents.append(chunk, size_t(count));
        else if (errno != EINTR) break;
    }
    const int failure = errno;
    ::close(file);
    errno = failure;
    return count == 0;
}

// Written to the open file and on the disk, which is then closed, or errno says why not.
static bool writeAndClose(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t count = ::write(file, contents.data(), contents.size());
        // A write may take just a part: if 4 of 10 bytes went, the next round offers the other 6.
        if (count > 0) contents.remove_prefix(size_t(count));
        else if (count == 0 || errno != EINTR) break;
    }
    const bool written = contents.empty() && ::fsync(file) == 0;
    const int failure = errno;
    // A failed close spoils a good write and leaves its own errno; after a failed write, the
    // earlier errno is put back instead.
    if (::close(file) != 0 && written) return false;
    errno = failure;
    return written;
}

static bool writeDurably(const std::string& path, std::string_view contents) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return file >= 0 && writeAndClose(file, contents);
}

bool writeNew(const std::string& path, std::string_view contents) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Nothing is removed here, since the name may belong to a file that was there before. Past
    // this point the file is this call's own.
    if (file < 0) return false;
    if (writeAndClose(file, contents)) return true;

    const int failure = errno;
    std::remove(path.c_str());
    errno = failure;
    return false;
}

// A rename lasts once the folder that holds the name is on the disk too.
static void syncFolderOf(const std::string& path) {
    const int folder = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

// The draft lies in the same folder, so the rename stays on one file system and swaps the file in
// one step. It is synced before the rename, or a power cut could leave the new name on unfinished
// contents. Its name follows from the path, so two saves of one path must not overlap.
bool replaceWhole(const std::string& path, std::string_view contents) {
    const std::string draft = path + std::string(draftEnding);
    if (writeDurably(draft, contents) && std::rename(draft.c_str(), path.c_str()) == 0) {
        syncFolderOf(path);
        return true;
    }
    const int failure = errno;
    std::remove(draft.c_str());
    errno = failure;
    return false;
}

bool Files::replace(const std::string& path, std::string_view contents) {
    if (path.empty()) return false;
    if (replaceWhole(path, contents)) return true;
    complain(path, format("cannot be saved: {}", std::strerror(errno)));
    return false;
}

void Files::complain(std::string_view name, std::string_view reason) {
    // The name alone counts, so a second reason for the same name is not logged. The set has no
    // lock, so calls must not overlap across threads.
    if (complainedOf.emplace(name).second) logProblem("{}: {}", name, reason);
}

}  // namespace engine
