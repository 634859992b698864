/*
 * Tests how shape files and the box helpers turn into Box2D bodies, what happens to faulty input,
 * and how points become metres. The small functions at the top build pieces of plist text, and
 * bodyOf() wraps them into a file, loads it and makes a body from it. The shape cache is shared by
 * all the bodies, so loading or resetting it is checked against bodies that already exist.
 */
#include "GameTest.h"

#include "shell/physics/Bodies.h"

#include <algorithm>

using gbox2d::GB2ShapeCache;

namespace {

std::string entry(const char* key, std::string_view value) {
    return format("<key>{}</key><string>{}</string>", key, value);
}

std::string polygon(std::initializer_list<Vec2> corners) {
    std::string points;
    // Doubled braces stand for literal ones, so a corner at 64,32 is written as {64,32}. With no
    // corners the inner array stays empty, which one of the flaws below relies on.
    for (Vec2 corner : corners) points += format("<string>{{{},{}}}</string>", corner.x, corner.y);
    return entry("fixture_type", "POLYGON") + format("<key>polygons</key><array><array>{}</array></array>", points);
}

std::string circle(float radius) {
    return entry("fixture_type", "CIRCLE") + format("<key>circle</key><dict>{}{}</dict>",
                                                    entry("radius", format("{}", radius)), entry("position", "{0,0}"));
}

struct Physics : GameTest {
    // A file with one shape of one fixture, and a body of that shape.
    b2Body* bodyOf(const std::string& outline, Vec2 position, bool dynamic, const char* ratio = "32",
                   const char* id = "7") {
        std::string fixture = outline + entry("id", id) + entry("filter_maskBits", "65535");
        for (const char* key : {"filter_categoryBits", "friction", "density"}) fixture += entry(key, "1");
        for (const char* key : {"filter_groupIndex", "restitution", "isSensor"}) fixture += entry(key, "0");

        // Each call writes the same file and the same shape name, so the latest outline replaces
        // the one before in the cache.
        const std::string path = files().writablePath("shapes.plist");
        files().replace(
            path,
            format("<plist><dict><key>metadata</key><dict>{}{}</dict><key>bodies</key><dict><key>shape</key><dict>{}"
                   "<key>fixtures</key><array><dict>{}</dict></array></dict></dict></dict></plist>",
                   entry("format", "1"), entry("ptm_ratio", ratio), entry("anchorpoint", "{0.5,0.25}"), fixture));
        AddGB2ShapeFile(path);
        return AddBodyUsingShapes(world, nullptr, "shape", position, dynamic);
    }

    b2World world{{0, -10}};
};

}  // namespace

TEST_F(Physics, ABodyFromAShapeFileComesToRestOnAnother) {
    bodyOf(polygon({{-320, 0}, {320, 0}, {320, 32}, {-320, 32}}), {0, 0}, false);
    b2Body* ball = bodyOf(circle(16), {0, 320}, true);
    AddWall(world, {100, 10}, {1000, 0});
    b2Body* box = AddBox(world, blankScene(), "Common_Close.png", {1000, 200});
    EXPECT_EQ(GB2ShapeCache::getInstance().anchorPointForShape("shape"), Vec2(0.5f, 0.25f));
    GB2ShapeCache::getInstance().reset();
    // Shapes read after the reset would take the place of ids that it had freed.
    for (const char* id : {"8", "9", "10", "11"}) bodyOf(circle(16), {-2000, 320}, true, "32", id);

    // Ten seconds of simulated time, enough for the bodies to land, settle and fall asleep.
    for (int i = 0; i < 600; ++i) world.Step(1.f / 60, 8, 3);
    EXPECT_FALSE(ball->IsAwake());
    // The floor's top is at 32 / 32 = 1 metre and the ball's radius is 16 / 32 = 0.5, so its
    // centre rests at 1.5.
    EXPECT_NEAR(ball->GetPosition().y, 1.5, 0.02);
    // In points: the wall's half height of 10 plus the box's own half height of 55.
    EXPECT_NEAR(box->GetPosition().y * pointsPerMetre, 10 + 55, 1);
    // The fixture points to its id instead of holding it, so the id must outlive the reset of the
    // cache.
    EXPECT_EQ(*reinterpret_cast<int*>(ball->GetFixtureList()->GetUserData().pointer), 7);
}

TEST_F(Physics, WhatIsWrongInAShapeFileIsLoggedAndMakesNoFixture) {
    // The polygons fail in different ways: no corners, two corners, three on one line, three so
    // close that Box2D welds them together, and nine where its usual limit is eight.
    const std::pair<std::string, const char*> flaws[] = {
        {circle(16), "0"},
        {circle(16), ""},
        {circle(-1), "32"},
        {"", "32"},
        {entry("fixture_type", "STAR"), "32"},
        {polygon({}), "32"},
        {polygon({{0, 0}, {9, 9}}), "32"},
        {polygon({{0, 0}, {50, 50}, {100, 100}}), "32"},
        {polygon({{0, 0}, {0.01f, 0}, {0, 0.01f}}), "32"},
        {polygon({{0, 0}, {9, 0}, {20, 5}, {25, 15}, {20, 25}, {9, 30}, {0, 30}, {-9, 20}, {-9, 9}}), "32"}};

    int complaints = 0;
    // The sink refers to a local counter, so the usual one must be put back before the test ends.
    // The checks in between are non-fatal, so a failed one still reaches that line.
    const LogSink usual =
        setLogSink([&](Severity severity, const std::string&) { complaints += severity == Severity::problem; });
    for (const auto& [outline, ratio] : flaws) {
        EXPECT_EQ(bodyOf(outline, {}, true, ratio)->GetFixtureList(), nullptr) << outline;
        // Reads the count and clears it for the next flaw, so each flaw must log exactly one
        // problem.
        EXPECT_EQ(std::exchange(complaints, 0), 1) << outline;
    }
    // Even without a usable picture or shape a body comes back, just with no fixtures on it.
    EXPECT_EQ(AddBox(world, blankScene(), "", {})->GetFixtureList(), nullptr);
    EXPECT_EQ(AddBodyUsingShapes(world, nullptr, "unknown", {}, true)->GetFixtureList(), nullptr);
    EXPECT_EQ(GB2ShapeCache::getInstance().anchorPointForShape("unknown"), Vec2());
    setLogSink(usual);
}

// Shape files carry their own pixels a metre; the helpers' boxes are 32 a metre, by the picture's own size.
TEST_F(Physics, ShapesAndBoxesAreMeasuredInMetres) {
    const std::string triangle = "<array><string>{0,0}</string><string>{64,0}</string><string>{64,32}</string></array>";
    // The same triangle three times over: each polygon in the array must become a fixture of its
    // own.
    b2Body* body = bodyOf(
        entry("fixture_type", "POLYGON") + format("<key>polygons</key><array>{0}{0}{0}</array>", triangle), {}, false);
    int fixtures = 0;
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext(), ++fixtures) {
        const auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
        // The corner 64,32 becomes 2,1 at 32 points a metre. It is searched for because Box2D may
        // reorder the corners when it builds the hull.
        EXPECT_TRUE(std::any_of(polygon->m_vertices, polygon->m_vertices + polygon->m_count,
                                [](b2Vec2 corner) { return corner == b2Vec2(2, 1); }));
        EXPECT_EQ(fixture->GetFriction(), 1);
        EXPECT_EQ(fixture->GetFilterData().maskBits, 0xFFFF);
    }
    EXPECT_EQ(fixtures, 3);
    EXPECT_EQ(bodyOf(circle(16), {}, true)->GetFixtureList()->GetShape()->GetType(), b2Shape::e_circle);  // replaced

    const auto halfSizeOf = [](const b2Body* made) {
        const auto* box = static_cast<const b2PolygonShape*>(made->GetFixtureList()->GetShape());
        // Box2D's SetAsBox puts the corner with both coordinates positive at index 2, and for a
        // centred box that corner is the half size.
        return Vec2(box->m_vertices[2].x, box->m_vertices[2].y);
    };
    // AddWall takes half sizes: 384 / 32 = 12 metres to either side of a centre at 12.
    b2Body* floor = AddWall(world, {384, 10}, {384, 0});
    EXPECT_EQ(floor->GetType(), b2_staticBody);
    EXPECT_EQ(floor->GetPosition(), b2Vec2(12, 0));
    EXPECT_EQ(halfSizeOf(floor), Vec2(12, 10 / 32.f));

    const Vec2 design = director().winSize();
    // With the design size doubled the sprite is drawn at scale 2, yet the box must keep to the
    // unscaled picture: half its size at 32 a metre is size / 64.
    director().setDesignSize(design * 2.f);
    b2Body* box = AddBox(world, blankScene(), "Common_Close.png", {64, 64});
    const auto* sprite = reinterpret_cast<const Sprite*>(box->GetUserData().pointer);
    EXPECT_EQ(sprite->scale(), Vec2(2, 2));
    EXPECT_EQ(halfSizeOf(box), sprite->size() / 64.f);
    // The director outlives this test, so the old size has to be restored for the tests that
    // follow.
    director().setDesignSize(design);
}
