#pragma once

#include "shell/SkeletonAnimation.h"

// A sprite that rides on a bone of the skeleton whose child it is.
class SkeletonSprite : public Sprite {
public:
    // Adds it to the skeleton. Null, and nothing is added, if the picture cannot be loaded or there is no skeleton.
    static SkeletonSprite* create(std::string_view file, Skeleton* skeleton);
    static SkeletonSprite* create(std::string_view file, const Rect& part, Skeleton* skeleton);
    // A plain sprite on no skeleton: it follows nothing.
    static SkeletonSprite* create();

    // An unknown bone leaves the sprite where it is, following nothing.
    void AttachBone(std::string_view name);
    void AttachBone(std::string_view name, Vec2 offset);
    void AttachBone(std::string_view name, Vec2 offset, float rotation, Vec2 scale);

    Skeleton* getSkeletonNode() const { return skeleton; }
    const Skeleton::Bone* GetBone() const { return skeleton ? bone : nullptr; }

    // What it takes from the bone.
    void CanUpdateScaling(bool follows) { followsScale = follows; }
    void CanUpdateRotation(bool follows) { followsRotation = follows; }
    void CanUpdatePosition(bool follows) { followsPosition = follows; }
    bool GetAttachedScaling() const { return followsScale; }
    bool GetAttachedRotation() const { return followsRotation; }
    bool GetAttachedPosition() const { return followsPosition; }

    // Added to what it takes from the bone; the bone's rotation is taken from the rotation offset.
    void SetOffsetPosition(float x, float y) { offsets.position = {x, y}; }
    void SetOffsetRotation(float degrees) { offsets.rotation = degrees; }
    void SetOffsetScaleX(float add) { offsets.scale.x = add; }
    void SetOffsetScaleY(float add) { offsets.scale.y = add; }
    float GetOffsetX() const { return offsets.position.x; }
    float GetOffsetY() const { return offsets.position.y; }
    float GetOffsetRotation() const { return offsets.rotation; }
    float GetOffsetScaleX() const { return offsets.scale.x; }
    float GetOffsetScaleY() const { return offsets.scale.y; }

    // Kept for the owner; the sprite itself pays them no heed.
    void ExcludedAnimationInList(std::string_view name);
    const std::vector<std::string>& excludedAnimations() const { return excluded; }
    void SetTrack(int number) { track = number; }
    int GetTrack() const { return track; }
    void SetForcedVisibility(bool forced) { forcedVisibility = forced; }
    bool GetForcedVisibility() const { return forcedVisibility; }

protected:
    virtual bool initWithFile(std::string_view file, Skeleton* skeleton);
    virtual bool initWithFile(std::string_view file, const Rect& part, Skeleton* skeleton);

private:
    void update(float seconds) override;

    Handle<Skeleton> skeleton;
    const Skeleton::Bone* bone = nullptr;
    Pose offsets{.scale = {0, 0}};
    bool followsPosition = true, followsRotation = true, followsScale = true;
    std::vector<std::string> excluded;
    int track = 0;
    bool forcedVisibility = false;
};
