#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/scene/Holds.h"
#include "engine/scene/Timer.h"

#include <any>
#include <concepts>
#include <vector>

namespace engine {

class Action;
class Batch;

// A thing in the scene tree. A parent owns its children; timers, actions and looping effects end with their node.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int noTag = -1;

    Node() = default;
    Node(const Node&) = delete;
    virtual ~Node();

    // Builds the node's content. `create` calls it once the node is whole, so it may use virtuals and handles.
    virtual void init() {}

    // The tree. Negative z is drawn behind the parent; equal z in the order of adding, or of last being given a z.

    template <std::derived_from<Node> T> T* add(T* child, int z = 0) {
        if (child) static_cast<Node*>(child)->reparent(*this, z);
        return child;
    }
    // Its actions and timers go on.
    void reparent(Node& newParent, int z = 0);
    // The node stops at once and is freed at the end of the frame, so a callback may remove its own node.
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return parent_; }
    // In drawing order. A copy, so the tree may change under a loop.
    std::vector<Node*> children() const;
    Node* childByTag(int tag) const;
    // This node and all below it, in drawing order.
    void collect(std::vector<Node*>& into);

    // This node or the nearest above it that is a T.
    template <class T> T* nearest() {
        auto* found = dynamic_cast<T*>(this);
        return found || !parent_ ? found : parent_->nearest<T>();
    }

    // Whether it is part of a scene that has entered.
    bool isRunning() const { return running; }

    // Its place and look.

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    // The point that stands at the position, in parts of the size. It may lie outside 0 to 1.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    Vec2 size() const { return size_; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    void setSize(Vec2 size) { size_ = size; }

    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }

    // Degrees clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    void setSkew(Vec2 degrees) { skew = degrees; }

    int z() const { return z_; }
    void setZ(int z);
    // Kept for whoever sets it; drawing goes by the tree alone.
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }

    bool isVisible() const { return visible; }
    void setVisible(bool isVisible) { visible = isVisible; }

    // 0 to 255. Neither the opacity nor the tint passes to children.
    int opacity() const { return color_.a; }
    void setOpacity(int opacity) { color_.a = uint8_t(glm::clamp(opacity, 0, 255)); }
    Color color() const { return color_.withAlpha(255); }
    void setColor(Color tint) { color_ = tint.withAlpha(color_.a); }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    std::any userObject;

    // Spaces and hits.

    // What it covers, in its own space.
    virtual Rect bounds() const { return {0, 0, size_.x, size_.y}; }
    // What it covers, in its parent's space, whether or not it can be seen.
    Rect box() const;
    Rect screenBox() const;
    // The point is in the parent's space.
    bool contains(Vec2 point) const { return box().contains(point); }
    bool overlaps(const Node* sibling) const { return box().intersects(sibling->box()); }

    Transform toParent() const;
    Vec2 toScreen(Vec2 point) const;
    // In a node of scale 0, a point that hits nothing.
    Vec2 fromScreen(Vec2 point) const;

    // Actions.

    void run(Action action, int actionTag = noTag);
    void stopAllActions();
    void stopActions(int actionTag);
    int runningActions() const;
    bool isBusy() const { return runningActions() > 0; }
    bool runsAction(int actionTag) const;

    // Timers, known by their member or by a key. Asking again for one that is pending changes nothing.

    template <class T> void after(float seconds, void (T::*member)()) { after(seconds, member, bound(member)); }
    void after(float seconds, TimerKey key, Callback callback);
    // Without a key, every request is a timer of its own.
    void after(float seconds, Callback callback) { after(seconds, TimerKey(), std::move(callback)); }

    // Cancels the pending one first, so the latest request wins.
    template <class T> void restartTimer(float seconds, void (T::*member)()) {
        restartTimer(seconds, member, bound(member));
    }
    void restartTimer(float seconds, const TimerKey& key, Callback callback);

    // Fires repeats + 1 times. Asked for again, it takes the new interval.
    template <class T> void every(float seconds, void (T::*member)(), uint32_t repeats = endless) {
        every(seconds, member, bound(member), repeats);
    }
    void every(float seconds, TimerKey key, Callback callback, uint32_t repeats = endless);

    bool isPending(const TimerKey& key) const;
    void cancel(const TimerKey& key);
    void cancelAllTimers();

    // Holds on input, each known by a reason of this node's own and the gate it shuts (see Holds). A timed hold
    // follows the timers' rule: asked for again while its end is pending, it keeps that end; `reholdInputFor` takes
    // the new one.
    void holdInput(std::string_view reason = {}, Gate gate = Gate::shared) const;
    void holdInputFor(float seconds, std::string_view reason = {}, Gate gate = Gate::shared);
    void reholdInputFor(float seconds, std::string_view reason = {}, Gate gate = Gate::shared);
    // A hold begun while another of this node's on the gate is about to end, and meant to last only until then: it
    // ends at the soonest end that the others have pending, or by its own release. With none pending it is as
    // holdInput, or, given seconds, as holdInputFor; a timed one whose own end is pending keeps it. Asked for while
    // it stands with no end of its own, nor another's, it takes the others' end, or it would outlast them for ever.
    void holdInputWithin(std::initializer_list<std::string_view> others, std::string_view reason,
                         Gate gate = Gate::shared);
    void holdInputForWithin(std::initializer_list<std::string_view> others, float seconds, std::string_view reason,
                            Gate gate = Gate::shared);
    // Ends the hold, and its pending end with it.
    void releaseInput(std::string_view reason = {}, Gate gate = Gate::shared);

    // Called every frame while updates are on.
    virtual void update(float /*seconds*/) {}
    void setUpdating(bool on) { updating = on; }
    bool isUpdating() const { return updating; }

    // Loops until it is stopped or this node ends.
    SoundId loopEffect(std::string_view file) const { return audio().loopEffect(file, *this); }

    // Draws it and its children into a batch.
    void visit(Batch& batch, const Transform& parentToView);

protected:
    virtual void draw(Batch&, const Transform& /*toView*/) {}
    virtual void onEnter() {}
    virtual void onExit() {}

    // A layer's position is its lower left corner, although it scales about its anchor.
    void placeByCorner() { placedByCorner = true; }

private:
    friend class Director;

    template <class T> Callback bound(void (T::*member)()) {
        return [self = static_cast<T*>(this), member] { (self->*member)(); };
    }

    std::shared_ptr<Node> detach();
    void setRunning(bool isRunning);
    void stopOwn();
    void stopTree();
    Transform toScreen() const;

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;  // sorted by z

    Vec2 position_, anchor_, size_, scale_{1, 1}, skew;
    float rotation_ = 0, globalZ_ = 0;
    Color color_;
    int z_ = 0, tag_ = noTag;
    bool visible = true, running = false, updating = false, placedByCorner = false;
};

void keepUntilFrameEnds(std::shared_ptr<Node> node);

// A new node. It lives to the end of the frame, unless a parent takes it. It is not made in one block with its count,
// which would keep all of its memory for as long as any handle to it is left.
template <std::derived_from<Node> T, class... Arguments> T* create(Arguments&&... arguments) {
    const auto node = std::shared_ptr<T>(new T(std::forward<Arguments>(arguments)...));
    keepUntilFrameEnds(node);
    static_cast<Node&>(*node).init();
    return node.get();
}

}  // namespace engine
