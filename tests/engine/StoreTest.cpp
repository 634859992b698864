/*
 * Checks how settings and pictures reach the disk, with real files in scratch folders. The fsync
 * and rename defined here take the place of the C library's for the whole test program: they note
 * each call while a test watches and then pass it on. Syncs of the settings' draft can also be
 * held, which stops a write midway so that a test can act during it. As frames write on another
 * thread, a test settles or flushes the store before it counts calls or reads the file.
 */
#include "EngineTest.h"

#include "desktop/MainLoop.h"

#include <SDL.h>
#include <dlfcn.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace fs = std::filesystem;
using testing::Contains;
using testing::SizeIs;

// Every file synced and renamed while a test watches, by its name alone, in the order in which it happened.
static std::vector<std::string>* diskCalls = nullptr;
// While a test holds them, syncs of the settings' draft wait, as a busy disk keeps them.
static std::atomic<bool> syncsHeld = false;
// Tells a test that a write has really come as far as its sync; the time that takes is not fixed,
// so it has to be polled.
static std::atomic<int> syncsWaiting = 0;

// The dynamic linker finds the program's own definition before the library's, so calls from engine
// code arrive here too. RTLD_NEXT then looks past this one for the real function, which is looked
// up once and kept.
extern "C" int fsync(int file) {
    static const auto synced = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    // Taking an error code keeps a failed lookup from throwing out of a C function; the name is
    // then simply empty.
    std::error_code closed;
    const std::string name = fs::read_symlink(format("/proc/self/fd/{}", file), closed).filename().string();
    // Noted before the wait below, so a held sync is already in the list while it is held.
    if (diskCalls) diskCalls->push_back("sync " + name);
    if (syncsHeld && name == "settings.json.tmp") {
        ++syncsWaiting;
        while (syncsHeld) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        --syncsWaiting;
    }
    return synced(file);
}

// Declared noexcept to agree with the C library's own declaration of rename.
extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto renamed = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    if (diskCalls)
        diskCalls->push_back(
            format("rename {} {}", fs::path(from).filename().string(), fs::path(to).filename().string()));
    return renamed(from, to);
}

namespace {

// There is one global pointer, so one watcher at a time. The destructor clears it before the list
// itself goes, and later calls are then passed on unrecorded.
struct WatchedDisk {
    WatchedDisk() { diskCalls = &calls; }
    ~WatchedDisk() { diskCalls = nullptr; }
    std::vector<std::string> calls;
};

// The destructor releases as well, so a test that leaves early does not keep a writing thread
// waiting for ever.
struct HeldSyncs {
    HeldSyncs() { syncsHeld = true; }
    ~HeldSyncs() { release(); }
    // When this returns, a draft is at its sync and has not yet been renamed, so a write is
    // certainly under way.
    void awaitOne() const {
        while (!syncsWaiting) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void release() const { syncsHeld = false; }
};

struct Problems {
    Problems() {
        usual = setLogSink([this](Severity severity, const std::string& line) {
            if (severity == Severity::problem) lines.push_back(line);
        });
    }
    // The sink refers to this object, so the former one must be back in place before the lines are
    // destroyed.
    ~Problems() { setLogSink(usual); }
    std::vector<std::string> lines;
    LogSink usual;
};

// A data folder of its own, with its settings file.
struct DataFolder {
    // The order of these members matters: the files need the folder's path, and the settings' path
    // is asked of the files.
    drive::ScratchFolder scratch;
    Files files{scratch.path, scratch.path};
    std::string settings = files.writablePath("settings.json");

    void write(const std::string& name, std::string_view contents) {
        std::ofstream(fs::path(scratch.path) / name, std::ios::binary) << contents;
    }
    std::string contentsOf(const std::string& name) const {
        std::string contents;
        readWhole(fs::path(scratch.path) / name, contents);
        return contents;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(scratch.path)) names.push_back(entry.path().filename());
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared.
        std::ranges::sort(names);
        return names;
    }
};

// Root reads any file whatever its permissions, so there the file is tried as somebody else.
struct AsSomebodyElse {
    // Just the effective user changes, which lets the destructor return to root. Anyone but root
    // is bound by permissions already and stays as they are.
    AsSomebodyElse() : wasRoot(geteuid() == 0) {
        if (wasRoot) {
            EXPECT_EQ(seteuid(65534), 0);
        }
    }
    ~AsSomebodyElse() {
        if (wasRoot) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    // Kept from the start, because geteuid no longer gives 0 once the user has been switched.
    bool wasRoot;
};

}  // namespace

static int renamesOnto(const std::vector<std::string>& calls, std::string_view name) {
    return int(std::ranges::count_if(calls, [&](const std::string& call) {
        // The space before the name keeps a longer name with the same ending from counting, and a
        // rename from the draft counts by its target alone.
        return call.starts_with("rename") && call.ends_with(format(" {}", name));
    }));
}

TEST(Store, IsWrittenOnceAFrameWhateverChangedAndBeforeTheGameIsHiddenOrClosed) {
    // Outside the block below, so that the folder is still there when the file is read after the
    // game has closed.
    const drive::ScratchFolder data;
    const auto written = [&] {
        std::string settings;
        readWhole(data.path + "/settings.json", settings);
        return nlohmann::json::parse(settings);
    };
    {
        drive::Headless headless(data.path);
        desktop::MainLoop loop(headless.stage);
        // Declared last and so destroyed first: the write made on closing is not recorded, and
        // cannot touch a list that is gone.
        WatchedDisk disk;
        for (int key = 0; key < 17; ++key) store().set(format("key {}", key), key);
        EXPECT_EQ(renamesOnto(disk.calls, "settings.json"), 0);
        // The frame hands the file to a thread of its own to write.
        director().step(1. / 60);
        EXPECT_TRUE(store().settle());
        EXPECT_EQ(renamesOnto(disk.calls, "settings.json"), 1);
        EXPECT_EQ(written()["key 16"], 16);
        director().step(1. / 60);
        EXPECT_TRUE(store().settle());
        EXPECT_EQ(renamesOnto(disk.calls, "settings.json"), 1) << "nothing changed";
        // What frames hand over while a write is under way waits for it, and only the last of it is written then.
        {
            const HeldSyncs held;
            for (int frame = 0; frame < 5; ++frame) {
                store().set("frame", frame);
                director().step(1. / 60);
                // Without this wait, frame 1 might replace what frame 0 handed over before its
                // write had begun, and there would be one rename fewer. As it is, frame 0 is
                // written, then frame 4 for all that waited, which takes the count from 1 to 3.
                if (frame == 0) held.awaitOne();
            }
        }
        EXPECT_TRUE(store().settle());
        EXPECT_EQ(renamesOnto(disk.calls, "settings.json"), 3);
        EXPECT_EQ(written()["frame"], 4);

        // Held, as until the first picture is on the screen, what changed is handed over by the first frame after.
        store().holdWrites(true);
        store().set("held", true);
        director().step(1. / 60);
        // Under a hold even a flush writes nothing, and it still reports success.
        EXPECT_TRUE(store().flush());
        EXPECT_EQ(renamesOnto(disk.calls, "settings.json"), 3);
        store().holdWrites(false);
        director().step(1. / 60);
        EXPECT_TRUE(store().settle());
        EXPECT_EQ(written()["held"], true);

        // Going to the background writes whatever holds it, and so does closing (at the end).
        store().holdWrites(true);
        store().set("hidden", true);
        // Read straight afterwards without settling, so the handler has to finish the write before
        // it returns.
        loop.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
        EXPECT_EQ(written()["hidden"], true);

        // Closing as a write is under way waits for it and then writes what came since, so that the process may end
        // at once, its store never taken down.
        const size_t callsBefore = disk.calls.size();
        {
            const HeldSyncs held;
            store().set("closing", true);
            director().step(1. / 60);
            held.awaitOne();
            store().set("closed", true);
            // The flush below blocks this thread until the held sync ends, so another thread must
            // release it. The 50 milliseconds give the flush time to start waiting. The thread is
            // joined at the end of the block, before what it refers to is destroyed.
            const std::jthread disk([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                held.release();
            });
            EXPECT_TRUE(store().flush());
        }
        EXPECT_EQ(written()["closing"], true);
        EXPECT_EQ(written()["closed"], true);
        std::vector<std::string> settingsCalls;
        // Syncs of the folder are recorded too, under the folder's own name, and are left out
        // here.
        for (size_t call = callsBefore; call < disk.calls.size(); ++call)
            if (disk.calls[call].find("settings.json") != std::string::npos) settingsCalls.push_back(disk.calls[call]);
        const std::string draftSynced = "sync settings.json.tmp", renamed = "rename settings.json.tmp settings.json";
        EXPECT_THAT(settingsCalls, ElementsAre(draftSynced, renamed, draftSynced, renamed))
            << "the closing write begins only once the one under way has ended";
        store().holdWrites(true);
        store().set("at the end", true);
    }
    EXPECT_EQ(written()["at the end"], true);
}

// The file is then older than the game's settings, however few changed since; its next chance is the next flush.
TEST(Store, AWriteThatFailedIsMadeAgainByTheNextFlush) {
    const Problems problems;
    DataFolder data;
    const auto written = [&] {
        // With exceptions turned off, a missing or broken file parses to something that is no
        // object and counts as 0, which no round expects.
        const auto json = nlohmann::json::parse(data.contentsOf("settings.json"), nullptr, false);
        return json.is_object() ? json.value("SpineIndex", 0) : 0;
    };
    // Both ways of writing must fail alike: handed to the thread and settled, or flushed in the
    // call itself.
    const std::function<bool(Store&)> failedWrites[] = {[](Store& store) {
                                                            store.flushSoon();
                                                            return store.settle();
                                                        },
                                                        [](Store& store) { return store.flush(); }};
    int index = 0;
    for (const auto& failedWrite : failedWrites) {
        Store store(data.settings);
        // A folder in the draft's place cannot be opened as a file, and as it is not empty, a
        // plain remove does not clear it either.
        fs::create_directories(data.settings + ".tmp/in the way");
        store.set("SpineIndex", ++index);
        EXPECT_FALSE(failedWrite(store));
        // A failed write is not tried again by each frame, which would fail over and over; it
        // takes a flush, as below, or a new change.
        store.flushSoon();
        EXPECT_TRUE(store.settle()) << "a frame that changed nothing writes nothing";
        fs::remove_all(data.settings + ".tmp");
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(written(), index);
    }
    // Two stores failed on the same file, one in each round, yet the log has a single line.
    EXPECT_THAT(problems.lines, ElementsAre(HasSubstr("settings.json: cannot be saved")));
}

TEST(Store, KeepsWhatTheGameDoesNotUseAndTakesTheDefaultForAValueOfTheWrongType) {
    const Problems problems;
    DataFolder data;
    const auto kept = nlohmann::json::parse(R"({"pages": {"seen": [1, 2], "last": null}, "ribbons": [], "nobody": null,
        "Scale_Ratio": 2, "SpineIndex": "three", "isObbLoaded": [true], "MoreGamesLink": "https://example.org"})");
    data.write("settings.json", kept.dump());
    {
        Store store(data.settings);
        EXPECT_EQ(store.getFloat("Scale_Ratio"), 2);
        EXPECT_EQ(store.getString("MoreGamesLink"), "https://example.org");
        EXPECT_THAT(problems.lines, IsEmpty());
        // Each value is asked for twice, while its complaint must appear once.
        for (int time = 0; time < 2; ++time) {
            EXPECT_EQ(store.getInt("SpineIndex"), 0);
            EXPECT_FALSE(store.getBool("isObbLoaded"));
        }
        EXPECT_THAT(problems.lines, ElementsAre(HasSubstr("SpineIndex is not a whole number"),
                                                HasSubstr("isObbLoaded is not true or false")));
        // False is also what the getter gave, but it still has to replace the list in the file.
        // SpineIndex is not set, so its text stays as it was.
        store.set("isObbLoaded", false);
        store.set("AdView", true);
    }
    auto expected = kept;
    expected["isObbLoaded"] = false;
    expected["AdView"] = true;
    EXPECT_EQ(nlohmann::json::parse(data.contentsOf("settings.json")), expected);
}

TEST(Store, LeavesAFileThatCannotBeReadAsItIsAndRunsOnDefaults) {
    const Problems problems;
    DataFolder data;
    const std::string settings = R"({"Scale_Ratio": 2.0})";
    data.write("settings.json", settings);
    // Replacing a file by a rename needs rights to the folder and not to the file. With the folder
    // open to all, nothing but the store's own restraint keeps the unreadable file in place.
    fs::permissions(data.scratch.path, fs::perms::all);
    fs::permissions(data.settings, fs::perms::none);
    {
        // Declared before the store, so that the store's destructor, too, runs without root's
        // rights.
        const AsSomebodyElse somebody;
        Store store(data.settings);
        EXPECT_EQ(store.getFloat("Scale_Ratio"), 0);
        store.set("Scale_Ratio", 1.f);
        EXPECT_EQ(store.getFloat("Scale_Ratio"), 1);
        EXPECT_FALSE(store.flush());
        // Leaves a change pending for the destructor, which must not write it over the file
        // either.
        store.set("Scale_Ratio", 3.f);
    }
    EXPECT_EQ(data.contentsOf("settings.json"), settings);
    EXPECT_THAT(data.names(), ElementsAre("settings.json"));
    EXPECT_THAT(problems.lines, ElementsAre(HasSubstr("Permission denied; starting with defaults")));
}

TEST(Files, APictureOrTheSettingsAreOnTheDiskBeforeTheyTakeTheOldFilesPlace) {
    DataFolder data;
    const std::string folder = fs::canonical(data.scratch.path).filename();
    const std::pair<std::string, std::function<void()>> saves[] = {
        {"lipIMG.png", [&] { EXPECT_TRUE(Image(4, 4, Color::white).save(data.files.writablePath("lipIMG.png"))); }},
        {"settings.json", [&] { Store(data.settings).set("SpineIndex", 2); }}};
    for (const auto& [name, save] : saves) {
        WatchedDisk disk;
        save();
        // Syncing the draft before the rename means that the name leads to the old contents or the
        // new, and not to half of them, after a power cut. The folder is synced last because the
        // rename itself is a change to the folder.
        EXPECT_THAT(disk.calls,
                    ElementsAre("sync " + name + ".tmp", format("rename {}.tmp {}", name, name), "sync " + folder));
    }
}

TEST(Files, DraftsThatAKilledRunLeftAreClearedAtStart) {
    const drive::ScratchFolder folder;
    for (const char* name : {"lipIMG.png.tmp", "settings.json.tmp", "lipIMG.png", "settings.json"})
        std::ofstream(fs::path(folder.path) / name) << "half";
    // A folder is no draft, whatever its name ends in, and has to stay.
    fs::create_directory(fs::path(folder.path) / "pages.tmp");

    const Files files(folder.path, folder.path);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path)) names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::UnorderedElementsAre("lipIMG.png", "settings.json", "pages.tmp"));
}

// With nowhere to keep them, the settings and pictures of the run are lost at its end, and the log says so once.
TEST(Files, WithoutAFolderNothingIsSavedAndOnlyTheFolderIsComplainedOf) {
    const drive::ScratchFolder scratch;
    std::ofstream(fs::path(scratch.path) / "plain") << "not a folder";
    const std::pair<std::string, const char*> folders[] = {
        {"", nullptr}, {scratch.path + "/plain/larkspell", "plain/larkspell: Not a directory; nothing will be saved"}};

    const auto cwd = fs::current_path();
    // If an empty folder name led to relative paths, files would be written to the current folder;
    // from here the listing at the end would find them.
    fs::current_path(scratch.path);
    for (const auto& [folder, complaint] : folders) {
        const Problems problems;
        Files files(scratch.path, folder);
        Store store(files.writablePath("settings.json"));
        store.set("SpineIndex", 2);
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(Image(4, 4, Color::white).save(files.writablePath("lipIMG.png")));
        if (complaint) EXPECT_THAT(problems.lines, ElementsAre(HasSubstr(complaint)));
        else EXPECT_THAT(problems.lines, IsEmpty());
    }
    // Left before the scratch folder is removed, so that later tests do not run in a folder that
    // is gone.
    fs::current_path(cwd);
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(scratch.path)) names.push_back(entry.path().filename());
    EXPECT_THAT(names, ElementsAre("plain"));
}
