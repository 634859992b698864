#pragma once

#include "engine/audio/Audio.h"

#include <SDL_mixer.h>

#include <array>
#include <map>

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

    std::shared_ptr<Mix_Chunk> decoded(std::string_view file);
    int freestChannel() const;

    std::array<Channel, 40> channels;
    std::map<std::string, std::shared_ptr<Mix_Chunk>, std::less<>> sounds;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> track{nullptr, Mix_FreeMusic};
};

}  // namespace engine
