#include "engine/audio/Speaker.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <SDL.h>
#include <dlfcn.h>
#include <mpg123.h>

#include <utility>

// The mp3 decoder writes every flaw that it meets to the standard error, unless it is told not to, and the sound
// library makes its decoders without telling them. Made here, they are told; the game says itself what it could not
// play.
extern "C" __attribute__((visibility("default"))) mpg123_handle* mpg123_new(const char* decoder, int* error) {
    static const auto made = reinterpret_cast<decltype(&mpg123_new)>(dlsym(RTLD_NEXT, "mpg123_new"));
    mpg123_handle* handle = made ? made(decoder, error) : nullptr;
    if (handle) mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    return handle;
}

namespace engine {

constexpr int allChannels = -1, endlessly = -1;
// The sound library's own words for this depend on the decoder that tried last.
constexpr const char* undecodable = "not a sound that can be played";

// ALSA writes a line for each step of its search for a device that is not there. The library stays loaded, so that
// the sound library's own loading of it finds it quiet.
static void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}

static void quietenAlsa() {
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW);
    const auto setHandler =
        alsa ? reinterpret_cast<int (*)(decltype(&ignoreAlsa))>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
    if (setHandler) setHandler(ignoreAlsa);
}

// Unless it is initialised first, the sound library loads and sets up its mp3 decoder the first time a file needs it,
// on whichever thread that is, and nothing keeps two decoders from doing so at once. Initialised, it does so as the
// device opens, here on the game's thread and before there is a worker. Without the decoder the one line here says
// why the mp3 files are silent, and none is tried or complained of; the one thread of the game tries the others, so
// that no two try together.
std::unique_ptr<Speaker> Speaker::open(bool decodeAhead) {
    quietenAlsa();
    const bool mp3 = Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3;
    if (!mp3) logProblem("no mp3 decoder ({}); the sounds and music in mp3 files are silent", Mix_GetError());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        logProblem("no sound device ({}); playing silently", SDL_GetError());
        Mix_Quit();
        return nullptr;
    }
    return std::make_unique<Speaker>(decodeAhead && mp3, mp3);
}

// A voice line takes a decoder a few milliseconds, and the pictures have workers of their own. A sound that is played
// before its turn among those preloaded is decoded by a second worker, so that it waits for no others.
Speaker::Speaker(bool decodeAhead, bool playsMp3) : decodesAhead(decodeAhead), playsMp3(playsMp3) {
    if (decodeAhead) preloaders.emplace(1), players.emplace(1);
    Mix_AllocateChannels(int(channels.size()));
    Mix_SetPostMix(mixed, this);
}

Speaker::~Speaker() {
    preloaders.reset();
    players.reset();
    stopAll();
    stopMusic();
    purgeUnused();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A missing file is complained of when it is played.
void Speaker::preload(std::string_view file) {
    const std::scoped_lock guard(lock);
    if (sounds.contains(file) || files().has(file)) wanted(file, false).preloaded = true;
}

void Speaker::play(SoundId id, std::string_view file, bool loop) {
    const Start asked{id, loop, Clock::now()};
    const std::scoped_lock guard(lock);
    if (decodesAhead && !sounds.contains(file)) trace("decoding: {} was played before it was preloaded", file);
    Sound& sound = wanted(file, true);
    if (!sound.decoded) return sound.waiting.push_back(asked);
    if (sound.samples) start(sound, asked);
}

// Called with the lock held, on the game's thread.
Speaker::Sound& Speaker::wanted(std::string_view file, bool toPlay) {
    auto known = sounds.find(file);
    const bool isNew = known == sounds.end();
    if (isNew) known = sounds.emplace(file, std::make_shared<Sound>(Sound{.file = std::string(file)})).first;
    Sound& sound = *known->second;
    const bool overdue = toPlay && !sound.decoded && !sound.urgent;
    if (!decodesAhead) {
        if (isNew) finish(sound, isSilent(file) ? nullptr : Mix_LoadWAV(files().fullPath(file).c_str()));
    } else if (isNew || overdue) {
        sound.urgent = toPlay;
        (toPlay ? players : preloaders)->post([this, decoding = known->second, path = files().fullPath(file)] {
            decode(*decoding, path);
        });
    }
    reportProblems();
    return sound;
}

// On a worker. Whichever of the two gets to a sound first decodes it.
void Speaker::decode(Sound& sound, const std::string& path) {
    if (const std::scoped_lock guard(lock); sound.decoded) return;
    Mix_Chunk* samples = Mix_LoadWAV(path.c_str());
    const std::scoped_lock guard(lock);
    if (sound.decoded) return Mix_FreeChunk(samples);
    finish(sound, samples);
}

// Called with the lock held. A sound stopped while it was decoded is no longer waiting, and never starts.
void Speaker::finish(Sound& sound, Mix_Chunk* samples) {
    sound.samples = samples ? std::shared_ptr<Mix_Chunk>(samples, Mix_FreeChunk) : nullptr;
    sound.decoded = true;
    if (!samples && !isSilent(sound.file)) unreported.push_back(sound.file);
    for (const Start& waiting : std::exchange(sound.waiting, {}))
        if (sound.samples) start(sound, waiting);
}

void Speaker::start(const Sound& sound, const Start& start) {
    const int channel = freestChannel();
    Mix_PlayChannel(channel, sound.samples.get(), start.loop ? endlessly : 0);
    channels[channel] = {start.id, start.loop, sound.samples};
    const std::scoped_lock guard(unmixedLock);
    unmixed.push_back({sound.file, start.asked});
}

// The device's thread only notes when; the log is written on the game's thread, by `report`.
void Speaker::mixed(void* speaker, Uint8*, int) {
    auto& self = *static_cast<Speaker*>(speaker);
    const std::scoped_lock guard(self.unmixedLock);
    const auto now = Clock::now();
    for (Asked& sound : self.unmixed) sound.reached = now;
    self.mixedOnes.insert(self.mixedOnes.end(), std::make_move_iterator(self.unmixed.begin()),
                          std::make_move_iterator(self.unmixed.end()));
    self.unmixed.clear();
}

void Speaker::report() {
    std::vector<Asked> reached;
    if (const std::scoped_lock guard(unmixedLock); !mixedOnes.empty()) std::swap(reached, mixedOnes);
    for (const Asked& sound : reached)
        trace("sound: {} reached the mixer {:.1f} ms after it was asked for", sound.file,
              std::chrono::duration<double, std::milli>(sound.reached - sound.at).count());
    if (const std::scoped_lock guard(lock); !unreported.empty()) reportProblems();
}

// A silent channel, or else the one with the oldest effect that does not loop.
int Speaker::freestChannel() const {
    const auto claim = [&](int i) { return std::pair(channels[i].loops, channels[i].id); };
    int freest = 0;
    for (int i = 0; i < std::ssize(channels); ++i) {
        if (!Mix_Playing(i)) return i;
        if (claim(i) < claim(freest)) freest = i;
    }
    return freest;
}

void Speaker::stop(SoundId id) {
    const std::scoped_lock guard(lock);
    for (auto& [file, sound] : sounds)
        std::erase_if(sound->waiting, [id](const Start& start) { return start.id == id; });
    for (int i = 0; i < std::ssize(channels); ++i)
        if (channels[i].id == id) Mix_HaltChannel(i);
}

void Speaker::stopAll() {
    const std::scoped_lock guard(lock);
    for (auto& [file, sound] : sounds) sound->waiting.clear();
    Mix_HaltChannel(allChannels);
}

void Speaker::setPaused(bool paused) { paused ? Mix_Pause(allChannels) : Mix_Resume(allChannels); }

void Speaker::setSuspended(bool suspended) { suspended ? Mix_PauseMusic() : Mix_ResumeMusic(); }

void Speaker::playMusic(std::string_view file) {
    track.reset();
    if (isSilent(file)) return;
    track.reset(Mix_LoadMUS(files().fullPath(file).c_str()));
    if (!track) files().complain(file, undecodable);
    else if (Mix_PlayMusic(track.get(), endlessly) != 0) files().complain(file, Mix_GetError());
}

void Speaker::stopMusic() { track.reset(); }

void Speaker::setVolumes(float effects, float music) {
    Mix_Volume(allChannels, int(effects * MIX_MAX_VOLUME));
    Mix_VolumeMusic(int(music * MIX_MAX_VOLUME));
}

// What was preloaded before the purge, as a scene is built before the one before it has gone, is kept once.
void Speaker::purgeUnused() {
    const std::scoped_lock guard(lock);
    for (int i = 0; i < std::ssize(channels); ++i)
        if (!Mix_Playing(i)) channels[i] = {};
    std::erase_if(sounds, [](const auto& entry) {
        const Sound& sound = *entry.second;
        return sound.decoded && !sound.preloaded && sound.samples.use_count() <= 1;
    });
    for (auto& [file, sound] : sounds) sound->preloaded = false;
    reportProblems();
}

bool Speaker::isSilent(std::string_view file) const { return !playsMp3 && file.ends_with(".mp3"); }

void Speaker::reportProblems() {
    for (const std::string& file : std::exchange(unreported, {})) files().complain(file, undecodable);
}

}  // namespace engine
