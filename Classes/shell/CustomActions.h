#pragma once

#include "shell/Basics.h"

namespace engine {
class Skeleton;
}

// The game's own steps for sequences. Like all actions they are values, so a copy is a clone.

// Plays a sound for as long as the step lasts, and no longer. Its sound is decoded from the moment the step is made.
class SoundAction : public TimedAction {
public:
    SoundAction(std::string_view file, float seconds, bool loop = false)
        : TimedAction(seconds), file(file), loop(loop) {
        audio().preload(file);
    }

    const std::string& getFileName() const { return file; }
    // 0 until the step has begun.
    SoundId getID() const { return id; }
    bool getIDD() const { return loop; }
    // A fresh step with the same sound, time and loop, not yet begun. A sound played backwards is the same sound.
    SoundAction clone() const { return {file, float(duration()), loop}; }
    SoundAction reverse() const { return clone(); }

private:
    void startWithTarget(Node& node) override { id = loop ? node.loopEffect(file) : playEffect(file); }
    void stop() override { stopEffect(id); }

    std::string file;
    bool loop;
    SoundId id = 0;
};

// Gives a sprite a new picture when the step's time is up, even if its sequence has been stopped by then.
class ImageChange : public TimedAction {
public:
    explicit ImageChange(std::string_view file, float seconds = 0) : TimedAction(seconds), file(file) {}

    const std::string& getFileName() const { return file; }
    ImageChange clone() const { return ImageChange(file, float(duration())); }

private:
    void startWithTarget(Node& sprite) override { sprite.run(sequence(wait(float(duration())), frames(0.1f, {file}))); }

    std::string file;
};

Action TagChange(int tag);
Action ZorderLocal(int z);
Action ZorderGlobal(int z);

// Both play on track 1 of the given figure, whichever node runs them. Setting begins from the rest pose.
Action SetAnimation(Skeleton* figure, std::string_view name, bool loop);
Action AddAnimation(Skeleton* figure, std::string_view name, bool loop);

// Starts a sound and goes straight on.
Action sound(std::string_view file);
