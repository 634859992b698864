#pragma once

#include "engine/skeleton/Skeleton.h"
#include "shell/Basics.h"

// A child with this tag is given the same animations as its parent.
constexpr int MirroredChildTag = 5678;

// One of the game's characters. Every operation skips a slot that the rig lacks.
class SkeletonAnimation : public Skeleton {
public:
    using Skeleton::Skeleton;
    SkeletonAnimation(std::string_view jsonFile, std::string_view atlasFile);
    // From "NAME.json" and "NAME.atlas".
    explicit SkeletonAnimation(std::string_view rig);

    // Shows a whole picture on a slot, at its own size, where the slot's present picture is.
    bool setTexture(std::string_view file, std::string_view slot) { return EyeRotation_setTexture(file, slot, {0, 0}); }
    // The same, shifted by whole pixels of the picture. That is how eyes follow a finger.
    bool EyeRotation_setTexture(std::string_view file, std::string_view slot, Vec2 offset);

    void setSlotAlpha(std::string_view slot, float alpha);
    void ShowSlot(std::string_view slot, bool shown = true) { setSlotAlpha(slot, shown ? 1 : 0); }
    void HideSlot(std::string_view slot) { setSlotAlpha(slot, 0); }
    // Every slot whose name contains the text.
    void ShowSlotSubStr(std::string_view text, bool shown = true);
    void HideSlotSubStr(std::string_view text) { ShowSlotSubStr(text, false); }

    // The values are not divided by 255, so each shows as 256 less itself. The eyebrows' colours were chosen that way.
    void SetSlotColor(std::string_view slot, Color color);

    // 0 when there is none of exactly that name.
    float GetAnimationDuration(std::string_view name) const;
    // Logs each animation's length, and their sum.
    void PrintAnimationName() const;
    bool CompareRunningAnimation(std::string_view name) const { return !name.empty() && currentAnimation(0) == name; }
    // One whose name has "tap" in it, or "NOTFOUND".
    std::string GetRandomTapAnimation();

    bool setAnimation(int track, std::string_view name, bool loop) override;
    bool addAnimation(int track, std::string_view name, bool loop, float delay = 0) override;
    void clearTracks() override;
    void clearTracks2() { Skeleton::clearTracks(); }
    void setToSetupPose() override;

    // Turns it into a dark, translucent silhouette. There is no way back.
    void setDropShadow(bool on);
    bool getDropShadow() const { return dropShadow; }

    void PrintAllSlots() const;
    void PrintAllAnimation() const;
    void PrintAllBones() const;
    void PrintAllBonesPosition() const;

private:
    Skeleton* mirroredChild() const { return dynamic_cast<Skeleton*>(childByTag(MirroredChildTag)); }

    bool dropShadow = false;
};
