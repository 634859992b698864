/*
 * Builds the nodes that screens are made of and hands each one back already positioned, scaled and
 * added to its parent. Nearly all of the makers go through one template, so they share one order
 * of steps and one default, the design scale. Makers whose node hangs inside another scaled node
 * pass a scale of 1 instead, because a child inherits its parent's scale. The rest formats names
 * and points as text and tests whether a point lies on a node.
 */
#include "shell/Factories.h"

#include "shell/SkeletonAnimation.h"

#include <fmt/printf.h>

// T is deduced from the node, so a caller gets back its own type and can go on setting it up
// without a cast.
template <class T> static T* placed(T* node, Node* parent, Vec2 position, int z, Vec2 scale = DesignScale()) {
    node->setPosition(position);
    node->setScale(scale);
    return parent->add(node, z);
}

std::string tracedPoint(Vec2 point, Digits digits) {
    switch (digits) {
        case Digits::whole: return fmt::format("Vec2(POSX*{:.0f},POSY*{:.0f})", point.x, point.y);
        case Digits::hundredths: return fmt::format("Vec2(POSX*{:.2f},POSY*{:.2f})", point.x, point.y);
        case Digits::padded: return fmt::format("Vec2(POSX*{:2.0f},POSY*{:2.0f})", point.x, point.y);
    }
    // Reached only by a value that is none of the enumerators, since each case returns.
    return {};
}

// The window's width is divided by the design side that lies the same way: designSize.x when the
// window is upright, designSize.y when it is wider than tall.
float POSX() {
    const Vec2 window = director().winSize();
    return window.x / (window.x < window.y ? designSize.x : designSize.y);
}

float POSY() {
    const Vec2 window = director().winSize();
    return window.y / (window.x > window.y ? designSize.x : designSize.y);
}

Sprite* createSprite(Node* parent, std::string_view file, Vec2 position, int z) {
    return placed(create<Sprite>(file), parent, position, z);
}

Sprite* createSprite(Node* parent, TexturePtr texture, Vec2 position, int z) {
    return placed(create<Sprite>(std::move(texture)), parent, position, z);
}

Sprite* createBackground(Node* parent, std::string_view file) {
    return createSprite(parent, file, director().winSize() / 2.f);
}

// The menu takes the position and the item sits at the menu's origin. What comes back is the item,
// so moving the whole button by its place in the parent means moving item->parent().
MenuItem* createButton(Node* parent, std::string_view normal, std::string_view selected, Callback onTap,
                       Vec2 position) {
    Menu* menu = placed(create<Menu>(), parent, position, 0, {1, 1});
    return placed(create<MenuItem>(normal, selected, std::move(onTap)), menu, {0, 0}, 0);
}

Label* createLabel(Node* parent, std::string_view text, const TextStyle& style, Vec2 position, int tag) {
    Label* label = placed(create<Label>(text, style), parent, position, 1);
    // With the anchor at 0.7 of the height, more of the label hangs below its position than rises
    // above it.
    label->setAnchor({0.5f, 0.7f});
    label->setTag(tag);
    return label;
}

// The bar is the frame's child and is what comes back; the frame is reached through its parent().
// The frame carries the design scale, so the bar keeps 1 and isn't scaled twice.
ProgressBar* createProgressBar(Node* parent, Vec2 position, int z) {
    Sprite* frame = createSprite(parent, "LOS_Progress1.png", position, z);
    return placed(create<ProgressBar>("LOS_Progress2.png"), frame, middleOf(frame), 0, {1, 1});
}

SkeletonAnimation* createSkeletonAnimation(Node* parent, std::string_view rig, float scale, Vec2 position, int z) {
    return placed(create<SkeletonAnimation>(rig), parent, position, z, {scale, scale});
}

SkeletonAnimation* createSkeletonAnimationWithData(Node* parent, std::shared_ptr<const SkeletonData> data, float scale,
                                                   Vec2 position, int z) {
    auto* figure = placed(create<SkeletonAnimation>(std::move(data)), parent, position, z, {scale, scale});
    figure->setAnimation(0, "Idle", true);
    return figure;
}

Particles* AddParticle(Node* parent, std::string_view file, Vec2 position, int z, ParticleOptions options) {
    Particles* particles = placed(create<Particles>(file), parent, position, z, {1, 1});
    particles->removeOnFinish = options.removeOnFinish;
    if (options.stopped) particles->stop();
    return particles;
}

std::string getFormatedString(std::string_view pattern, int number) { return fmt::sprintf(pattern, number); }

std::vector<std::string> numbered(std::string_view pattern, int first, int last) {
    std::vector<std::string> names;
    // Both ends count: 2 and 4 give three names, and a first above last gives none.
    for (int number = first; number <= last; ++number) names.push_back(getFormatedString(pattern, number));
    return names;
}

// A node in the given space, or with no parent, is asked directly and the point is taken as it
// stands. Otherwise space must not be null, as the node's position is carried through the screen
// into it.
bool isObjectIntersect(Vec2 point, const Node* node, const Node* space) {
    if (node->parent() == space || !node->parent()) return node->contains(point);

    const Vec2 centre = space->fromScreen(node->parent()->toScreen(node->position()));
    // The size is used unscaled and the position is taken as the middle: a 100 by 60 node centred
    // on (200, 300) covers x from 150 to 250 and y from 270 to 330.
    return Rect::centredOn(centre, node->size()).contains(point);
}
