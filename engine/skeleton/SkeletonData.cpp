/*
 * Reads a rig from its two JSON files and works out the value of a timeline at a given time. The
 * atlas comes first, since the pictures of the rig file are looked up in its regions; then come
 * bones, slots and animations, whose names and indices are checked against what was read before.
 * `load` reads on the calling thread unless `readAllAhead` has left the finished rig in
 * `readAhead`, which the two threads share under `readAheadLock`.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/platform/Files.h"
#include "engine/render/TextureCache.h"

#include <glm/gtx/easing.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

namespace engine {

// The readers throw at whatever is amiss, and `load` turns that into a line in the log.
namespace {

using Json = nlohmann::json;
using Channel = Timeline::Channel;
using Ease = Timeline::Ease;
using Regions = std::map<std::string, SkeletonData::Picture>;

// In the order of `Timeline::Channel`, since a name's place here is cast to the channel.
constexpr std::array<std::string_view, 5> channelNames{"rotate", "move", "scale", "picture", "alpha"};

void require(bool holds, const char* complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

float number(const Json& json) {
    const double value = json.get<double>();
    require(std::abs(value) < 1e7, "a number is out of range");
    return float(value);
}

// Refuses an index below 0 or not below the count, so nothing fits an empty list. A fraction is
// cut off: 2.7 gives 2.
size_t indexBelow(size_t count, const Json& json) {
    const float index = number(json);
    require(index >= 0 && index < float(count), "an index is out of range");
    return size_t(index);
}

Vec2 pair(const Json& json) { return {number(json.at(0)), number(json.at(1))}; }
Pose poseOf(const Json& json) {
    return {pair(json.at("position")), number(json.at("rotation")), pair(json.at("scale"))};
}

template <class Named> int indexOf(const std::vector<Named>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    require(found != list.end(), "a bone or a slot is unknown");
    return int(found - list.begin());
}

Regions readAtlas(const Json& json, SkeletonData& data) {
    data.pages = json.at("pages").get<std::vector<std::string>>();
    Regions regions;
    for (const auto& [name, cells] : json.at("regions").items())
        regions[name] = {indexBelow(data.pages.size(), cells.at(0)),
                         {number(cells.at(1)), number(cells.at(2)), number(cells.at(3)), number(cells.at(4))},
                         {}};
    return regions;
}

SkeletonData::Slot readSlot(const Json& json, const SkeletonData& data, const Regions& regions) {
    // The -1 stays when the slot's `picture` names none of its pictures, and the slot then rests
    // empty.
    SkeletonData::Slot slot{
        json.at("name"), size_t(indexOf(data.bones, json.at("bone"))), {}, -1, number(json.at("alpha"))};
    for (const Json& picture : json.at("pictures")) {
        const std::string name = picture.at("name");
        // Regions go by slot and picture: `open` in the slot `hand` is `hand/open`.
        const auto region = regions.find(format("{}/{}", slot.name, name));
        require(region != regions.end(), "a picture is not in the atlas");

        if (name == json.at("picture").get<std::string>()) slot.restPicture = int(slot.pictures.size());
        slot.pictures.push_back({region->second.page, region->second.region, poseOf(picture)});
    }
    return slot;
}

Timeline readTimeline(const Json& json, const SkeletonData& data) {
    const auto name = std::ranges::find(channelNames, json.at("channel").get<std::string>());
    require(name != channelNames.end(), "a channel is unknown");

    const auto channel = Channel(name - channelNames.begin());
    // The first three channels drive bones and the other two slots, which decides the list that
    // the target must lie in.
    Timeline timeline{
        channel, indexBelow(channel < Channel::picture ? data.bones.size() : data.slots.size(), json.at("target")), {}};
    // Four cells make a key: the time, two values and the ease. `at` throws when the last key is
    // cut short.
    const Json& cells = json.at("keys");
    for (size_t i = 0; i < cells.size(); i += 4)
        timeline.keys.push_back({number(cells.at(i)),
                                 {number(cells.at(i + 1)), number(cells.at(i + 2))},
                                 Ease(indexBelow(size_t(Ease::back) + 1, cells.at(i + 3)))});
    // `valueAt` relies on both: it needs at least one key, and it searches them by time.
    require(!timeline.keys.empty() && std::ranges::is_sorted(timeline.keys, {}, &Timeline::Key::time),
            "a timeline is empty or out of order");
    return timeline;
}

void readSkeleton(const Json& json, const Regions& regions, SkeletonData& data) {
    // A parent is looked up among the bones read so far, so it must come earlier, and
    // `Skeleton::placeBones` can go through the list once.
    for (const Json& bone : json.at("bones")) {
        const std::string parent = bone.at("parent");
        data.bones.push_back({bone.at("name"), parent.empty() ? -1 : indexOf(data.bones, parent), poseOf(bone)});
    }
    for (const Json& slot : json.at("slots")) data.slots.push_back(readSlot(slot, data, regions));
    // A slot may follow one that comes after it, so this waits until all the slots are there.
    for (size_t i = 0; i < data.slots.size(); ++i)
        data.slots[i].follows = indexOf(data.slots, json.at("slots").at(i).at("follows"));
    for (const Json& source : json.at("animations")) {
        Animation animation{source.at("name"), number(source.at("length")), {}};
        // `Skeleton::advance` divides by the length and ends loops at multiples of it, so it must
        // not be zero.
        require(animation.duration >= 0.001f, "an animation has no length");
        for (const Json& timeline : source.at("timelines")) animation.timelines.push_back(readTimeline(timeline, data));
        data.animations.push_back(std::move(animation));
    }
}

bool readFile(std::string_view file, const std::function<void(const Json&)>& read) {
    const auto text = files().read(file);
    try {
        if (text) read(Json::parse(*text));
        return text.has_value();
    } catch (const std::exception& error) {
        files().complain(file, error.what());
        return false;
    }
}

struct ReadAhead {
    std::shared_ptr<SkeletonData> data;
    std::string versions;
};

// Only touched under the lock: rigs read ahead, by the full paths of their two files.
std::mutex readAheadLock;
std::map<std::string, ReadAhead, std::less<>> readAhead;

// The newline keeps the two paths apart. Normalising works on the text alone, so `a/./b` and `a/b`
// meet without a look at the disk.
std::string keyOf(const std::string& jsonPath, const std::string& atlasPath) {
    const auto normal = [](const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); };
    return normal(jsonPath) + '\n' + normal(atlasPath);
}

// Quietly, on the reading thread: whatever is amiss gives nothing.
void readRigAhead(const std::string& jsonPath, const std::string& atlasPath) {
    std::string json, atlas;
    // Taken before the files are read: if one changes during the reading, its version differs in
    // `takeReadAhead`, and the rig is not used.
    const std::string versions = versionOf(jsonPath) + '|' + versionOf(atlasPath);
    if (!readWhole(atlasPath, atlas) || !readWhole(jsonPath, json)) return;
    try {
        auto data = std::make_shared<SkeletonData>();
        const Regions regions = readAtlas(Json::parse(atlas), *data);
        readSkeleton(Json::parse(json), regions, *data);
        const std::scoped_lock guard(readAheadLock);
        readAhead[keyOf(jsonPath, atlasPath)] = {std::move(data), versions};
    } catch (const std::exception&) {
    }
}

// Gives a rig away once: the entry leaves the map, so a second `load` of the same rig reads the
// files. Null, for a rig that is not there or out of date, sends `load` to the files too.
std::shared_ptr<const SkeletonData> takeReadAhead(std::string_view jsonFile, std::string_view atlasFile) {
    const std::string jsonPath = files().fullPath(jsonFile), atlasPath = files().fullPath(atlasFile);
    ReadAhead found;
    {
        const std::scoped_lock guard(readAheadLock);
        const auto entry = readAhead.find(keyOf(jsonPath, atlasPath));
        if (entry == readAhead.end()) return nullptr;
        found = std::move(entry->second);
        readAhead.erase(entry);
    }
    if (found.versions != versionOf(jsonPath) + '|' + versionOf(atlasPath)) return nullptr;
    found.data->name = jsonFile;
    return found.data;
}

float eased(Ease ease, float t) {
    switch (ease) {
        case Ease::smooth: return glm::smoothstep(0.f, 1.f, t);
        case Ease::linear: return t;
        case Ease::in: return glm::quadraticEaseIn(t);
        case Ease::out: return glm::quadraticEaseOut(t);
        case Ease::back: return glm::backEaseOut(t);
        // The way stays 0, so the old value holds until the very moment of the next key.
        case Ease::step: break;
    }
    return 0;
}

}  // namespace

Vec2 Timeline::valueAt(float time) const {
    // The first key later than `time`. Of two keys with the same time the second becomes `last`,
    // so the division below never has a zero under it. Linear keys of 10 at 1 second and 20 at 3
    // seconds give 12.5 at 1.5. Before the first key its value holds, and after the last one that
    // one's.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;

    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return glm::mix(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view jsonFile, std::string_view atlasFile) {
    if (auto ready = takeReadAhead(jsonFile, atlasFile)) return ready;

    auto data = std::make_shared<SkeletonData>();
    data->name = jsonFile;

    Regions regions;
    // The atlas must fill `regions` before the rig file needs them. If it fails, the rig file is
    // not opened, so one fault does not bring a second line, and the half-filled data is dropped.
    const bool isWhole = readFile(atlasFile, [&](const Json& json) { regions = readAtlas(json, *data); }) &&
                         readFile(jsonFile, [&](const Json& json) { readSkeleton(json, regions, *data); });
    return isWhole ? data : nullptr;
}

// Like the pictures, only where they are decoded ahead: the driver reads each when it is asked for, so that its runs
// repeat.
std::shared_future<void> SkeletonData::readAllAhead() {
    auto done = std::make_shared<std::promise<void>>();
    std::shared_future<void> allRead = done->get_future().share();
    if (!textures().decodeAhead) {
        done->set_value();
        return allRead;
    }
    // Static, so that it outlives this call, and later calls post to the same one.
    static Workers reader(1);
    reader.post([folder = files().fullPath(""), done] {
        namespace fs = std::filesystem;
        std::error_code unreadable;
        // An unreadable folder or a failed step ends the loop without a throw, and the future
        // still becomes ready.
        for (fs::directory_iterator file(folder, unreadable), end; !unreadable && file != end;
             file.increment(unreadable)) {
            const fs::path atlas = file->path();
            if (atlas.extension() != ".atlas") continue;
            const fs::path json = fs::path(atlas).replace_extension(".json");
            readRigAhead(json.string(), atlas.string());
        }
        done->set_value();
    });
    return allRead;
}

// The pointer leads into this data and holds only as long as it does; a `Skeleton` keeps its data
// alive through a shared pointer.
const Animation* SkeletonData::findAnimation(std::string_view animation) const {
    const auto found = std::ranges::find(animations, animation, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace engine
