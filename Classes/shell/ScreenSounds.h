#pragma once

#include <span>
#include <string_view>
#include <vector>

// The effects and voices that a source file under Classes/ names, found in it when the game is built.
struct SoundsOfASource {
    std::string_view source;
    std::vector<std::string_view> sounds;
};
extern const std::vector<SoundsOfASource> soundsOfSources;

// Where a screen's sounds are named: each is a folder under Classes/ and the beginning of the names of its files there,
// empty for all of them; "salon/Nail" is salon/NailView.cpp, salon/NailPanel.h and the rest. Empty for a screen that is
// not known.
std::span<const std::string_view> soundSourcesOf(std::string_view screen);
// Every sound that those sources name, each once.
std::vector<std::string_view> soundsOf(std::string_view screen);

// Begins decoding them on a worker, as the screen is built, so that none waits for its decoder when it is first played.
void preloadSoundsOf(std::string_view screen);
