/*
 * Builds simple actions, largely out of one class that holds a start function. When the action
 * begins, that function reads the node's state and answers with the step to call at each t. As the
 * state is read no earlier, an action that is copied or begun again starts from wherever its node
 * then stands. Instant effects are tweens of no duration, whose step is called once, on
 * completion.
 */
#include "engine/action/Actions.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressBar.h"

#include <algorithm>

namespace engine {

namespace {

class Tween : public TimedAction {
public:
    Tween(float seconds, std::function<TweenStep(Node&)> start)
        : TimedAction(std::max(0.f, seconds)), start(std::move(start)) {}

private:
    void startWithTarget(Node& node) override { step = start(node); }
    void update(float t) override { step(t); }

    std::function<TweenStep(Node&)> start;
    TweenStep step;
};

Vec2 hop(float t, float height, int jumps) {
    const float part = std::fmod(t * float(jumps), 1.f);
    return {0, height * 4 * part * (1 - part)};
}

// Where the bar starts from is asked when the action does.
Action fill(float seconds, std::optional<float> from, float to) {
    return tween(seconds, [=](Node& node) {
        // On a node of another class the action takes its time and changes nothing.
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        return [bar, start = from.value_or(bar ? bar->percent() : 0), to](float t) {
            if (bar) bar->setPercent(glm::mix(start, to, t));
        };
    });
}

}  // namespace

Action tween(float seconds, std::function<TweenStep(Node&)> start) { return Tween(seconds, std::move(start)); }

Action Action::instantly(std::function<void(Node&)> effect) {
    return tween(0, [effect = std::move(effect)](Node& node) { return [&node, effect](float) { effect(node); }; });
}

Action Action::calling(Callback callback) {
    return instantly([callback = std::move(callback)](Node&) { callback(); });
}

Action moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0); }
Action moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0); }

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            node.setPosition(glm::mix(from, position, t) + hop(t, height, jumps));
        };
    });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        // `last` is where this action put the node. From 10 with an offset of 100, t = 0.5 sets
        // 60; if another action then moves the node to 65, `from` becomes 15 and the end 115.
        return [=, &node, from = node.position(), last = node.position()](float t) mutable {
            from += node.position() - last;  // whatever else has moved it meanwhile
            last = from + offset * t + hop(t, height, jumps);
            node.setPosition(last);
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // The remainder lies from -180 to 180. Turning from 350 to 10 gives 20, and the step
        // counts back from the end: it starts at -10, which looks the same as 350, and ends on
        // exactly 10.
        const float turn = std::remainder(degrees - node.rotation(), 360.f);
        return [=, &node](float t) { node.setRotation(degrees - turn * (1 - t)); };
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

Action scaleTo(float seconds, float scale) { return ScaleTo(seconds, {scale, scale}); }
Action scaleTo(float seconds, Vec2 scale) { return ScaleTo(seconds, scale); }

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.opacity()](float t) { node.setOpacity(mixChannel(from, opacity, t)); };
    });
}

Action fadeIn(float seconds) { return fadeTo(seconds, 255); }
Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action tintTo(float seconds, Color color) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.color()](float t) { node.setColor(mix(from, color, t)); };
    });
}

Action fillTo(float seconds, float percent) { return fill(seconds, {}, percent); }
Action fillFromTo(float seconds, float from, float to) { return fill(seconds, from, to); }

Action frames(float secondsEach, std::vector<std::string> pictures) {
    std::vector<TexturePtr> reel(pictures.size());
    std::ranges::transform(pictures, reel.begin(), [](const std::string& file) { return textures().get(file); });

    const int count = int(reel.size());
    return tween(secondsEach * float(count), [=](Node& node) {
        return [=, sprite = dynamic_cast<Sprite*>(&node)](float t) {
            if (!sprite || reel.empty()) return;
            // With four pictures t = 0.25 gives index 1, but t = 1 gives 4, and an ease may pass
            // either end, hence the clamp. A null picture leaves the one before it showing.
            if (const auto& picture = reel[std::clamp(int(t * float(count)), 0, count - 1)])
                sprite->setTexture(picture);
        };
    });
}

Action wait(float seconds) { return TimedAction(std::max(0.f, seconds)); }

Action place(Vec2 position) {
    return Action::instantly([position](Node& node) { node.setPosition(position); });
}

Action show() {
    return Action::instantly([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return Action::instantly([](Node& node) { node.setVisible(false); });
}

Action removeSelf() { return Action::instantly(&Node::removeFromParent); }

}  // namespace engine
