/*
 * Reads collision shapes from plist files and puts copies of them on bodies. Loading checks each
 * fixture, converts its outline from pixels to metres and stores the Box2D shape with its settings
 * under the body's name. The cache keeps owning those shapes, because Box2D clones a shape when a
 * fixture is created. A file has to be loaded before its names can be used.
 */
#include "shell/physics/GB2ShapeCache.h"

#include "engine/core/Log.h"

#include <algorithm>

using namespace engine;

namespace gbox2d {

namespace {

constexpr std::array fixtureKeys{"filter_categoryBits", "filter_maskBits", "filter_groupIndex", "friction", "density",
                                 "restitution",         "isSensor",        "fixture_type"};

constexpr float largestShape = 1e4;  // metres

// Converting a float beyond the range of int is undefined, so the value is first held within two
// thousand million either way. Fractions are dropped.
int wholeNumber(const Plist& value) { return int(std::clamp(value.number(), -2e9f, 2e9f)); }

Vec2 pointOf(const Plist& value) {
    const auto numbers = value.numbers();
    // Anything but exactly two numbers counts as the zero point.
    return numbers.size() == 2 ? Vec2{numbers[0], numbers[1]} : Vec2{};
}

b2Vec2 inMetres(const Plist& point, float pixelsPerMetre) {
    // At 32 pixels per metre, (64, -32) becomes (2, -1); each coordinate is limited separately.
    const Vec2 metres = glm::clamp(pointOf(point) / pixelsPerMetre, -largestShape, largestShape);
    return {metres.x, metres.y};
}

// Box2D welds points that are nearly one, and asserts if no triangle is left.
bool hasArea(const std::vector<b2Vec2>& points) {
    const auto isWide = [](b2Vec2 a, b2Vec2 b, b2Vec2 c) {
        const float longestSide = std::max({b2Distance(a, b), b2Distance(b, c), b2Distance(c, a)});
        // The cross product is twice the triangle's area, or longest side times height, so this
        // asks for a height above two slops. With a slop of 0.005, that is 0.01 metres.
        return std::abs(b2Cross(b - a, c - a)) > longestSide * 2 * b2_linearSlop;
    };
    // Triangles from the first point are enough: if all of those are flat, the points lie along
    // one line. Fewer than three points fail too, and an empty list never reaches `points[0]`.
    for (b2Vec2 b : points)
        for (b2Vec2 c : points)
            if (isWide(points[0], b, c)) return true;
    return false;
}

std::unique_ptr<b2Shape> polygonOf(const Plist& corners, float pixelsPerMetre) {
    std::vector<b2Vec2> points;
    for (const Plist& corner : corners.items()) points.push_back(inMetres(corner, pixelsPerMetre));
    if (!check(points.size() <= b2_maxPolygonVertices && hasArea(points),
               "A polygon needs 3 to 8 points round an area"))
        return nullptr;

    auto polygon = std::make_unique<b2PolygonShape>();
    // `Set` takes the convex hull of the points, so a concave outline has to be split into several
    // polygons.
    polygon->Set(points.data(), int(points.size()));
    return polygon;
}

std::unique_ptr<b2Shape> circleOf(const Plist& outline, float pixelsPerMetre) {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = std::min(outline["radius"].number() / pixelsPerMetre, largestShape);
    circle->m_p = inMetres(outline["position"], pixelsPerMetre);
    // The position is checked for presence because a missing one would otherwise pass as the zero
    // point.
    if (!check(circle->m_radius > 0 && outline["position"], "A circle needs a position and a radius above 0"))
        return nullptr;
    return circle;
}

}  // namespace

GB2ShapeCache& GB2ShapeCache::getInstance() {
    static GB2ShapeCache cache;
    return cache;
}

void GB2ShapeCache::addShapesWithFile(std::string_view file) {
    const Plist plist = Plist::load(file);
    if (!check(bool(plist), "Shape-file not found") ||
        !check(!plist.keys().empty(), "plist file empty or not existing"))
        return;

    // Another format is only reported, and loading goes on; a ratio of 0 or less ends it, since
    // every outline is divided by it.
    check(wholeNumber(plist["metadata"]["format"]) == 1, "Format not supported");
    const float pixelsPerMetre = plist["metadata"]["ptm_ratio"].number();
    if (!check(pixelsPerMetre > 0, format("{}: ptm_ratio must be above 0", file))) return;

    const Plist& bodies = plist["bodies"];
    for (const std::string& name : bodies.keys()) {
        // A name that is loaded again starts afresh, replacing its earlier fixtures. The anchor
        // point is kept as written, not divided by the ratio.
        BodyDef& body = shapeObjects[name] = {pointOf(bodies[name]["anchorpoint"])};
        for (const Plist& fixture : bodies[name]["fixtures"].items()) readFixture(fixture, pixelsPerMetre, body);
    }
}

void GB2ShapeCache::readFixture(const Plist& fixture, float pixelsPerMetre, BodyDef& body) {
    // One absent key drops this fixture only; the body's others are still read.
    for (const char* key : fixtureKeys)
        if (!check(bool(fixture[key]), format("A fixture lacks its {}", key))) return;

    const auto add = [&](std::unique_ptr<b2Shape> shape) {
        // A rejected outline adds nothing. Of three polygons with one flat, two fixtures remain,
        // each with its own copy of the settings.
        if (shape) body.fixtures.push_back({settingsOf(fixture), std::move(shape)});
    };
    const std::string& type = fixture["fixture_type"].text();
    if (type == "CIRCLE") return add(circleOf(fixture["circle"], pixelsPerMetre));
    if (!check(type == "POLYGON", "Unknown fixtureType") ||
        !check(bool(fixture["polygons"]), "A fixture lacks its polygons"))
        return;

    for (const Plist& corners : fixture["polygons"].items()) add(polygonOf(corners, pixelsPerMetre));
}

b2FixtureDef GB2ShapeCache::settingsOf(const Plist& fixture) {
    b2FixtureDef settings;
    // The number is cut to 16 bits, so both 65535 and -1 set every bit.
    settings.filter.categoryBits = uint16(wholeNumber(fixture["filter_categoryBits"]));
    settings.filter.maskBits = uint16(wholeNumber(fixture["filter_maskBits"]));
    settings.filter.groupIndex = int16(wholeNumber(fixture["filter_groupIndex"]));
    settings.friction = fixture["friction"].number();
    settings.density = fixture["density"].number();
    settings.restitution = fixture["restitution"].number();
    settings.isSensor = wholeNumber(fixture["isSensor"]) != 0;
    // The id is optional. The user data holds the address of the number inside `ids`, not the
    // number, so that element must stay in place while fixtures refer to it.
    if (fixture["id"])
        settings.userData.pointer = reinterpret_cast<uintptr_t>(&*ids.insert(wholeNumber(fixture["id"])).first);
    return settings;
}

void GB2ShapeCache::addFixturesToBody(b2Body* body, std::string_view shape) const {
    const auto found = shapeObjects.find(shape);
    if (found == shapeObjects.end()) return;

    for (const FixtureDef& fixture : found->second.fixtures) {
        // The settings are copied because the stored ones carry no shape pointer and are const
        // here.
        b2FixtureDef settings = fixture.settings;
        settings.shape = fixture.shape.get();
        body->CreateFixture(&settings);
    }
}

Vec2 GB2ShapeCache::anchorPointForShape(std::string_view shape) const {
    const auto found = shapeObjects.find(shape);
    return found == shapeObjects.end() ? Vec2{} : found->second.anchorPoint;
}

}  // namespace gbox2d
