#pragma once

#include "engine/core/Service.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class Speaker;

// Never 0 and never reused, so an old id is always safe to stop.
using SoundId = uint32_t;

// One looping music track and any number of effects. Until a device is open it keeps its books in silence.
class Audio : public Service<Audio> {
public:
    Audio();
    ~Audio();

    // Decodes effects on a worker, instead of on the game's thread when each is first played. Set before the device is
    // opened.
    bool decodeAhead = true;
    // It may be opened once the game has begun.
    bool openDevice();
    // While it is suspended, the music is not decoded, which muting alone would not spare.
    void setSuspended(bool suspended);

    // Decodes an effect before it is played, for a scene that knows what it will play.
    void preload(std::string_view file);
    SoundId playEffect(std::string_view file);
    // It ends with its owner, if nobody stops it before.
    SoundId loopEffect(std::string_view file, const Node& owner);
    void stopEffect(SoundId id);
    void stopLoopsOf(const Node& owner);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    void playMusic(std::string_view file);
    void stopMusic();

    // 0 to 1.
    void setEffectsVolume(float volume);
    void setMusicVolume(float volume);
    float effectsVolume() const { return volumes.effects; }
    float musicVolume() const { return volumes.music; }

    // Frees the decoded effects that are not sounding.
    void purgeUnused();
    // At the end of each frame: the log's lines of what the sound device and the decoders did since the last.
    void endFrame();

    struct Loop {
        SoundId id;
        std::string file;
        const Node* owner;
    };
    const std::vector<Loop>& loopingEffects() const { return loops; }
    const std::string& currentMusic() const { return musicFile; }

    std::function<void(std::string_view file)> onPlay;
    // Told of each effect that is preloaded, with a device or without one.
    std::function<void(std::string_view file)> onPreload;

private:
    SoundId start(std::string_view file, const Node* loopOwner);

    std::unique_ptr<Speaker> speaker;
    // Preloaded before the device opened, since the last purge and before it, to be decoded once it has.
    std::set<std::string, std::less<>> preloadedEarly, preloadedBefore;
    std::vector<Loop> loops;
    std::string musicFile;
    SoundId lastId = 0;
    struct {
        float effects = 1, music = 1;
    } volumes;
};

inline Audio& audio() { return Audio::instance(); }

inline SoundId playEffect(std::string_view file) { return audio().playEffect(file); }
inline void stopEffect(SoundId id) { audio().stopEffect(id); }
inline void stopAllEffects() { audio().stopAllEffects(); }

}  // namespace engine
