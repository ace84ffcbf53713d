// The sortable object: how each start mode makes it draggable, pick-up, drag inside the bounds,
// release short of its place or onto it, and the placed state with its single event.
#include "game/sorting/drag_obj.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/sorting/sorting_scene.h"

namespace {

using eng::Json;
using eng::Vec3;
using glowcare::DragObj;
using sorting_tests::itemJson;

// Each test loads a scene holding one sortable object, "item", plus the camera, managers and floor
// that SortingScene adds. Time moves only through s.tw, so the waits below are exact sums of run()
// calls.
class DragObjTest : public ::testing::Test {
protected:
    // The fields are wrapped into a one-element array because SortingScene::load takes a list of
    // root objects. The returned pointer belongs to the scene, and it is null if the component is
    // not found.
    DragObj* load(Json fields, eng::Vec2 at = {0, 0}) {
        s.load(Json::array({itemJson("item", at, std::move(fields))}));
        return s.get<DragObj>("item");
    }
    Vec3 position() const { return s.object("item")->transform()->position(); }

    sorting_tests::SortingScene s;
};

TEST_F(DragObjTest, AStaticObjectIsDraggableAtOnceWithAStaticBody) {
    // canDrag is authored false, so the true seen below can only come from the Static start mode.
    DragObj* obj = load({{"spawnBehavior", "Static"}, {"canDrag", false}});
    EXPECT_TRUE(obj->canDrag);
    EXPECT_EQ(s.get<eng::Rigidbody2D>("item")->bodyType, eng::RigidbodyType2D::Static);
}

TEST_F(DragObjTest, ADisperseObjectIgnoresTouchesUntilItsSpinEnds) {
    // The target box, x 2 to 3 and y 1 to 2, leaves out the origin where the object is laid out,
    // so the range checks at the end also prove that it moved.
    DragObj* obj = load({{"spawnBehavior", "Disperse"}, {"minDisperse", {2, 1}}, {"maxDisperse", {3, 2}}});
    EXPECT_FALSE(obj->canDrag);
    s.tw.run(0.7f);
    EXPECT_EQ(position(), Vec3(0, 0, 0)) << "it waits 0.75 s where it was laid out";
    s.press("item");
    s.release();
    EXPECT_EQ(s.oneShots("sounds/pick"), 0) << "a touch while locked is ignored entirely";
    s.tw.run(0.7f);  // 1.4 s: the fly and spin are still running
    EXPECT_FALSE(obj->canDrag);
    // This brings the total to 0.7 + 0.7 + 0.2 = 1.6 s, by which time the flight is over and the
    // lock is lifted.
    s.tw.run(0.2f);
    EXPECT_TRUE(obj->canDrag);
    const Vec3 p = position();
    EXPECT_GE(p.x, 2);
    EXPECT_LE(p.x, 3);
    EXPECT_GE(p.y, 1);
    EXPECT_LE(p.y, 2);
    const float angle = s.object("item")->transform()->localEulerZ();
    EXPECT_GE(angle, 0);
    EXPECT_LE(angle, 360);
}

TEST_F(DragObjTest, AFallObjectRestsTwoSecondsAfterItsLastBoundaryContact) {
    DragObj* obj = load({{"spawnBehavior", "Fall"}, {"canDrag", false}}, {0, 2});
    auto* body = s.get<eng::Rigidbody2D>("item");
    EXPECT_EQ(body->bodyType, eng::RigidbodyType2D::Dynamic);
    auto* floor = s.get<eng::Collider2D>("Floor");
    floor->gameObject()->SetActive(false);  // the contacts below are the test's own
    s.tw.run(1.0f);
    // It started at y = 2, so anything under 1.5 shows a real fall and not rounding.
    EXPECT_LT(position().y, 1.5f) << "it falls under gravity";
    auto* other = s.get<eng::Collider2D>("item");  // a collider not tagged "Boundry"
    obj->OnCollisionEnter2D(*other);
    // This run is longer than the two-second rest, so a contact that wrongly started the wait
    // would have shown by now.
    s.tw.run(2.5f);
    EXPECT_EQ(body->bodyType, eng::RigidbodyType2D::Dynamic) << "only a \"Boundry\" contact brings it to rest";
    EXPECT_FALSE(obj->canDrag);

    obj->OnCollisionEnter2D(*floor);
    s.tw.run(1.5f);
    obj->OnCollisionEnter2D(*floor);  // a bounce: the wait starts again
    // 3 s have now passed since the first contact but only 1.5 s since the second. If the bounce
    // did not restart the wait, the object would have come to rest at 2 s and the next two checks
    // would fail.
    s.tw.run(1.5f);
    EXPECT_FALSE(obj->canDrag);
    EXPECT_EQ(body->bodyType, eng::RigidbodyType2D::Dynamic);
    // 1.5 + 0.6 = 2.1 s after the last contact, just past the two seconds.
    s.tw.run(0.6f);
    EXPECT_TRUE(obj->canDrag);
    EXPECT_EQ(body->bodyType, eng::RigidbodyType2D::Static);
}

TEST_F(DragObjTest, AFallingObjectLandsOnTheFloorAndCanBeCaughtOnTheWay) {
    DragObj* obj = load({{"spawnBehavior", "Fall"}}, {0, 3});
    EXPECT_TRUE(obj->canDrag) << "authored draggable, it can be caught in the air";
    // Long enough for the fall itself and for the two-second rest after the last contact with the
    // floor.
    s.tw.run(4);
    // The floor is centred at y = -5.5 and is 1 high, so its top is at -5. The object's half
    // height of 0.5 puts its centre at -4.5.
    EXPECT_NEAR(position().y, -4.5f, 0.1f) << "resting on the floor";
    EXPECT_EQ(s.get<eng::Rigidbody2D>("item")->bodyType, eng::RigidbodyType2D::Static);
}

TEST_F(DragObjTest, DraggingFollowsTheFingerInsideTheBoundsAndKeepsThePickUpOffset) {
    // The place at (-3, 3) lies outside the bounds, so none of the moves below can bring the
    // object onto it.
    load({{"spawnBehavior", "Static"}, {"endPos", {-3, 3, 0}}, {"minBounds", {-2, -2}}, {"maxBounds", {2, 2}}});
    s.press("item");
    EXPECT_EQ(s.oneShots("sounds/pick"), 1);
    // The scene authors order 1, so 5 is the order of an object while it is held.
    EXPECT_EQ(s.get<eng::SpriteRenderer>("item")->sortingOrder, 5);
    s.moveFingerTo({1, 1, 0});
    EXPECT_NEAR(position().x, 1, 1e-3f);
    EXPECT_NEAR(position().y, 1, 1e-3f);
    // Each axis is held on its own: x = 5 becomes 2 and y = -7 becomes -2.
    s.moveFingerTo({5, -7, 0});
    EXPECT_NEAR(position().x, 2, 1e-3f) << "held at the edge of the bounds";
    EXPECT_NEAR(position().y, -2, 1e-3f);
    s.moveFingerTo({0.5f, 0, 0});
    EXPECT_NEAR(position().x, 0.5f, 1e-3f) << "and following again when the finger comes back";
    // The finger is still down here. The object grows to 1.1 over a short time, so the scale is
    // read after a pause and not right after the press.
    s.tw.run(0.3f);
    EXPECT_NEAR(s.object("item")->transform()->localScale().x, 1.1f, 1e-3f);
}

TEST_F(DragObjTest, AReleaseShortOfItsPlaceLeavesItFreeWhereItWasLetGo) {
    DragObj* obj = load({{"spawnBehavior", "Static"}, {"endPos", {2, 0, 0}}});
    int placed = 0;
    obj->OnPlacedCorrectly.add([&](DragObj*) { ++placed; });
    // Exactly the tolerance away does not count: the comparison is strict.
    s.dragTo("item", {2 - 0.25f, 0, 0});
    EXPECT_FALSE(obj->IsPlaced);
    EXPECT_TRUE(obj->canDrag);
    EXPECT_EQ(placed, 0);
    EXPECT_NEAR(position().x, 1.75f, 1e-3f);
    // 4 is the order of a loose object that has been handled. It differs both from the authored 1
    // and from the 5 used while held.
    EXPECT_EQ(s.get<eng::SpriteRenderer>("item")->sortingOrder, 4);
    // dragTo runs 0.6 s after the release, which gives the pick-up scale time to return to 1.
    EXPECT_NEAR(s.object("item")->transform()->localScale().x, 1, 1e-3f);
    EXPECT_EQ(s.oneShots("sounds/sparkle"), 0);
}

TEST_F(DragObjTest, AReleaseNearItsPlaceSnapsLocksAndAnnouncesItOnce) {
    DragObj* obj = load({{"spawnBehavior", "Static"}, {"endPos", {2, 1, 0}}, {"endlayer", 7}});
    std::vector<DragObj*> placed;
    // The listener keeps the pointers instead of a bare count, so both the number of announcements
    // and the object they carry can be checked.
    obj->OnPlacedCorrectly.add([&](DragObj* o) {
        EXPECT_TRUE(o->IsPlaced) << "raised after the flag is set";
        placed.push_back(o);
    });
    // 0.1 off on each axis is about 0.14 away, inside the 0.25 tolerance. The position check below
    // is exact, so the object must be snapped and not merely left near its place.
    s.dragTo("item", {2.1f, 1.1f, 0});
    EXPECT_TRUE(obj->IsPlaced);
    EXPECT_FALSE(obj->canDrag);
    EXPECT_EQ(position(), Vec3(2, 1, 0));
    EXPECT_EQ(s.get<eng::SpriteRenderer>("item")->sortingOrder, 7);
    EXPECT_FALSE(s.get<eng::Collider2D>("item")->enabled());
    EXPECT_EQ(s.oneShots("sounds/sparkle"), 1);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0], obj);

    // A panel that turns every collider back on does not make it touchable again.
    s.get<eng::Collider2D>("item")->setEnabled(true);
    s.tw.step();
    // The press lands on the object's centre with its collider enabled, so only the placed state
    // is left to refuse the drag.
    s.dragTo("item", {-2, -2, 0});
    EXPECT_EQ(position(), Vec3(2, 1, 0));
    EXPECT_EQ(placed.size(), 1u);
}

TEST_F(DragObjTest, ADropObjectSinksAndShrinksIntoItsPlace) {
    DragObj* obj = load({{"spawnBehavior", "Static"}, {"endPos", {1, 1, 0}}, {"dropObj", true}, {"endlayer", 3}});
    s.dragTo("item", {1, 1, 0});
    EXPECT_TRUE(obj->IsPlaced);
    // The place is at y = 1 and the object ends at y = 0, so it sinks one unit below endPos while
    // x stays as it was.
    EXPECT_NEAR(position().y, 0, 1e-3f);
    EXPECT_NEAR(position().x, 1, 1e-3f);
    EXPECT_NEAR(s.object("item")->transform()->localScale().x, 0.35f, 1e-3f);
    EXPECT_EQ(s.get<eng::SpriteRenderer>("item")->sortingOrder, 3);
}

TEST_F(DragObjTest, ACaughtFallingObjectStaysInItsPlace) {
    DragObj* obj = load({{"spawnBehavior", "Fall"}, {"endPos", {-2, 2, 0}}}, {0, 3});
    // Only a short fall, so the object is still in the air when it is caught. dragTo reads its
    // position at the moment of the press.
    s.tw.step(5);
    s.dragTo("item", {-2, 2, 0});
    ASSERT_TRUE(obj->IsPlaced);
    // Two more seconds would show a body still under gravity, or a late settling step, moving the
    // object off its place.
    s.tw.run(2);
    EXPECT_EQ(position(), Vec3(-2, 2, 0));
}

TEST_F(DragObjTest, TheAuthoringCallsCopyTheCurrentPlaceAndOrder) {
    DragObj* obj = load({{"spawnBehavior", "Static"}}, {1.5f, -2});
    // The order is changed after loading, so the 9 expected below must come from the live renderer
    // and not from the authored value of 1.
    s.get<eng::SpriteRenderer>("item")->sortingOrder = 9;
    obj->GetFinalPos();
    obj->GetFinalLayer();
    EXPECT_EQ(obj->endPos, Vec3(1.5f, -2, 0));
    EXPECT_EQ(obj->endlayer, 9);
}

}  // namespace
