/*
 * Plays keyed animations on a rig and draws the result. The rig's data is shared and never
 * written; a figure's own bones and slots stand in the same order as the shared ones, so one index
 * serves both. An update moves the tracks on, which writes local poses, pictures and alphas, and
 * then `placeBones` works out the world transforms that `draw` and `bounds` read. Whatever changes
 * a bone's pose must call it afterwards.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {

// Those that the rest pose shows first, so that the first frame waits for as few decodes as may be.
static std::vector<size_t> pagesByNeed(const SkeletonData& data) {
    // Rest pictures on pages 2, 0 and 2 of four pages give the order 2, 0, 1, 3.
    std::vector<size_t> order;
    const auto ask = [&](size_t page) {
        if (std::ranges::find(order, page) == order.end()) order.push_back(page);
    };
    for (const auto& slot : data.slots)
        if (slot.restPicture >= 0 && slot.restAlpha > 0) ask(slot.pictures[slot.restPicture].page);
    for (size_t page = 0; page < data.pages.size(); ++page) ask(page);
    return order;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : shared(data ? std::move(data) : std::make_shared<SkeletonData>()), bones(shared->bones.size()),
      slots(shared->slots.size()) {
    // The pages must be there before the slots take their setup pose, since `showPicture` copies
    // the texture out of `pages`.
    pages.resize(shared->pages.size());
    for (size_t page : pagesByNeed(*shared)) pages[page] = textures().get(shared->pages[page]);
    setBonesToSetupPose();
    setSlotsToSetupPose();
    setUpdating(true);
}

Skeleton::Slot* Skeleton::findSlot(std::string_view name) {
    const auto found = std::ranges::find(shared->slots, name, &SkeletonData::Slot::name);
    return found == shared->slots.end() ? nullptr : &slots[found - shared->slots.begin()];
}

const Skeleton::Bone* Skeleton::findBone(std::string_view name) const {
    const auto found = std::ranges::find(shared->bones, name, &SkeletonData::Bone::name);
    return found == shared->bones.end() ? nullptr : &bones[found - shared->bones.begin()];
}

bool Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    if (shared->findAnimation(name)) clearTrack(track);
    return Skeleton::addAnimation(track, name, loop);
}

bool Skeleton::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = shared->findAnimation(name);
    if (!animation) {
        // A figure made without data has no bones. `SkeletonData::load` has logged the reason
        // already, so a line for each animation would add nothing.
        if (!bones.empty()) logProblem("{}: Animation not found: {}", shared->name, name);
        return false;
    }
    tracks[track].push_back({animation, loop, delay});
    // Shows the first pose at once instead of at the next update. No time passes for the other
    // tracks, but they are applied again, so the higher ones stay on top.
    if (tracks[track].size() == 1) Skeleton::update(0);
    return true;
}

void Skeleton::clearTrack(int track) { tracks.erase(track); }
void Skeleton::clearTracks() { tracks.clear(); }

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (size_t i = 0; i < bones.size(); ++i) bones[i].pose = shared->bones[i].rest;
    placeBones();
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].color = {1, 1, 1, shared->slots[i].restAlpha};
        showPicture(i, shared->slots[i].restPicture);
    }
}

std::string_view Skeleton::currentAnimation(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? std::string_view() : found->second.front().animation->name;
}

bool Skeleton::hasQueuedAnimation(int track) const { return tracks.contains(track) && tracks.at(track).size() > 1; }

void Skeleton::update(float seconds) {
    if (tracks.empty()) return;

    // The map goes by track number upwards, so a higher track is applied last and its values
    // replace those of a lower one.
    for (auto& track : tracks) advance(track.second, seconds);
    std::erase_if(tracks, [](const auto& track) { return track.second.empty(); });
    placeBones();
}

// One step can run through several entries, each starting with the time that the one before it
// left over. A front of 1 second that stands at 0.9 goes to 1.2 in a step of 0.3, and the next
// entry starts with 0.2.
void Skeleton::advance(Track& track, float seconds) {
    while (!track.empty()) {
        Entry& entry = track.front();
        const float length = entry.animation->duration;
        const float passEnd = entry.loop ? (std::floor(entry.time / length) + 1) * length : length;
        const bool isDelayed = track.size() > 1 && track[1].delay > 0;
        // A delay counts from the start of the front entry and may cut its pass short. If that
        // moment has gone by, the end is now, and the next entry gets the whole step.
        const float end = isDelayed ? std::max(track[1].delay, entry.time) : passEnd;

        entry.time += seconds;
        apply(entry);
        // The tolerance ends a pass that rounding has left a hair short. A loop with nothing
        // queued behind it goes on for good.
        if (entry.time + float(timeTolerance) < end || (entry.loop && track.size() == 1)) return;

        seconds = std::max(0.f, entry.time - end);
        track.pop_front();
    }
}

void Skeleton::apply(const Entry& entry) {
    const float length = entry.animation->duration;
    const float time = entry.loop                                   ? std::fmod(entry.time, length)
                       : entry.time + float(timeTolerance) < length ? entry.time
                                                                    : length;
    for (const Timeline& timeline : entry.animation->timelines) {
        const Vec2 value = timeline.valueAt(time);
        const size_t i = timeline.target;
        switch (timeline.channel) {
            using enum Timeline::Channel;
            // Keys are relative to the rest pose: turns and moves are added to it and scales
            // multiply it.
            case rotate: bones[i].pose.rotation = shared->bones[i].rest.rotation + value.x; break;
            case move: bones[i].pose.position = shared->bones[i].rest.position + value; break;
            case scale: bones[i].pose.scale = shared->bones[i].rest.scale * value; break;
            case picture: showPicture(i, int(value.x)); break;
            // `Ease::back` overshoots its key, so the value can leave the range on the way.
            case alpha: slots[i].color.a = std::clamp(value.x, 0.f, 1.f); break;
        }
    }
}

void Skeleton::showPicture(size_t slot, int picture) {
    const auto& pictures = shared->slots[slot].pictures;
    if (picture < 0 || picture >= std::ssize(pictures)) {
        slots[slot].picture = {};
        return;
    }
    const auto& [page, region, pose] = pictures[picture];
    // The colour is carried over, but `offset` goes back to zero, so a shift set through
    // `findSlot` lasts only until a picture is shown again, even the same one.
    slots[slot] = {slots[slot].color, {pages[page], region}, pose, {}};
}

void Skeleton::placeBones() {
    const Bone origin;
    // One pass is enough, because a parent stands earlier in the list and is placed by then.
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& parent = shared->bones[i].parent < 0 ? origin : bones[shared->bones[i].parent];
        bones[i].world = parent.world * bones[i].pose.transform();
        bones[i].worldScale = parent.worldScale * bones[i].pose.scale;
    }
}

Color Skeleton::colorOf(size_t slot) const {
    // The clamp keeps the product within 255 million, which an int can hold, before the cast to a
    // byte takes its low 8 bits: a channel of 2 gives 510, and so 254.
    const glm::ivec4 channels(glm::clamp(slots[shared->slots[slot].follows].color, -1e6f, 1e6f) * 255.f);
    return {uint8_t(channels.r), uint8_t(channels.g), uint8_t(channels.b), uint8_t(channels.a)};
}

bool Skeleton::shows(size_t slot) const { return slots[slot].picture.texture && colorOf(slot).a > 0; }

Quad Skeleton::cornersOf(size_t slot, const Transform& toView) const {
    const Transform transform = toView * bones[shared->slots[slot].bone].world * slots[slot].pose.transform();
    return transformed(transform, Rect::centredOn(slots[slot].offset, slots[slot].picture.rect.size()));
}

Rect Skeleton::bounds() const {
    std::vector<Vec2> points;
    for (size_t i = 0; i < slots.size(); ++i)
        if (shows(i)) std::ranges::copy(cornersOf(i, Transform(1)), std::back_inserter(points));
    return Rect::around(points);
}

void Skeleton::draw(Batch& batch, const Transform& toView) {
    const Color tint = color().withAlpha(opacity());
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        if (!shows(i)) continue;

        const Quad corners = cornersOf(i, toView);
        const Batch::Paint paint{.texture = slot.picture.texture,
                                 .shrinkage = shrinkageOf(slot.picture.rect.width, corners)};
        batch.add(paint, corners, slot.picture.textureCorners(), (colorOf(i) * tint).premultiplied());
    }
}

}  // namespace engine
