#pragma once

#include "engine/scene/Menu.h"
#include "shell/Basics.h"

namespace engine {
struct SkeletonData;
}
class SkeletonAnimation;

// The window's size over the design's. The director stretches the design to the window itself, so both are 1 on
// every device, and screens write plain design points.
float POSX();
float POSY();
inline Vec2 DesignScale() { return {POSX(), POSY()}; }
inline float DesignScaleMean() { return (POSX() + POSY()) / 2; }

// A point as the trace writes where a touch was: "Vec2(POSX*x,POSY*y)", in whole points, to hundredths, or in whole
// points padded to two places.
enum class Digits { whole, hundredths, padded };
std::string tracedPoint(Vec2 point, Digits digits);

// Each of these makes a node, adds it to the parent and gives it back.

Sprite* createSprite(Node* parent, std::string_view file, Vec2 position, int z = 0);
Sprite* createSprite(Node* parent, TexturePtr texture, Vec2 position, int z = 0);
Sprite* createBackground(Node* parent, std::string_view file);

// In a menu of its own.
MenuItem* createButton(Node* parent, std::string_view normal, std::string_view selected, Callback onTap, Vec2 position);

Label* createLabel(Node* parent, std::string_view text, const TextStyle& style, Vec2 position, int tag = Node::noTag);

// An empty bar, in the frame that it fills.
ProgressBar* createProgressBar(Node* parent, Vec2 position, int z = 0);

// From "RIG.json" and "RIG.atlas", standing still.
SkeletonAnimation* createSkeletonAnimation(Node* parent, std::string_view rig, float scale, Vec2 position, int z = 0);

// Playing "Idle".
SkeletonAnimation* createSkeletonAnimationWithData(Node* parent, std::shared_ptr<const SkeletonData> data, float scale,
                                                   Vec2 position, int z = 0);

struct ParticleOptions {
    bool stopped = false, removeOnFinish = false;
};
Particles* AddParticle(Node* parent, std::string_view file, Vec2 position, int z = 0, ParticleOptions options = {});

// "P1_PTool%d.png" and 3 give "P1_PTool3.png".
std::string getFormatedString(std::string_view pattern, int number);
// The names for the numbers from first to last, as for the frames of an animation.
std::vector<std::string> numbered(std::string_view pattern, int first, int last);

// Whether a point in the given space lies on the node. Unless that is the node's parent, its scale and turn are
// ignored.
bool isObjectIntersect(Vec2 point, const Node* node, const Node* space);

// The middle of a node in its own space, where a child that covers it goes.
inline Vec2 middleOf(const Node* node) { return node->size() / 2.f; }
