// Collider shapes as loaded from data, and the overlap queries.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/data/registry.h"
#include "engine/data/resources.h"
#include "engine/data/scene_loader.h"
#include "physics_stage.h"

namespace {

using testing_support::PhysicsStage;

// Checks colliders through point and box overlap queries, both for shapes read from scene JSON and
// for shapes built and changed in code. The table-driven tests wrap a component fragment in a
// one-object scene, load it into a fresh PhysicsStage for each case and compare what the queries
// or the log report. Apart from the test of shapes without area, the queries run with no physics
// step before them, so shapes have to be ready on demand. The last test turns to how a body type
// is parsed and how a bad one is refused.
std::string sceneWith(const std::string& objectKeys, const std::string& component) {
    // objectKeys is spliced in just before "components", so a non-empty value must end with its
    // own comma. The object name "Shape" is repeated in the log messages expected further down.
    return R"({"version": 1, "objects": [{"name": "Shape", )" + objectKeys + R"("components": [)" + component + "]}]}";
}

TEST(Colliders, ShapesFromDataContainTheRightPoints) {
    struct Case {
        const char* name;
        std::string objectKeys, component;
        std::vector<eng::Vec2> inside, outside;
    };
    // Points are picked to fail if one factor is missed. The second box becomes 2x1 by scale and
    // then 1 wide and 2 high by the turn, so (0.9, 0) would lie inside without the rotation. The
    // circle's radius is 0.5 * 2 = 1 in both directions: (0, 1.9) is inside although the y scale
    // is 1. In the concave polygon, (1.5, 1.5) lies in the notch.
    const Case cases[] = {
        {"box with offset",
         "",
         R"({"type": "BoxCollider2D", "size": [2, 1], "offset": [1, 0]})",
         {{1.9f, 0.4f}, {0.1f, -0.4f}},
         {{-0.1f, 0}, {1, 0.6f}}},
        {"box scaled and turned",
         R"("scale": 2, "rotation": 90, )",
         R"({"type": "BoxCollider2D", "size": [1, 0.5]})",
         {{0.4f, 0.9f}, {-0.4f, -0.9f}},
         {{0.9f, 0}, {0, 1.1f}}},
        {"circle grows with the larger scale",
         R"("position": [0, 1], "scale": [2, 1], )",
         R"({"type": "CircleCollider2D", "radius": 0.5})",
         {{0.9f, 1}, {0, 1.9f}},
         {{0, -0.1f}, {1.1f, 1}}},
        {"concave polygon",
         "",
         R"({"type": "PolygonCollider2D", "points": [[0,0],[2,0],[2,1],[1,1],[1,2],[0,2]]})",
         {{0.5f, 1.5f}, {1.5f, 0.5f}},
         {{1.5f, 1.5f}, {-0.1f, 1}}},
        {"polygon with more corners than Box2D takes",
         "",
         R"({"type": "PolygonCollider2D", "points": [[1,0],[0.81,0.59],[0.31,0.95],[-0.31,0.95],[-0.81,0.59],
                                                     [-1,0],[-0.81,-0.59],[-0.31,-0.95],[0.31,-0.95],[0.81,-0.59]]})",
         {{0, 0}, {0.75f, 0}, {0, -0.85f}},
         {{1.1f, 0}, {0.8f, 0.8f}}},
        {"clockwise polygon",
         "",
         R"({"type": "PolygonCollider2D", "points": [[0,0],[0,1],[1,1],[1,0]]})",
         {{0.5f, 0.5f}},
         {{1.5f, 0.5f}}},
        {"edge has no inside", "", R"({"type": "EdgeCollider2D", "points": [[-1,0],[1,0]]})", {}, {{0, 0}, {0.5f, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsStage s;
        s.tw.loadSceneJson(sceneWith(c.objectKeys, c.component));
        // Exactly one hit is required: a collider that needs several convex pieces must still be
        // listed once.
        for (eng::Vec2 p : c.inside) EXPECT_EQ(s.physics().OverlapPoint(p).size(), 1u) << p.x << ", " << p.y;
        for (eng::Vec2 p : c.outside) EXPECT_TRUE(s.physics().OverlapPoint(p).empty()) << p.x << ", " << p.y;
    }
}

TEST(Colliders, OverlapBoxFindsEdgesAndTurnedBoxesOldestFirst) {
    PhysicsStage s;
    auto* line = s.make("Line", {0, 0})->AddComponent<eng::EdgeCollider2D>();
    line->points = {{-2, 0}, {2, 0}};
    auto* far = s.make("Far", {5, 5})->AddComponent<eng::BoxCollider2D>();
    // The zone spans x = 0.57 to 0.67. Being a trigger, it also shows that box queries report
    // triggers along with solid colliders.
    auto* trigger = s.make("Zone", {0.62f, 0})->AddComponent<eng::BoxCollider2D>();
    trigger->isTrigger = true;
    trigger->size = {0.1f, 0.1f};
    // Axis-aligned the box reaches x = 0.5 and misses the zone; turned 45 degrees a corner reaches 0.707.
    EXPECT_EQ(s.physics().OverlapBox({0, 0}, {1, 1}), std::vector<eng::Collider2D*>{line});
    // The vector comparison fixes the order too: the line was created before the zone.
    EXPECT_EQ(s.physics().OverlapBox({0, 0}, {1, 1}, 45), (std::vector<eng::Collider2D*>{line, trigger}));
    // This small box lies wholly inside the far one and crosses none of its sides, so containment
    // has to count as overlap.
    EXPECT_EQ(s.physics().OverlapBox({5, 5}, {0.1f, 0.1f}), std::vector<eng::Collider2D*>{far});
    // A query box without width finds nothing, even though it would cross the line at the origin.
    EXPECT_TRUE(s.physics().OverlapBox({0, 0}, {0, 1}).empty());
}

TEST(Colliders, ShapeChangesAtRunTimeAreTakenUpBeforeTheNextQuery) {
    PhysicsStage s;
    auto* o = s.make("Blob", {0, 0});
    auto* box = o->AddComponent<eng::BoxCollider2D>();
    EXPECT_FALSE(box->OverlapPoint({0.8f, 0}));
    // No step runs between a change and the next query. The half width goes from 0.5 to 1, which
    // takes in x = 0.8.
    box->size = {2, 1};
    EXPECT_TRUE(box->OverlapPoint({0.8f, 0}));
    // Scaling x by 0.5 brings the half width back to 0.5, so the same point drops out again.
    o->transform()->setLocalScale({0.5f, 1, 1});
    EXPECT_FALSE(box->OverlapPoint({0.8f, 0}));
    // The offset is scaled with the object: 0.8 * 0.5 puts the centre at x = 0.4, and the box
    // spans -0.1 to 0.9.
    box->offset = {0.8f, 0};
    EXPECT_TRUE(box->OverlapPoint({0.8f, 0}));
    eng::Rect b = box->bounds();
    // Box2D keeps a thin skin around polygons.
    EXPECT_NEAR(b.x, -0.1f, 0.02f);
    EXPECT_NEAR(b.w, 1.0f, 0.03f);
}

TEST(Colliders, ShapesWithoutAreaAreLoggedAndLeftOut) {
    struct Case {
        const char* component;
        const char* message;
    };
    const Case cases[] = {
        {R"({"type": "PolygonCollider2D", "points": [[0,0],[1,1]]})",
         "PolygonCollider2D on 'Shape': polygon has no area"},
        {R"({"type": "PolygonCollider2D", "points": [[0,0],[1,1],[2,2]]})", "polygon has no area"},
        {R"({"type": "BoxCollider2D", "size": [0, 1]})", "BoxCollider2D on 'Shape': polygon has no area"},
        {R"({"type": "CircleCollider2D", "radius": 0})", "circle radius must be above zero"},
        {R"({"type": "EdgeCollider2D", "points": [[1,1],[1,1]]})", "edge needs two points apart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        PhysicsStage s;
        // The capture starts before the scene is loaded, so an error raised during loading or
        // during the steps is caught either way.
        eng::LogCapture log;
        s.tw.loadSceneJson(sceneWith("", c.component));
        s.step(3);
        EXPECT_TRUE(log.contains(eng::LogLevel::Error, c.message));
        // The query covers -2 to 2 on both axes, which includes every point used in the cases, so
        // an empty result means that no shape was made.
        EXPECT_TRUE(s.physics().OverlapBox({0, 0}, {4, 4}).empty());
    }
}

TEST(Colliders, BodyTypeReadsAsWordOrNumberAndRejectsOthers) {
    PhysicsStage s;
    s.tw.loadSceneJson(R"({"version": 1, "objects": [
        {"name": "A", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 3}]},
        {"name": "B", "components": [{"type": "Rigidbody2D", "bodyType": 2}]}]})");
    auto* a = s.tw.world().Find("A")->GetComponent<eng::Rigidbody2D>();
    EXPECT_EQ(a->bodyType, eng::RigidbodyType2D::Kinematic);
    EXPECT_EQ(a->mass, 3);
    // B gave the number 2, which must come out as the same enum value as the word "Static".
    EXPECT_EQ(s.tw.world().Find("B")->GetComponent<eng::Rigidbody2D>()->bodyType, eng::RigidbodyType2D::Static);

    // Calling the loader directly gives access to its error text and its null result, which the
    // failing scene is judged by.
    eng::SceneLoader loader(s.tw.world(), s.tw.resources(), s.tw.registry());
    std::string error;
    auto bad = loader.buildSceneFromJson(
        eng::Json::parse(
            R"({"version": 1, "objects": [{"name": "C", "components": [{"type": "Rigidbody2D", "bodyType": "Floating"}]}]})"),
        "bad.json", "Bad", -1, &error);
    EXPECT_EQ(bad, nullptr);
    EXPECT_NE(error.find("bodyType"), std::string::npos) << error;
    // The message has to list the accepted words, not just name the key at fault.
    EXPECT_NE(error.find("\"Dynamic\", \"Kinematic\" or \"Static\""), std::string::npos) << error;
}

}  // namespace
