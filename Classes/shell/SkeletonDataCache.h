#pragma once

#include "engine/skeleton/SkeletonData.h"

// Each rig is parsed once a run, and known by its atlas alone. The index is kept in the store.
namespace SkeletonDataCache {

// The index outlives the run and the data does not, so every launch begins with this.
void reset();

// Null if the rig cannot be read.
std::shared_ptr<const engine::SkeletonData> get(std::string_view jsonFile, std::string_view atlasFile);

}  // namespace SkeletonDataCache
