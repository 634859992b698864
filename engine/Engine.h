#pragma once

#include "engine/action/ActionRunner.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Store.h"
#include "engine/render/Glyphs.h"
#include "engine/render/Gpu.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Holds.h"
#include "engine/scene/Timers.h"

namespace engine {

// The whole engine. A host makes one, after its Host and its GL context. Each part may use those before it.
struct Engine {
    Engine(std::string assetFolder, std::string writableFolder)
        : files(std::move(assetFolder), std::move(writableFolder)) {}

    Files files;
    Store store{files.writablePath("settings.json")};
    Audio audio;
    Gpu gpu;
    Glyphs glyphs;
    TextureCache textures;
    Timers timers;
    Holds holds;
    ActionRunner actions;
    Input input;
    Director director;
};

}  // namespace engine
