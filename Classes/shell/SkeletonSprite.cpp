/*
 * Makes sprites that copy the scale, rotation and position of a skeleton's bone at each update.
 * `initWithFile` loads the picture, stores the skeleton and switches updating on; `AttachBone`
 * then picks the bone, and until it finds one `update` changes nothing.
 */
#include "shell/SkeletonSprite.h"

SkeletonSprite* SkeletonSprite::create(std::string_view file, Skeleton* skeleton) {
    auto* sprite = engine::create<SkeletonSprite>();
    // The skeleton is used only after `initWithFile` has accepted it, so a null one is never
    // followed.
    return sprite->initWithFile(file, skeleton) ? skeleton->add(sprite) : nullptr;
}

SkeletonSprite* SkeletonSprite::create(std::string_view file, const Rect& part, Skeleton* skeleton) {
    auto* sprite = engine::create<SkeletonSprite>();
    return sprite->initWithFile(file, part, skeleton) ? skeleton->add(sprite) : nullptr;
}

SkeletonSprite* SkeletonSprite::create() { return engine::create<SkeletonSprite>(); }

bool SkeletonSprite::initWithFile(std::string_view file, Skeleton* on) {
    if (!check(!file.empty(), "Invalid filename for sprite") || !check(on, "Argument must be non-NULL, no skeleton"))
        return false;
    setPicture(file);
    if (!texture()) return false;

    skeleton = on;
    setUpdating(true);
    return true;
}

bool SkeletonSprite::initWithFile(std::string_view file, const Rect& part, Skeleton* on) {
    if (!initWithFile(file, on)) return false;
    // The part is cut from the texture that the shorter overload has just loaded, so that call
    // must come first.
    setFrame({texture(), part});
    return true;
}

void SkeletonSprite::AttachBone(std::string_view name) {
    bone = skeleton ? skeleton->findBone(name) : nullptr;
    check(bone, "Argument must be non-NULL, Can not find Bone");
}

void SkeletonSprite::AttachBone(std::string_view name, Vec2 offset) {
    // The rotation and scale offsets set earlier are passed back in, so only the position offset
    // changes.
    AttachBone(name, offset, offsets.rotation, offsets.scale);
}

void SkeletonSprite::AttachBone(std::string_view name, Vec2 offset, float rotation, Vec2 scale) {
    AttachBone(name);
    offsets = {offset, rotation, scale};
}

void SkeletonSprite::ExcludedAnimationInList(std::string_view name) {
    check(skeleton && skeleton->data().findAnimation(name), "Invalid Animation Name");
    excluded.emplace_back(name);
}

void SkeletonSprite::update(float) {
    if (!GetBone()) return;

    // Scale offsets are added, not multiplied: a bone at (2, 3) with offset (0.5, 0) gives (2.5,
    // 3), set on the sprite as (3, 2.5).
    const Vec2 scale = bone->worldScale + offsets.scale;
    if (followsScale) setScale({scale.y, scale.x});  // crosswise
    if (followsRotation) setRotation(offsets.rotation - bone->pose.rotation);
    if (followsPosition) setPosition(bone->worldPosition() + offsets.position);
}
