#pragma once

// The engine's everyday words and the game's state: what every file of the game takes for granted.

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/particles/Particles.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "shell/GameState.h"

using namespace engine;

// Screens are laid out in these points, whatever the window's size.
constexpr Vec2 designSize{768, 1024};
constexpr Vec2 screenCentre{384, 512};

// Where a node waits while it is not needed.
constexpr Vec2 offScreen{100000, 100000};

// On a phone a finger hides more, so tools are held further from it.
inline bool isSmallScreen() { return isIphone || isIphone5 || isIphone6; }
