#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class Sense { touch, fingers, keys, tilt };

enum class Key { back };

struct Touch {
    int finger;
    // In the space of the layer that is told.
    Vec2 at, previous;
    Vec2 onScreen;
};

}  // namespace engine
