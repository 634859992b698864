#pragma once

#include "engine/core/Geometry.h"

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Relative to a bone. Rigs turn anticlockwise, unlike nodes.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    Transform transform() const { return placement(position, rotation, scale); }
};

struct Timeline {
    enum class Channel { rotate, move, scale, picture, alpha };
    enum class Ease { smooth, linear, step, in, out, back };
    struct Key {
        float time;
        Vec2 value;
        Ease ease;  // of the way to this key
    };

    Channel channel;
    size_t target;  // a bone or a slot, by the channel
    std::vector<Key> keys;

    Vec2 valueAt(float time) const;
};

struct Animation {
    std::string name;
    float duration;
    std::vector<Timeline> timelines;
};

// What all the nodes of one rig share. It holds no textures, so it is cheap to keep. docs/assets.md has the formats.
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent;  // an earlier bone, or -1
        Pose rest;
    };
    struct Picture {
        size_t page;
        Rect region;
        Pose pose;
    };
    struct Slot {
        std::string name;
        size_t bone;
        std::vector<Picture> pictures;
        int restPicture;  // or -1
        float restAlpha;
        size_t follows = 0;  // the slot whose colour it is drawn with: itself, or the garment that it is a part of
    };

    // Null, with a line in the log, if either file is missing or garbled.
    static std::shared_ptr<const SkeletonData> load(std::string_view jsonFile, std::string_view atlasFile);
    // Reads every rig of the asset folder (an atlas beside a JSON file of the same name) on a thread of its own, so
    // that `load` takes a rig that is done instead of reading it then. What cannot be read is left to `load` to find
    // and complain of, and a file that has changed since is read again.
    // Ready once all have been read.
    static std::shared_future<void> readAllAhead();

    const Animation* findAnimation(std::string_view animation) const;

    std::string name;
    std::vector<std::string> pages;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Animation> animations;
};

}  // namespace engine
