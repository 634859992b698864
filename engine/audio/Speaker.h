#pragma once

#include "engine/audio/Audio.h"

#include <SDL_mixer.h>

#include <array>
#include <chrono>
#include <map>
#include <mutex>

namespace engine {

// The sound device, behind Audio.
class Speaker {
public:
    // Null, with a line in the log, when there is no device.
    static std::unique_ptr<Speaker> open();
    ~Speaker();

    void play(SoundId id, std::string_view file, bool loop);
    void stop(SoundId id);
    void stopAll();
    void setPaused(bool paused);
    void setSuspended(bool suspended);

    void playMusic(std::string_view file);
    void stopMusic();

    void setVolumes(float effects, float music);
    void purgeUnused();

private:
    struct Channel {
        SoundId id = 0;
        bool loops = false;
        std::shared_ptr<Mix_Chunk> sound;
    };

    using Clock = std::chrono::steady_clock;

    // A sound that has been started, and when it was asked for.
    struct Asked {
        std::string file;
        Clock::time_point at;
    };

    std::shared_ptr<Mix_Chunk> decoded(std::string_view file);
    int freestChannel() const;
    // On the device's thread, after each mix, which holds every sound started before it began.
    static void mixed(void* speaker, Uint8* stream, int length);

    std::array<Channel, 40> channels;
    std::map<std::string, std::shared_ptr<Mix_Chunk>, std::less<>> sounds;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> track{nullptr, Mix_FreeMusic};
    // For the trace: sounds that the mixer has not yet reached.
    std::mutex unmixedLock;
    std::vector<Asked> unmixed;
};

}  // namespace engine
