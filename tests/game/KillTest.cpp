#include "GameTest.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

// Each fills the store as it starts and saves pictures as it goes: level 8 her lips and eyes, the colouring book its
// page and its photo, and the painter a painting over level 5's dress and over level 9's panel. Their checks are for a
// fresh game, and are left out.
struct Saver {
    const char* play;
    int level;
};
constexpr Saver savers[] = {
    {"level8/through.play", 0}, {"colouring/book.play", 0}, {"painter/through.play", 5}, {"painter/through.play", 9}};
constexpr const char* pictures[] = {"lipIMG.png", "eyeShadowIMG.png", "paintViewIMG.png", "Image_Save.png",
                                    "Image_Save9.png"};

static std::string scriptOf(const Saver& saver) {
    std::ifstream file(fs::path(PLAYS) / saver.play);
    std::string script;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("expect")) continue;
        if (saver.level && line.starts_with("open PaintView")) line = engine::format("open PaintView {}", saver.level);
        script += line + "\n";
    }
    return script;
}

// What a player does to its data folder. Every save writes a draft, syncs it and renames it over the old file: a kill
// at the sync or the rename falls while the file is being written, and one at any change of the folder falls anywhere.
enum class Moment { anyChange, settingsWrite, pictureWrite };
constexpr Moment moments[] = {Moment::anyChange, Moment::settingsWrite, Moment::pictureWrite};
constexpr const char* kindsOfKill[] = {"at a chance change", "in the settings", "in a picture"};

static std::optional<Moment> writing(std::string_view file) {
    if (file.ends_with(".json.tmp")) return Moment::settingsWrite;
    if (file.ends_with(".png.tmp")) return Moment::pictureWrite;
    return {};
}

// A filter that holds each sync and rename of a process until its listener lets it go on.
struct HeldCalls {
    static constexpr long calls[] = {SYS_fsync, SYS_renameat, SYS_renameat2,
#ifdef SYS_rename
                                     SYS_rename
#endif
    };
    static constexpr size_t count = std::size(calls);

    HeldCalls() {
        program[0] = BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr));
        for (size_t call = 0; call < count; ++call)
            program[1 + call] = BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, uint32_t(calls[call]), uint8_t(count - call), 0);
        program[1 + count] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
        program[2 + count] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF);
    }
    // In the child, before it runs the player. Nothing here allocates, for another thread may hold the heap's lock.
    int install() {
        const sock_fprog filter{.len = uint16_t(std::size(program)), .filter = program};
        prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
        return int(syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter));
    }

    sock_filter program[3 + count];
};

static void sendFile(int socket, int file) {
    char space[CMSG_SPACE(sizeof file)] = {};
    char byte = 0;
    iovec part{.iov_base = &byte, .iov_len = 1};
    msghdr message{.msg_iov = &part, .msg_iovlen = 1, .msg_control = space, .msg_controllen = sizeof space};
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    *header = {.cmsg_len = CMSG_LEN(sizeof file), .cmsg_level = SOL_SOCKET, .cmsg_type = SCM_RIGHTS};
    std::memcpy(CMSG_DATA(header), &file, sizeof file);
    sendmsg(socket, &message, 0);
}

static int receiveFile(int socket) {
    char space[CMSG_SPACE(sizeof(int))] = {};
    char byte = 0;
    iovec part{.iov_base = &byte, .iov_len = 1};
    msghdr message{.msg_iov = &part, .msg_iovlen = 1, .msg_control = space, .msg_controllen = sizeof space};
    if (recvmsg(socket, &message, 0) != 1 || !CMSG_FIRSTHDR(&message)) return -1;
    int file = -1;
    std::memcpy(&file, CMSG_DATA(CMSG_FIRSTHDR(&message)), sizeof file);
    return file;
}

// A player, and what it does to the folder as it happens. Neither waits for the clock.
class Player {
public:
    Player(const std::string& dataFolder, const std::string& script) : watch(inotify_init1(IN_CLOEXEC)) {
        inotify_add_watch(watch, dataFolder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE);
        const std::string driver = fs::read_symlink("/proc/self/exe").replace_filename("larkspell-drive");
        int sockets[2];
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets);
        HeldCalls held;
        child = fork();
        if (child == 0) {
            sendFile(sockets[1], held.install());
            _exit(execl(driver.c_str(), "", "--data-dir", dataFolder.c_str(), script.c_str(), nullptr));
        }
        close(sockets[1]);
        listener = receiveFile(sockets[0]);
        close(sockets[0]);
        ended = int(syscall(SYS_pidfd_open, child, 0));
    }
    Player(const Player&) = delete;
    ~Player() {
        if (child > 0) ::kill(child, SIGKILL);
        end();
        for (int file : {watch, listener, ended}) close(file);
    }

    // Kills it as the moment comes for the count'th time, unless it ends first. Counts every moment that it sees.
    bool killAt(Moment moment, int count, std::map<Moment, int>& seen) {
        if (listener < 0) throw std::runtime_error("the player's syncs and renames cannot be held");
        for (;;) {
            pollfd waiting[] = {
                {.fd = watch, .events = POLLIN}, {.fd = listener, .events = POLLIN}, {.fd = ended, .events = POLLIN}};
            poll(waiting, std::size(waiting), -1);
            const bool there = (waiting[0].revents & POLLIN && sawChange(moment, count, seen)) ||
                               (waiting[1].revents & POLLIN && heldWrite(moment, count, seen));
            if (there) {
                ::kill(child, SIGKILL);
                end();
                return true;
            }
            if (!(waiting[0].revents & POLLIN) && !(waiting[1].revents & POLLIN) && waiting[2].revents & POLLIN)
                return false;
        }
    }

    // Its exit status, once it has ended.
    int end() {
        int status = -1;
        if (child > 0) waitpid(std::exchange(child, 0), &status, 0);
        return status;
    }

private:
    bool sawChange(Moment moment, int count, std::map<Moment, int>& seen) {
        alignas(inotify_event) char events[1 << 16];
        const ssize_t size = read(watch, events, sizeof events);
        for (ssize_t at = 0; at < size;) {
            at += ssize_t(sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(events + at)->len);
            if (++seen[Moment::anyChange] == count && moment == Moment::anyChange) return true;
        }
        return false;
    }

    // A sync names its draft, and the thread's rename that follows is of the same draft.
    bool heldWrite(Moment moment, int count, std::map<Moment, int>& seen) {
        seccomp_notif call{};
        if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) return false;
        std::optional<Moment> writes;
        if (call.data.nr == SYS_fsync) {
            std::error_code closed;
            writes = lastDraft[call.pid] = writing(
                fs::read_symlink(engine::format("/proc/{}/fd/{}", call.pid, call.data.args[0]), closed).string());
        } else {
            writes = std::exchange(lastDraft[call.pid], std::nullopt);
        }
        if (writes && ++seen[*writes] == count && moment == *writes) return true;

        seccomp_notif_resp goOn{.id = call.id, .val = 0, .error = 0, .flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE};
        ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &goOn);
        return false;
    }

    int watch, listener = -1, ended = -1;
    pid_t child;
    std::map<uint32_t, std::optional<Moment>> lastDraft;
};

static std::string contentsOf(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

static std::vector<fs::path> drafts(const std::string& folder) {
    std::vector<fs::path> found;
    for (const auto& file : fs::directory_iterator(folder))
        if (file.path().extension() == ".tmp") found.push_back(file.path());
    return found;
}

// Every picture decodes whole, and the settings are JSON that still holds every key that they held.
static void expectWhole(const std::string& folder, const nlohmann::json& settingsBefore) {
    for (const auto& file : fs::directory_iterator(folder)) {
        if (file.path().extension() != ".png") continue;
        std::string flaw;
        EXPECT_FALSE(Image::decode(contentsOf(file.path()), Checksums::check, &flaw).isEmpty())
            << file.path().filename() << ": " << flaw;
    }
    const auto settings = nlohmann::json::parse(contentsOf(fs::path(folder) / "settings.json"), nullptr, false);
    ASSERT_TRUE(settings.is_object()) << contentsOf(fs::path(folder) / "settings.json");
    for (const auto& entry : settingsBefore.items()) EXPECT_TRUE(settings.contains(entry.key())) << entry.key();
}

TEST(Killing, AtAnyMomentLeavesTheStoreAndThePicturesWhole) {
    const drive::ScratchFolder data, plays;
    setenv("TMPDIR", data.path.c_str(), true);  // the killed leave their scratch folders behind

    // Played whole, each says how often each moment comes in it.
    std::vector<std::string> scripts;
    std::vector<std::map<Moment, int>> momentsOf;
    for (const Saver& saver : savers) {
        scripts.push_back(engine::format("{}/{}.play", plays.path, scripts.size()));
        std::ofstream(scripts.back()) << scriptOf(saver);
        Player player(data.path, scripts.back());
        EXPECT_FALSE(player.killAt(Moment::anyChange, 0, momentsOf.emplace_back()));
        ASSERT_EQ(player.end(), 0) << saver.play;
    }
    for (const char* picture : pictures) ASSERT_TRUE(fs::exists(fs::path(data.path) / picture)) << picture;
    const auto settingsBefore = nlohmann::json::parse(contentsOf(fs::path(data.path) / "settings.json"));

    // Each player in turn is killed as a chance change comes, and as it writes the settings or a picture, until enough
    // kills have fallen in each way. A kill that leaves a draft fell while that file was being written.
    constexpr int enough = 20, mostTries = 200;
    std::map<Moment, int> kills;
    std::mt19937 dice;
    for (int tries = 0; tries < mostTries; ++tries) {
        std::vector<Moment> wanted;
        std::ranges::copy_if(moments, std::back_inserter(wanted), [&](Moment each) { return kills[each] < enough; });
        if (wanted.empty()) break;
        const Moment moment = wanted[tries % wanted.size()];
        const size_t played = tries / std::size(moments) % scripts.size();
        if (!momentsOf[played][moment]) continue;

        for (const fs::path& draft : drafts(data.path)) fs::remove(draft);
        std::map<Moment, int> seen;
        if (!Player(data.path, scripts[played]).killAt(moment, 1 + int(dice() % momentsOf[played][moment]), seen)) {
            momentsOf[played] = seen;  // it played whole, as it plays now that the folder is full
            continue;
        }
        kills[Moment::anyChange] += moment == Moment::anyChange;
        for (const fs::path& draft : drafts(data.path))
            ++kills[draft.stem().extension() == ".json" ? Moment::settingsWrite : Moment::pictureWrite];
        expectWhole(data.path, settingsBefore);
        if (testing::Test::HasFailure()) return;
    }
    for (Moment moment : moments) EXPECT_GE(kills[moment], enough) << "kills " << kindsOfKill[int(moment)];

    const drive::Driver restarted({.dataFolder = data.path});
    EXPECT_FALSE(files().has(files().writablePath("settings.json.garbled")));
    EXPECT_TRUE(drafts(data.path).empty());
}
