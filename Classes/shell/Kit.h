#pragma once

// Everything that a screen is built from.

#include "shell/Basics.h"
#include "shell/CustomActions.h"
#include "shell/Factories.h"
#include "shell/Feedback.h"
#include "shell/GameLayer.h"
#include "shell/Language.h"
#include "shell/Navigation.h"
#include "shell/NodeStates.h"
#include "shell/ParticleSetup.h"
#include "shell/demoClass.h"
