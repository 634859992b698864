// libFuzzer's way into the readers of plists, skeletons, atlases and the store. READER in the environment picks one.
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Plist.h"
#include "engine/platform/Store.h"
#include "engine/skeleton/SkeletonData.h"

#include <cstdlib>
#include <filesystem>

using namespace engine;

// The values are dropped, since only reading them matters. Nested items are walked to any depth.
static void walk(const Plist& value) {
    value.numbers();
    for (const std::string& key : value.keys()) value[key].number();
    for (const Plist& item : value.items()) walk(item);
}

// Every index that a skeletal node would follow.
static void walk(const std::shared_ptr<const SkeletonData>& rig) {
    // No rig means that the reader refused the input, which is a fair outcome.
    if (!rig) return;

    // at() throws on an index out of range, and nothing here catches it, so the fuzzer stops on
    // that input.
    for (const auto& slot : rig->slots) {
        (void)rig->bones.at(slot.bone);
        (void)rig->slots.at(slot.follows);
        for (const auto& picture : slot.pictures) (void)rig->pages.at(picture.page);
    }
    for (const Animation& animation : rig->animations)
        for (const Timeline& timeline : animation.timelines) {
            // Channels before picture move a bone and the others a slot, so the target is held
            // against the matching list.
            if (timeline.target >=
                (timeline.channel < Timeline::Channel::picture ? rig->bones.size() : rig->slots.size()))
                std::abort();
            // Samples the start, a point between and the very end.
            for (float part : {0.f, 0.4f, 1.f}) timeline.valueAt(part * animation.duration);
        }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t count) {
    // Read on the first input and kept for the whole process.
    static const std::string_view reader = std::getenv("READER");
    static Files folders(std::getenv("ASSETS"), std::getenv("SCRATCH"));
    // Bad input is the normal case here, and its log lines would drown the fuzzer's own output.
    setLogSink([](Severity, const std::string&) {});

    const std::string path = folders.writablePath("input");
    folders.replace(path, {reinterpret_cast<const char*>(bytes), count});
    if (reader == "plist") walk(Plist::load(path));
    if (reader == "skeleton") walk(SkeletonData::load(path, "Butterfly.atlas"));
    // Only the atlas is fuzzed, against a skeleton from the assets, just as the line above fuzzes
    // the skeleton alone.
    if (reader == "atlas") walk(SkeletonData::load("Butterfly.json", path));
    if (reader == "store") {
        // This Store is gone by the end of the statement, so the next one has to read the value
        // back from the file.
        Store(path).set("touched", true);
        if (!Store(path).getBool("touched")) std::abort();
        std::filesystem::remove(path + ".garbled");
    }
    return 0;
}
