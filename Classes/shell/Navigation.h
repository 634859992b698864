#pragma once

#include "shell/Basics.h"

// No screen includes another: it names where it wants to go, and the tables in Screens.cpp know the rest.

struct Screen {
    enum Way { offMap, onMap };

    std::string_view name;
    int level;  // what WhichLevel is while it runs, or 0 for a menu
    Way way;
    Scene* (*createScene)();
};

// For the benchmark, which builds each popup over the screen that opens it.
struct PopupEntry {
    std::string_view name, screen;
    Layer* (*create)();
};

std::span<const Screen> allScreens();
std::span<const PopupEntry> allPopups();

// Null when there is none.
const Screen* findScreen(std::string_view name);
const Screen* screenOfMapEntry(int entry);

enum class Fade { none, round, black };

// Replaces the running scene, unless a transition is already under way.
void goTo(std::string_view screen, Fade fade = Fade::round, float seconds = 1.5f);

// A screen built before it is gone to, so that its pictures are decoded while the one before it stays, as the title's
// while the splash does: gone to later with `goTo`, without a transition. Nothing is built ahead without decoding
// ahead (see TextureCache), where it would only make the build's work come sooner.
struct BuiltAhead {
    std::string name;
    std::shared_ptr<Scene> scene;
};
BuiltAhead buildAhead(std::string_view screen);
// To one built ahead, or, if none was, to the screen of its name as the other `goTo` does.
void goTo(BuiltAhead screen);
inline void goToMap() { goTo("LevelScreenNew"); }
