/*
 * Keeps parsed rigs in memory for one run, while the store holds the index that leads to them. A
 * request goes to `recall` first; on a miss the rig is loaded and `remember` files it in the next
 * slot. The store's entries outlive the program but `mydata` does not, so `reset` has to clear the
 * old flags before the first `get` of a launch.
 */
#include "shell/SkeletonDataCache.h"

#include "engine/core/Log.h"
#include "engine/platform/Store.h"

#include <algorithm>

using namespace engine;

namespace {

struct Cached {
    std::string atlas;
    std::shared_ptr<const SkeletonData> data;
};

std::array<Cached, 200> mydata;  // slot 0 is never used

// Every cached atlas is logged under a number, so that the next launch can find its flag.
constexpr int firstLogNumber = 1000;

std::string flagKey(std::string_view atlas) { return format("SpineDataFlag_{}", atlas); }
std::string slotKey(std::string_view atlas) { return format("SpineDataIndexNumber_{}", atlas); }
bool isSlot(int slot) { return slot > 0 && slot < std::ssize(mydata); }

// The array and the counters restart together, because a stored slot number means nothing once the
// array is empty.
void startIndex(bool inUse) {
    mydata = {};
    store().set("SpineIndex", 1);
    store().set("IsAppOpenFirsTime_Spine", inUse);
    store().set("SpineResetData", firstLogNumber);
}

// A run that was killed half-way through `remember` leaves a flag that no launch clears, so the slot has the last word.
std::shared_ptr<const SkeletonData> recall(std::string_view atlas) {
    const int slot = store().getInt(slotKey(atlas));
    return store().getBool(flagKey(atlas)) && isSlot(slot) && mydata[slot].atlas == atlas ? mydata[slot].data : nullptr;
}

void remember(std::string_view atlas, std::shared_ptr<const SkeletonData> data) {
    const int slot = store().getInt("SpineIndex"), logNumber = store().getInt("SpineResetData");
    // Slots 1 to 199 can be filled. After that the counter stays at 200, and `get` still returns
    // further rigs but loads them anew each time.
    if (!isSlot(slot)) return;

    mydata[slot] = {std::string(atlas), std::move(data)};
    store().set(flagKey(atlas), true);
    store().set(slotKey(atlas), slot);
    store().set("SpineIndex", slot + 1);
    // Slot and log number advance in step: slot 1 is logged as 1000, slot 2 as 1001.
    store().set(std::to_string(logNumber), std::string(atlas));
    store().set("SpineResetData", logNumber + 1);
}

}  // namespace

void SkeletonDataCache::reset() {
    const int last = std::min(store().getInt("SpineResetData"), firstLogNumber + int(mydata.size()));
    for (int number = firstLogNumber; number <= last; ++number)
        store().set(flagKey(store().getString(std::to_string(number))), false);
    startIndex(false);
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::get(std::string_view jsonFile, std::string_view atlasFile) {
    if (!store().getBool("IsAppOpenFirsTime_Spine")) startIndex(true);
    if (auto data = recall(atlasFile)) {
        trace("{} Created From Cache Animations ", atlasFile);
        return data;
    }
    auto data = SkeletonData::load(jsonFile, atlasFile);
    // A failed load is not remembered, so the next request tries the files again.
    if (data) {
        trace("{} Created From File ", atlasFile);
        remember(atlasFile, data);
    }
    return data;
}
