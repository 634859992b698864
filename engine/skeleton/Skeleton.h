#pragma once

#include "engine/render/Batch.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

#include <glm/vec4.hpp>

#include <deque>

namespace engine {

// An animated figure that stands on its origin. Its animations do not count as actions.
class Skeleton : public Node {
public:
    struct Bone {
        Pose pose;
        // In the node's space.
        Transform world{1};
        Vec2 worldScale{1, 1};

        Vec2 worldPosition() const { return world[2]; }
    };

    // Its colour and picture last until an animation keys them.
    struct Slot {
        // Red, green, blue, alpha. What is drawn is the low 8 bits of each times 255.
        glm::vec4 color{1};
        // Without a texture, the slot is empty.
        SpriteFrame picture;
        Pose pose;
        // Shifts the picture from its place, in its own pixels.
        Vec2 offset;
    };

    // Without data it is an empty node, on which every call is safe.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *shared; }

    // Null when there is none of that name.
    Slot* findSlot(std::string_view name);
    const Bone* findBone(std::string_view name) const;

    // A higher track plays over a lower one. An unknown name is logged, changes nothing, and gives false.
    virtual bool setAnimation(int track, std::string_view name, bool loop);
    // It follows when the pass before it ends, or, given a delay, that long after the one before it began.
    virtual bool addAnimation(int track, std::string_view name, bool loop, float delay = 0);

    // The pose stays as it is, as it does when a track runs out.
    void clearTrack(int track);
    virtual void clearTracks();

    virtual void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // Empty when the track is.
    std::string_view currentAnimation(int track = 0) const;
    bool hasQueuedAnimation(int track = 0) const;

    // Round the pictures that show in the present pose.
    Rect bounds() const override;

    void update(float seconds) override;

private:
    struct Entry {
        const Animation* animation;
        bool loop;
        float delay = 0, time = 0;
    };
    using Track = std::deque<Entry>;  // its front plays

    void draw(Batch& batch, const Transform& toView) override;

    void advance(Track& track, float seconds);
    void apply(const Entry& entry);
    void showPicture(size_t slot, int picture);
    void placeBones();
    Color colorOf(size_t slot) const;
    bool shows(size_t slot) const;
    Quad cornersOf(size_t slot, const Transform& toView) const;

    std::shared_ptr<const SkeletonData> shared;
    std::vector<TexturePtr> pages;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<int, Track> tracks;
};

}  // namespace engine
