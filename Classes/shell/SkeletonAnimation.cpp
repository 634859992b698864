/*
 * Adds slot changes, queries, traces and a random tap to a skeleton whose data comes from
 * SkeletonDataCache. Calls that play, queue, clear or reset go to the mirrored child first, if
 * there is one, and then to the skeleton itself, so that the two stay in step. The drop shadow
 * lives in the slots' colours, so a reset puts it on again.
 */
#include "shell/SkeletonAnimation.h"

#include "engine/render/TextureCache.h"
#include "shell/SkeletonDataCache.h"

#include <algorithm>

SkeletonAnimation::SkeletonAnimation(std::string_view jsonFile, std::string_view atlasFile)
    : Skeleton(SkeletonDataCache::get(jsonFile, atlasFile)) {}

SkeletonAnimation::SkeletonAnimation(std::string_view rig)
    : SkeletonAnimation(format("{}.json", rig), format("{}.atlas", rig)) {}

// Gives false and changes nothing if the slot is missing, has no picture now, or the file yields
// no texture. The offset loses its fractions towards zero: {3.7, -2.9} becomes {3, -2}.
bool SkeletonAnimation::EyeRotation_setTexture(std::string_view file, std::string_view slot, Vec2 offset) {
    Slot* found = findSlot(slot);
    TexturePtr texture = found && found->picture.texture ? textures().get(file) : nullptr;
    if (!texture) return false;

    found->picture = SpriteFrame::whole(std::move(texture));
    found->offset = glm::trunc(offset);
    return true;
}

void SkeletonAnimation::setSlotAlpha(std::string_view slot, float alpha) {
    if (Slot* found = findSlot(slot)) found->color.a = alpha;
}

// Hiding traces every slot that it looks at, so that a family name that catches nothing can be seen to.
void SkeletonAnimation::ShowSlotSubStr(std::string_view text, bool shown) {
    const auto& slots = data().slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!shown) trace("Slot {}", slots[i].name), trace("Str {}", text);
        if (slots[i].name.find(text) == std::string::npos) continue;

        ShowSlot(slots[i].name, shown);
        if (shown) trace("show {}", i);
        else trace("Hidden {}", i);
    }
}

// The slot keeps its own alpha, which setSlotAlpha governs; that of the given colour is ignored.
void SkeletonAnimation::SetSlotColor(std::string_view slot, Color color) {
    if (Slot* found = findSlot(slot)) found->color = {color.r, color.g, color.b, found->color.a};
}

// An unknown name gives 0, the same as an animation without length.
float SkeletonAnimation::GetAnimationDuration(std::string_view name) const {
    const Animation* animation = data().findAnimation(name);
    return animation ? animation->duration : 0;
}

void SkeletonAnimation::PrintAnimationName() const {
    float total = 0;
    for (const Animation& animation : data().animations) {
        trace("{},{:f}", animation.name, animation.duration);
        total += animation.duration;
    }
    trace("Total Time : {:.2f}", total);
}

// Only the animation's letters are lowered, so the word sought must be in small letters;
// "Tap_Left" then matches. The index left in userObject counts among the taps, not among all
// animations. Without a tap, userObject keeps its value.
std::string SkeletonAnimation::GetRandomTapAnimation() {
    const auto anyCase = [](unsigned char letter) { return std::tolower(letter); };
    std::vector<std::string> taps;
    for (const Animation& animation : data().animations)
        if (std::ranges::search(animation.name, std::string_view("tap"), {}, anyCase)) taps.push_back(animation.name);
    if (taps.empty()) return "NOTFOUND";

    const int index = randomBelow(int(taps.size()));
    userObject = index;
    return taps[index];
}

// The result tells of this skeleton only; the mirror's is dropped.
bool SkeletonAnimation::setAnimation(int track, std::string_view name, bool loop) {
    if (Skeleton* mirror = mirroredChild()) mirror->setAnimation(track, name, loop);
    return Skeleton::setAnimation(track, name, loop);
}

bool SkeletonAnimation::addAnimation(int track, std::string_view name, bool loop, float delay) {
    if (Skeleton* mirror = mirroredChild()) mirror->addAnimation(track, name, loop, delay);
    return Skeleton::addAnimation(track, name, loop, delay);
}

void SkeletonAnimation::clearTracks() {
    if (Skeleton* mirror = mirroredChild()) mirror->clearTracks();
    Skeleton::clearTracks();
}

void SkeletonAnimation::setToSetupPose() {
    if (Skeleton* mirror = mirroredChild()) mirror->setToSetupPose();
    Skeleton::setToSetupPose();
    // Comes last so that the reset cannot undo the shadow's colours; it does nothing if no shadow
    // was asked for.
    setDropShadow(dropShadow);
}

// Overwrites each slot's colour and alpha, including what setSlotAlpha set. The names come from
// the skeleton's own data, so findSlot's result is used without a test.
void SkeletonAnimation::setDropShadow(bool on) {
    if (!on) return;

    dropShadow = true;
    for (const auto& slot : data().slots) findSlot(slot.name)->color = {0.1f, 0.1f, 0.1f, 0.2f};
}

void SkeletonAnimation::PrintAllSlots() const {
    for (const auto& slot : data().slots) trace("{}", slot.name);
}

void SkeletonAnimation::PrintAllAnimation() const {
    for (const Animation& animation : data().animations) trace("{},{:f}", animation.name, animation.duration);
}

void SkeletonAnimation::PrintAllBones() const {
    for (const auto& bone : data().bones) trace("{}", bone.name);
}

void SkeletonAnimation::PrintAllBonesPosition() const {
    for (const auto& bone : data().bones) {
        const Vec2 place = findBone(bone.name)->worldPosition();
        trace("X:{:f},Y:{:f}", place.x, place.y);
    }
}
