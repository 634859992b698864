#pragma once

#include "engine/core/Service.h"
#include "engine/core/Workers.h"
#include "engine/render/Texture.h"

#include <future>
#include <map>
#include <optional>

namespace engine {

// A picture of the asset folder decoded on a thread of its own from the moment it is made, before the engine is, so
// that the first screen's picture waits for nothing while the window opens. A cache takes it when it is asked for.
class EarlyPicture {
public:
    EarlyPicture(std::string name, std::string path);

    // Until its file has been read and decoded, or found unreadable.
    void wait() const { decoded.wait(); }

private:
    friend class TextureCache;
    struct Decoded {
        Vec2 size;
        Pixels pixels;
    };

    std::string name, path;
    std::future<std::optional<Decoded>> decoded;
};

// Textures by file. The director purges it after every change of scene, so screens need not.
class TextureCache : public Service<TextureCache> {
public:
    TextureCache();

    // Null for a missing or garbled file. A file that was rewritten is read again.
    TexturePtr get(std::string_view file);
    // The same, and kept to the end of the run, never purged: for a picture that many scenes show at a moment when
    // nothing may wait, such as a transition's. Once decoded, it goes to the GPU at the next `uploadKept`.
    TexturePtr keep(std::string_view file);
    // Sends those kept that the workers have decoded to the GPU. Cheap when there are none.
    void uploadKept();

    // Textures in use stay valid through both.
    void purgeUnused();
    void purgeAll();

    // Given for the asset of its name, which it stands for the first time that name is asked for. One that could not be
    // read or decoded is left to `get`, which complains of it as ever, and one that nobody asks for before the first
    // purge is dropped.
    void adopt(EarlyPicture picture);

    void addFrame(std::string name, SpriteFrame frame);
    const SpriteFrame* frame(std::string_view name) const;

    // Decodes pictures on a few workers in the order asked for, instead of when each is first drawn. One drawn before
    // its turn is decoded there and then.
    bool decodeAhead = true;

private:
    struct Entry {
        TexturePtr texture;
        std::string version;
    };

    TexturePtr load(std::string_view file);
    TexturePtr takeEarly(std::string_view file);

    std::map<std::string, Entry, std::less<>> entries;
    std::map<std::string, SpriteFrame, std::less<>> frames;
    std::map<std::string, EarlyPicture, std::less<>> early;
    std::vector<TexturePtr> kept, keptToUpload;
    Workers decoders;
};

inline TextureCache& textures() { return TextureCache::instance(); }

}  // namespace engine
