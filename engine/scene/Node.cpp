/*
 * Keeps the scene tree, places and draws it, and hands actions, timers and holds to the services
 * that store them under their node. A move in the tree takes the owning pointer out through
 * detach, and setRunning then tells the subtree whether it has entered or left a running scene.
 * Child lists stay sorted by z, which collect and visit rely on to put the parent between its
 * children. A timed hold is a hold plus a timer whose key is made from the reason and the gate, so
 * that asking again, extending and releasing find the same end.
 */
#include "engine/scene/Node.h"

#include "engine/action/ActionRunner.h"
#include "engine/scene/Holds.h"
#include "engine/scene/Timers.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>

namespace engine {

Node::~Node() {
    stopOwn();
    // A child can outlive its parent through another shared pointer, and must not be left pointing
    // at a dead one.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::reparent(Node& newParent, int z) {
    auto self = detach();
    auto& siblings = newParent.children_;
    // Goes in after its equals: z 1 put into 0, 1, 1, 2 lands just before the 2.
    siblings.insert(std::ranges::upper_bound(siblings, z, {}, &Node::z_), std::move(self));
    parent_ = &newParent;
    z_ = z;
    setRunning(newParent.running);
}

void Node::removeFromParent() {
    // Passes on the owning pointer first, so that the node outlives the two calls below even if
    // its parent was its last owner.
    keepUntilFrameEnds(detach());
    setRunning(false);
    // Comes after onExit, so that whatever onExit starts is stopped too.
    stopTree();
}

void Node::removeAllChildren() {
    for (Node* child : children()) child->removeFromParent();
}

std::shared_ptr<Node> Node::detach() {
    auto self = shared_from_this();
    if (parent_) std::erase(parent_->children_, self);
    parent_ = nullptr;
    return self;
}

void Node::setRunning(bool isRunning) {
    if (running == isRunning) return;

    running = isRunning;
    // Children enter before their parent, and leave before it as well.
    for (Node* child : children()) child->setRunning(isRunning);
    if (isRunning) onEnter();
    else onExit();
}

void Node::stopOwn() {
    stopAllActions();
    timers().cancelAll(*this);
    holds().releaseAll(*this);
    audio().stopLoopsOf(*this);
}

void Node::stopTree() {
    stopOwn();
    for (const auto& child : children_) child->stopTree();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> list;
    list.reserve(children_.size());
    for (const auto& child : children_) list.push_back(child.get());
    return list;
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::collect(std::vector<Node*>& into) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->collect(into);
    into.push_back(this);
    for (; child != children_.end(); ++child) (*child)->collect(into);
}

void Node::visit(Batch& batch, const Transform& parentToView) {
    if (!visible || scale_.x == 0 || scale_.y == 0) return;

    const Transform toView = parentToView * toParent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(batch, toView);
    draw(batch, toView);
    for (; child != children_.end(); ++child) (*child)->visit(batch, toView);
}

void Node::setZ(int z) {
    // Taken out and put back to keep the list sorted. The running state stays the same, so neither
    // onEnter nor onExit is called.
    if (parent_) reparent(*parent_, z);
    else z_ = z;
}

Transform Node::toParent() const {
    const Vec2 pivot = anchor_ * size_;
    Transform transform = placement(placedByCorner ? position_ + pivot : position_, -rotation_, scale_);
    if (skew != Vec2{}) {
        const Vec2 slant = glm::tan(glm::radians(skew));
        transform *= Transform{{1, slant.y, 0}, {slant.x, 1, 0}, {0, 0, 1}};
    }
    // Shifts the origin by the pivot after scale, rotation and skew are in, so that all three turn
    // about the anchor. For a layer of 100 by 50 at (0, 0), anchored at its centre, the pivot (50,
    // 25) stays put: at scale 1 its corner is at (0, 0), at scale 2 at (-50, -25).
    transform[2] = transform * glm::vec3(-pivot, 1);
    return transform;
}

Transform Node::toScreen() const { return parent_ ? parent_->toScreen() * toParent() : toParent(); }
Vec2 Node::toScreen(Vec2 point) const { return transformed(toScreen(), point); }
Vec2 Node::fromScreen(Vec2 point) const { return untransformed(toScreen(), point); }

Rect Node::box() const { return Rect::around(transformed(toParent(), bounds())); }
Rect Node::screenBox() const { return Rect::around(transformed(toScreen(), bounds())); }

void Node::run(Action action, int actionTag) { actionRunner().start(*this, std::move(action), actionTag); }
void Node::stopAllActions() { actionRunner().stop(*this); }
void Node::stopActions(int actionTag) { actionRunner().stop(*this, actionTag); }
int Node::runningActions() const { return actionRunner().count(*this); }
bool Node::runsAction(int actionTag) const { return actionRunner().count(*this, actionTag) > 0; }

void Node::after(float seconds, TimerKey key, Callback callback) {
    if (!isPending(key)) timers().start(*this, std::move(key), seconds, 0, std::move(callback));
}

void Node::restartTimer(float seconds, const TimerKey& key, Callback callback) {
    cancel(key);
    after(seconds, key, std::move(callback));
}

void Node::every(float seconds, TimerKey key, Callback callback, uint32_t repeats) {
    // Only the interval changes: the time elapsed and the repeats left stay, and the new callback
    // is dropped.
    if (auto* timer = timers().find(*this, key)) timer->interval = seconds;
    else timers().start(*this, std::move(key), seconds, repeats, std::move(callback));
}

bool Node::isPending(const TimerKey& key) const { return timers().find(*this, key); }

void Node::cancel(const TimerKey& key) {
    // Marked rather than erased, since it may be the timer that is firing now. The list drops it
    // when the next frame begins.
    if (auto* timer = timers().find(*this, key)) timer->owner = nullptr;
}

void Node::cancelAllTimers() { timers().cancelAll(*this); }

static TimerKey holdEnd(std::string_view reason, Gate gate) {
    // In the order of Gate's values, which index it. With the gate in the key, one reason held on
    // two gates has two separate ends.
    constexpr std::array names{"input held ", "own gate held ", "ears held "};
    return names.at(size_t(gate)) + std::string(reason);
}

void Node::holdInput(std::string_view reason, Gate gate) const { holds().hold(*this, reason, gate); }

void Node::holdInputFor(float seconds, std::string_view reason, Gate gate) {
    holdInput(reason, gate);
    // The callback owns a copy of the reason, because the text behind the view may be gone when it
    // fires.
    after(seconds, holdEnd(reason, gate),
          [this, reason = std::string(reason), gate] { holds().release(*this, reason, gate); });
}

void Node::reholdInputFor(float seconds, std::string_view reason, Gate gate) {
    // Without this the old end would stand: a hold of 3 seconds, asked for again after 2, would
    // end at 3 and not at 5.
    cancel(holdEnd(reason, gate));
    holdInputFor(seconds, reason, gate);
}

// Of the others whose end is pending, the one that comes to it soonest (the first named, of two due together), or none.
static std::string_view firstToEnd(const Node& node, std::initializer_list<std::string_view> others, Gate gate) {
    const std::string_view* soonest = nullptr;
    double soonestLeft = 0;
    for (const std::string_view& other : others) {
        const Timers::Timer* end = timers().find(node, holdEnd(other, gate));
        // Compares the time left, not the interval: 2 seconds with 1.5 elapsed ends before 1
        // second with 0.2 elapsed.
        if (!end || (soonest && end->interval - end->elapsed >= soonestLeft)) continue;
        soonest = &other;
        soonestLeft = end->interval - end->elapsed;
    }
    return soonest ? *soonest : std::string_view{};
}

// One that stands already with no end of its own takes the others' end too, or it would outlast them for ever.
void Node::holdInputWithin(std::initializer_list<std::string_view> others, std::string_view reason, Gate gate) {
    if (isPending(holdEnd(reason, gate))) holdInput(reason, gate);
    else holds().hold(*this, reason, gate, firstToEnd(*this, others, gate));
}

void Node::holdInputForWithin(std::initializer_list<std::string_view> others, float seconds, std::string_view reason,
                              Gate gate) {
    const std::string_view other = firstToEnd(*this, others, gate);
    if (other.empty() || isPending(holdEnd(reason, gate))) holdInputFor(seconds, reason, gate);
    else holds().hold(*this, reason, gate, other);
}

void Node::releaseInput(std::string_view reason, Gate gate) {
    // An end left pending would cut short a later hold of the same reason and gate.
    cancel(holdEnd(reason, gate));
    holds().release(*this, reason, gate);
}

}  // namespace engine
