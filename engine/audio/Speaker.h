#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Workers.h"

#include <SDL_mixer.h>

#include <array>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>

namespace engine {

// The sound device, behind Audio. With `decodeAhead`, effects are decoded on a worker: a sound asked for before its
// samples are ready starts as soon as they are, and the game's thread never waits for a decoder.
class Speaker {
public:
    // Null, with a line in the log, when there is no device.
    static std::unique_ptr<Speaker> open(bool decodeAhead);
    Speaker(bool decodeAhead, bool playsMp3);
    ~Speaker();

    // Begins decoding it, unless that is done or under way.
    void preload(std::string_view file);
    void play(SoundId id, std::string_view file, bool loop);
    void stop(SoundId id);
    void stopAll();
    void setPaused(bool paused);
    void setSuspended(bool suspended);

    void playMusic(std::string_view file);
    void stopMusic();

    void setVolumes(float effects, float music);
    // On the game's thread: writes to the log what the device's thread and the decoders have noted since.
    void report();
    // Frees the samples that are not sounding.
    void purgeUnused();

private:
    using Clock = std::chrono::steady_clock;

    struct Start {
        SoundId id;
        bool loop;
        Clock::time_point asked;
    };

    // One file's samples, once they are decoded; null for a file that could not be.
    struct Sound {
        std::string file;
        std::shared_ptr<Mix_Chunk> samples;
        bool decoded = false;
        std::vector<Start> waiting;
        bool preloaded = false;  // since the last purge
        bool urgent = false;     // played before it was decoded
    };

    struct Channel {
        SoundId id = 0;
        bool loops = false;
        std::shared_ptr<Mix_Chunk> sound;
    };

    // A sound that has been started, and when it was asked for.
    struct Asked {
        std::string file;
        Clock::time_point at, reached;
    };

    Sound& wanted(std::string_view file, bool toPlay);
    void decode(Sound& sound, const std::string& path);
    void finish(Sound& sound, Mix_Chunk* samples);
    void start(const Sound& sound, const Start& start);
    // An mp3 file, when there is no decoder for it: the log has said so once, at the start.
    bool isSilent(std::string_view file) const;
    void reportProblems();
    int freestChannel() const;
    // On the device's thread, after each mix, which holds every sound started before it began.
    static void mixed(void* speaker, Uint8* stream, int length);

    std::mutex lock;  // over the sounds and the channels, which a decoder reaches too
    std::array<Channel, 40> channels;
    std::map<std::string, std::shared_ptr<Sound>, std::less<>> sounds;
    // Decoders may not write to the log, so the game's thread does, at its next call.
    std::vector<std::string> unreported;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> track{nullptr, Mix_FreeMusic};
    // For the trace: sounds that the mixer has not yet reached, and those that it has, which the trace has not told.
    // The device's thread writes no log: whatever a sink of the log does, it does on the game's thread.
    std::mutex unmixedLock;
    std::vector<Asked> unmixed, mixedOnes;
    const bool decodesAhead, playsMp3;
    std::optional<Workers> preloaders, players;
};

}  // namespace engine
