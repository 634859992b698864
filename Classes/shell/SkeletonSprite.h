#pragma once

#include "shell/SkeletonAnimation.h"

// A sprite that rides on a bone of the skeleton whose child it is.
class SkeletonSprite : public Sprite {
public:
    // Adds it to the skeleton. Null, and nothing is added, if the picture cannot be loaded.
    static SkeletonSprite* create(std::string_view file, Skeleton* skeleton);
    static SkeletonSprite* create(std::string_view file, const Rect& part, Skeleton* skeleton);

    void AttachBone(std::string_view name);
    void AttachBone(std::string_view name, Vec2 offset);
    void AttachBone(std::string_view name, Vec2 offset, float rotation, Vec2 scale);

    Skeleton* getSkeletonNode() const { return skeleton; }
    const Skeleton::Bone* GetBone() const { return skeleton ? bone : nullptr; }

    // Added to what it takes from the bone.
    Pose offsets{.scale = {0, 0}};
    bool followsPosition = true, followsRotation = true, followsScale = true;

    // Kept for the owner; the sprite itself pays them no heed.
    void ExcludedAnimationInList(std::string_view name);
    std::vector<std::string> excludedAnimations;
    int track = 0;
    bool forcedVisibility = false;

private:
    void update(float seconds) override;

    Handle<Skeleton> skeleton;
    const Skeleton::Bone* bone = nullptr;
};
