/*
 * Keeps books of what should sound, and passes requests on to a speaker if there is one. Volumes,
 * the music's name and the loops are noted with or without a device, and opening one plays them
 * back to it. Names to preload are noted only while there is no speaker. Pausing and suspending
 * are not noted, and without a speaker have no effect.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Speaker.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <utility>

namespace engine {

Audio::Audio() = default;
Audio::~Audio() = default;

// Opened late, it takes up what its books hold: the volumes, the music, the looping effects and what was preloaded. A
// single effect asked for before is over.
bool Audio::openDevice() {
    speaker = Speaker::open(decodeAhead);
    // Both lists are emptied whether or not the device opened; volumes, music and loops stay in
    // the books.
    const auto early = std::exchange(preloadedEarly, {}), before = std::exchange(preloadedBefore, {});
    if (!speaker) return false;
    for (const auto* preloaded : {&before, &early})
        for (const std::string& file : *preloaded) speaker->preload(file);
    // Volumes go first, so that the music and the loops start with them already set.
    speaker->setVolumes(volumes.effects, volumes.music);
    if (!musicFile.empty()) speaker->playMusic(musicFile);
    // The loops keep the ids given out when they were asked for, so callers can still stop them by
    // those.
    for (const Loop& loop : loops) speaker->play(loop.id, loop.file, loop.owner);
    return true;
}

void Audio::setSuspended(bool suspended) {
    if (speaker) speaker->setSuspended(suspended);
}

void Audio::preload(std::string_view file) {
    if (file.empty()) return;
    if (onPreload) onPreload(file);
    if (speaker) speaker->preload(file);
    else preloadedEarly.emplace(file);
}

SoundId Audio::playEffect(std::string_view file) { return start(file, nullptr); }
SoundId Audio::loopEffect(std::string_view file, const Node& owner) { return start(file, &owner); }

SoundId Audio::start(std::string_view file, const Node* loopOwner) {
    // An id is used up even if the file is not found, so the caller always has one to pass to
    // `stopEffect`, where it then matches no loop.
    const SoundId id = ++lastId;
    if (!files().locate(file)) return id;

    if (onPlay) onPlay(file);
    if (loopOwner) loops.push_back({id, std::string(file), loopOwner});
    if (speaker) speaker->play(id, file, loopOwner);
    return id;
}

void Audio::stopEffect(SoundId id) {
    std::erase_if(loops, [id](const Loop& loop) { return loop.id == id; });
    if (speaker) speaker->stop(id);
}

void Audio::stopLoopsOf(const Node& owner) {
    // Backwards, because `stopEffect` erases from this same list: what moves down into the gap has
    // already been looked at.
    for (size_t i = loops.size(); i-- > 0;)
        if (loops[i].owner == &owner) stopEffect(loops[i].id);
}

void Audio::stopAllEffects() {
    loops.clear();
    if (speaker) speaker->stopAll();
}

void Audio::pauseAllEffects() {
    if (speaker) speaker->setPaused(true);
}

void Audio::resumeAllEffects() {
    if (speaker) speaker->setPaused(false);
}

void Audio::playMusic(std::string_view file) {
    // The old music ends even if the new file is not found, and `musicFile` then stays empty.
    // Asking for the music that is playing starts it afresh.
    stopMusic();
    if (!files().locate(file)) return;

    musicFile = file;
    trace("music: {}", file);
    if (onPlay) onPlay(file);
    if (speaker) speaker->playMusic(file);
}

void Audio::stopMusic() {
    musicFile.clear();
    if (speaker) speaker->stopMusic();
}

void Audio::setEffectsVolume(float volume) {
    volumes.effects = volume;
    if (speaker) speaker->setVolumes(volumes.effects, volumes.music);
}

void Audio::setMusicVolume(float volume) {
    volumes.music = volume;
    trace("music volume: {}", volume);
    if (speaker) speaker->setVolumes(volumes.effects, volumes.music);
}

// Without a device, what was preloaded is kept through one purge, as the device keeps what it decoded.
void Audio::purgeUnused() {
    if (speaker) speaker->purgeUnused();
    else preloadedBefore = std::exchange(preloadedEarly, {});
}

void Audio::endFrame() {
    if (speaker) speaker->report();
}

}  // namespace engine
