#pragma once

#include "engine/core/Geometry.h"
#include "engine/platform/Plist.h"

#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <set>

namespace gbox2d {

// Named body shapes, read from property lists of polygons and circles. What is wrong in a file is logged and skipped.
class GB2ShapeCache {
public:
    static GB2ShapeCache& getInstance();

    // A shape replaces any earlier one of its name.
    void addShapesWithFile(std::string_view file);
    void reset() { shapeObjects.clear(); }

    // A fixture's user data points at its int id, if it has one. An unknown shape has no fixtures.
    void addFixturesToBody(b2Body* body, std::string_view shape) const;
    engine::Vec2 anchorPointForShape(std::string_view shape) const;

private:
    struct FixtureDef {
        b2FixtureDef settings;
        std::unique_ptr<b2Shape> shape;
    };
    struct BodyDef {
        engine::Vec2 anchorPoint;
        std::vector<FixtureDef> fixtures;
    };

    void readFixture(const engine::Plist& fixture, float pixelsPerMetre, BodyDef& body);
    b2FixtureDef settingsOf(const engine::Plist& fixture);

    std::map<std::string, BodyDef, std::less<>> shapeObjects;
    std::set<int> ids;  // never emptied: living bodies point into it
};

}  // namespace gbox2d
