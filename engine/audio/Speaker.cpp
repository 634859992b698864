#include "engine/audio/Speaker.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <SDL.h>
#include <dlfcn.h>
#include <mpg123.h>

// The mp3 decoder writes every flaw that it meets to the standard error, unless it is told not to, and the sound
// library makes its decoders without telling them. Made here, they are told; the game says itself what it could not
// play.
extern "C" __attribute__((visibility("default"))) mpg123_handle* mpg123_new(const char* decoder, int* error) {
    static const auto made = reinterpret_cast<decltype(&mpg123_new)>(dlsym(RTLD_NEXT, "mpg123_new"));
    mpg123_handle* handle = made ? made(decoder, error) : nullptr;
    if (handle) mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    return handle;
}

#include <utility>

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

std::unique_ptr<Speaker> Speaker::open() {
    quietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        logProblem("no sound device ({}); playing silently", SDL_GetError());
        return nullptr;
    }
    auto speaker = std::make_unique<Speaker>();
    Mix_AllocateChannels(int(speaker->channels.size()));
    Mix_SetPostMix(mixed, speaker.get());
    return speaker;
}

Speaker::~Speaker() {
    stopAll();
    stopMusic();
    purgeUnused();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::play(SoundId id, std::string_view file, bool loop) {
    const auto asked = Clock::now();
    auto sound = decoded(file);
    if (!sound) return;

    const int channel = freestChannel();
    Mix_PlayChannel(channel, sound.get(), loop ? endlessly : 0);
    channels[channel] = {id, loop, std::move(sound)};
    const std::scoped_lock guard(unmixedLock);
    unmixed.push_back({std::string(file), asked});
}

void Speaker::mixed(void* speaker, Uint8*, int) {
    auto& self = *static_cast<Speaker*>(speaker);
    const std::scoped_lock guard(self.unmixedLock);
    for (const Asked& sound : std::exchange(self.unmixed, {}))
        trace("sound: {} reached the mixer {:.1f} ms after it was asked for", sound.file,
              std::chrono::duration<double, std::milli>(Clock::now() - sound.at).count());
}

std::shared_ptr<Mix_Chunk> Speaker::decoded(std::string_view file) {
    if (const auto known = sounds.find(file); known != sounds.end()) return known->second;

    Mix_Chunk* sound = Mix_LoadWAV(files().fullPath(file).c_str());
    if (!sound) files().complain(file, undecodable);
    return sounds[std::string(file)] = sound ? std::shared_ptr<Mix_Chunk>(sound, Mix_FreeChunk) : nullptr;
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
    for (int i = 0; i < std::ssize(channels); ++i)
        if (channels[i].id == id) Mix_HaltChannel(i);
}

void Speaker::stopAll() { Mix_HaltChannel(allChannels); }

void Speaker::setPaused(bool paused) { paused ? Mix_Pause(allChannels) : Mix_Resume(allChannels); }

void Speaker::setSuspended(bool suspended) { suspended ? Mix_PauseMusic() : Mix_ResumeMusic(); }

void Speaker::playMusic(std::string_view file) {
    track.reset(Mix_LoadMUS(files().fullPath(file).c_str()));
    if (!track) files().complain(file, undecodable);
    else if (Mix_PlayMusic(track.get(), endlessly) != 0) files().complain(file, Mix_GetError());
}

void Speaker::stopMusic() { track.reset(); }

void Speaker::setVolumes(float effects, float music) {
    Mix_Volume(allChannels, int(effects * MIX_MAX_VOLUME));
    Mix_VolumeMusic(int(music * MIX_MAX_VOLUME));
}

void Speaker::purgeUnused() {
    for (int i = 0; i < std::ssize(channels); ++i)
        if (!Mix_Playing(i)) channels[i] = {};
    std::erase_if(sounds, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace engine
