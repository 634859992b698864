#include "shell/SkeletonSprite.h"

SkeletonSprite* SkeletonSprite::create(std::string_view file, Skeleton* skeleton) {
    auto* sprite = engine::create<SkeletonSprite>();
    sprite->setPicture(file);
    if (!check(!file.empty(), "Invalid filename for sprite") || !sprite->texture()) return nullptr;

    sprite->skeleton = skeleton;
    sprite->setUpdating(true);
    return skeleton->add(sprite);
}

SkeletonSprite* SkeletonSprite::create(std::string_view file, const Rect& part, Skeleton* skeleton) {
    SkeletonSprite* sprite = create(file, skeleton);
    if (sprite) sprite->setFrame({sprite->texture(), part});
    return sprite;
}

void SkeletonSprite::AttachBone(std::string_view name) {
    bone = skeleton ? skeleton->findBone(name) : nullptr;
    check(bone, "Argument must be non-NULL, Can not find Bone");
}

void SkeletonSprite::AttachBone(std::string_view name, Vec2 offset) {
    AttachBone(name, offset, offsets.rotation, offsets.scale);
}

void SkeletonSprite::AttachBone(std::string_view name, Vec2 offset, float rotation, Vec2 scale) {
    AttachBone(name);
    offsets = {offset, rotation, scale};
}

void SkeletonSprite::ExcludedAnimationInList(std::string_view name) {
    check(skeleton && skeleton->data().findAnimation(name), "Invalid Animation Name");
    excludedAnimations.emplace_back(name);
}

void SkeletonSprite::update(float) {
    if (!GetBone()) return;

    const Vec2 scale = bone->worldScale + offsets.scale;
    if (followsScale) setScale({scale.y, scale.x});  // crosswise
    if (followsRotation) setRotation(offsets.rotation - bone->pose.rotation);
    if (followsPosition) setPosition(bone->worldPosition() + offsets.position);
}
