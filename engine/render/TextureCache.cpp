#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <algorithm>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

// Assets never change; what the game saves does.
static std::string versionOfPicture(std::string_view file) {
    return isFullPath(file) ? versionOf(std::string(file)) : std::string();
}

namespace {

// A picture's file, read and measured, which checks every chunk of it.
struct Png {
    std::string bytes;
    Vec2 size;

    // Or why not.
    static std::optional<Png> read(const std::string& path, std::string& reason) {
        Png png;
        if (!readWhole(path, png.bytes)) {
            reason = std::strerror(errno);
            return std::nullopt;
        }
        const auto size = Image::measure(png.bytes, reason);
        if (!size) return std::nullopt;
        png.size = *size;
        return png;
    }

    // Measuring checked every chunk, so decoding need not.
    Pixels decoded() const { return Pixels::scanned(Image::decode(bytes, Checksums::skip)); }
};

}  // namespace

// Read, measured and decoded as `load` does.
EarlyPicture::EarlyPicture(std::string name, std::string path) : name(std::move(name)), path(std::move(path)) {
    decoded = std::async(std::launch::async, [path = this->path]() -> std::optional<Decoded> {
        std::string reason;
        const auto png = Png::read(path, reason);
        if (!png) return std::nullopt;
        return Decoded{png->size, png->decoded()};
    });
}

TextureCache::TextureCache() {
#ifdef __GLIBC__
    // Pixels are decoded on the workers and freed on this thread once uploaded. With a heap of its own for each
    // worker, the allocator keeps what is freed there, and memory creeps up from one scene to the next.
    mallopt(M_ARENA_MAX, 1);
#endif
}

TexturePtr TextureCache::get(std::string_view file) {
    std::string version = versionOfPicture(file);
    const auto known = entries.find(file);
    if (known != entries.end() && known->second.version == version) return known->second.texture;

    return (entries[std::string(file)] = {load(file), std::move(version)}).texture;
}

void TextureCache::adopt(EarlyPicture picture) {
    std::string name = picture.name;
    early.insert_or_assign(std::move(name), std::move(picture));
}

TexturePtr TextureCache::takeEarly(std::string_view file) {
    const auto found = early.find(file);
    if (found == early.end()) return nullptr;
    EarlyPicture picture = std::move(found->second);
    early.erase(found);
    if (!decodeAhead || picture.path != files().fullPath(file)) return nullptr;
    std::optional<EarlyPicture::Decoded> decoded = picture.decoded.get();
    if (!decoded) return nullptr;

    auto pixels = std::make_shared<Pixels>(std::move(decoded->pixels));
    return std::make_shared<Texture>(
        picture.name, decoded->size, [pixels] { return std::move(*pixels); }, [] { return true; });
}

TexturePtr TextureCache::load(std::string_view file) {
    if (auto texture = takeEarly(file)) return texture;
    const auto path = files().locate(file);
    if (!path) return nullptr;

    std::string reason;
    auto png = Png::read(*path, reason);
    if (!png) {
        files().complain(file, reason);
        return nullptr;
    }
    const Vec2 size = png->size;
    auto decode = [png = std::move(*png)] { return png.decoded(); };
    Ahead<Pixels> pixels(std::move(decode), decodeAhead ? &decoders : nullptr);
    const std::string bareName(file.substr(file.rfind('/') + 1));
    // Without workers there is nothing to wait for, and nothing is done ahead.
    const bool ahead = decodeAhead;
    return std::make_shared<Texture>(
        bareName, size, [pixels]() mutable { return pixels.take(); },
        [pixels, ahead] { return ahead && pixels.isReady(); });
}

TexturePtr TextureCache::keep(std::string_view file) {
    TexturePtr texture = get(file);
    if (texture && std::ranges::find(kept, texture) == kept.end()) {
        kept.push_back(texture);
        keptToUpload.push_back(texture);
    }
    return texture;
}

void TextureCache::uploadKept() {
    std::erase_if(keptToUpload,
                  [](const TexturePtr& texture) { return texture->uploadIfReady() || !texture->awaitsPixels(); });
}

void TextureCache::purgeUnused() {
    early.clear();
    std::erase_if(entries, [](const auto& entry) { return entry.second.texture.use_count() <= 1; });
}

void TextureCache::purgeAll() {
    frames.clear();
    purgeUnused();
}

void TextureCache::addFrame(std::string name, SpriteFrame frame) { frames[std::move(name)] = std::move(frame); }

const SpriteFrame* TextureCache::frame(std::string_view name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : &found->second;
}

}  // namespace engine
