/*
 * Builds Box2D bodies from positions and sizes in points, dividing by 32 to get metres. Each
 * builder creates the body through `addBody` and then gives it fixtures, either a box or shapes
 * from the cache.
 */
#include "shell/physics/Bodies.h"

#include "shell/Factories.h"

using gbox2d::GB2ShapeCache;

static b2Body* addBody(b2World& world, b2BodyType type, Vec2 position, Node* node) {
    b2BodyDef body;
    body.type = type;
    body.position = {position.x / pointsPerMetre, position.y / pointsPerMetre};
    // The node is held as a bare pointer and is null for walls, so readers of the user data must
    // allow for that.
    body.userData.pointer = reinterpret_cast<uintptr_t>(node);
    return world.CreateBody(&body);
}

static void addBoxFixture(b2Body* body, Vec2 halfSize, b2FixtureDef fixture = {}) {
    // A box with no width or height gets no fixture, though its body still exists.
    if (halfSize.x <= 0 || halfSize.y <= 0) return;

    b2PolygonShape box;
    // `SetAsBox` takes half sizes: a picture 64 points wide arrives as 32 and becomes 1, making a
    // box 2 metres wide.
    box.SetAsBox(halfSize.x / pointsPerMetre, halfSize.y / pointsPerMetre);
    fixture.shape = &box;
    body->CreateFixture(&fixture);
}

void AddGB2ShapeFile(std::string_view file) { GB2ShapeCache::getInstance().addShapesWithFile(file); }

b2Body* AddBodyUsingShapes(b2World& world, Node* node, std::string_view shape, Vec2 position, bool dynamic) {
    b2Body* body = addBody(world, dynamic ? b2_dynamicBody : b2_staticBody, position, node);
    body->SetBullet(true);
    // The shape file must have been added beforehand; an unknown shape leaves the body without
    // fixtures.
    GB2ShapeCache::getInstance().addFixturesToBody(body, shape);
    return body;
}

b2Body* AddBox(b2World& world, Node* parent, std::string_view picture, Vec2 position) {
    Sprite* sprite = createSprite(parent, picture, {0, 0}, 10);
    b2Body* body = addBody(world, b2_dynamicBody, position, sprite);
    body->SetBullet(true);
    addBoxFixture(body, sprite->size() / 2.f);

    // The fixture has no density, and a body without mass would hang in the air.
    const b2MassData oneKilogram{1, {0, 0}, 0};
    // The rotational inertia is 0, so collisions move the box but do not spin it.
    body->SetMassData(&oneKilogram);
    return body;
}

b2Body* AddWall(b2World& world, Vec2 halfSize, Vec2 position) {
    b2FixtureDef stone;
    stone.friction = 1;
    stone.restitution = 0.1f;
    stone.density = 1;

    b2Body* body = addBody(world, b2_staticBody, position, nullptr);
    addBoxFixture(body, halfSize, stone);
    return body;
}
