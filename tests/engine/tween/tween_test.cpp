// What each kind of tween changes, and how.
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_world.h"

namespace {

using namespace eng;
using testing_support::TestWorld;
using tween::Coordinate;
using tween::Space;

constexpr float kDt = 1.0f / 64.0f;  // exact in binary, so frame times add up exactly

void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class TweenTest : public ::testing::Test {
protected:
    // Each frame lasts 1/64 s, so a 1 s tween ends on frame 64 and a 0.25 s tween on frame 16. The
    // frame counts in the tests below rest on this.
    void frames(int n) { tw.step(n, kDt); }
    Transform* make(const char* name, Transform* parent = nullptr) { return tw.create(name, parent)->transform(); }
    TestWorld tw{false};
};

TEST_F(TweenTest, MovesEaseOutQuadByDefaultAndLandExactly) {
    Transform* t = make("T");
    t->setPosition({1, 1, 0});
    tween::move(t, {3, 5, 0}, 1.0f);
    frames(32);
    expectNear(t->position(), {2.5f, 4.0f, 0});  // OutQuad at half time: three quarters of the way
    frames(32);
    // Compared exactly, not within a tolerance: the last frame has to leave the target itself, not
    // an interpolated value close to it.
    EXPECT_EQ(t->position(), (Vec3{3, 5, 0}));
}

TEST_F(TweenTest, WorldAndLocalMovesUnderAMovedParent) {
    Transform* parent = make("Parent");
    parent->setPosition({10, 0, 0});
    Transform* world = make("World", parent);
    Transform* local = make("Local", parent);
    // The parent stands at x = 10, so the world move has to end at local (-9, 2, 0), while the
    // local move with the same numbers ends at world (11, 2, 0). Mixing up the spaces would swap
    // or shift the results.
    tween::move(world, {1, 2, 0}, 0.25f);
    tween::localMove(local, {1, 2, 0}, 0.25f);
    frames(16);
    expectNear(world->position(), {1, 2, 0});
    expectNear(local->position(), {11, 2, 0});
}

TEST_F(TweenTest, OneAxisMovesLeaveTheOtherAxesToOthers) {
    Transform* t = make("T");
    // Two tweens drive one object at the same time. T has no parent, so the local y and the world
    // y are the same number.
    tween::move(t, Coordinate::X, 4.0f, 0.5f).ease(Ease::Linear);
    tween::move(t, Coordinate::Y, -2.0f, 0.5f, Space::Local).ease(Ease::Linear);
    frames(16);
    expectNear(t->position(), {2, -1, 0});
    // Changes z while both tweens are still running. It stays 7 to the end only if each tween
    // writes back nothing but its own axis; one that restored a position saved at its start would
    // reset z to 0.
    t->setPosition({t->position().x, t->position().y, 7});
    frames(16);
    EXPECT_EQ(t->position(), (Vec3{4, -2, 7}));
}

TEST_F(TweenTest, LocalJumpHopsOverTheEasedLineAndLandsOnTheTarget) {
    struct Case {
        int jumps;
        Ease ease;
    };
    for (Case c : {Case{1, Ease::Linear}, Case{3, Ease::Linear}, Case{2, Ease::OutQuad}}) {
        SCOPED_TRACE(testing::Message() << c.jumps << " jumps");
        Transform* t = make("Tool");
        const Vec3 target{2, 1, 0};
        // Tying the length to the hop count keeps every hop at 16 frames, or 0.25 s, so the top of
        // a hop falls on a whole frame in each case.
        const int total = 16 * c.jumps;  // frames; each hop lasts 16
        tween::localJump(t, target, 1.0f, c.jumps, static_cast<float>(total) * kDt).ease(c.ease);
        // Stops one frame short of the end; the landing is stepped after the loop and compared
        // exactly.
        for (int i = 1; i < total; ++i) {
            frames(1);
            const float u = static_cast<float>(i) / static_cast<float>(total);
            const float e = evaluate(c.ease, u);
            // The whole part of q counts finished hops and phase is the progress through the
            // current one. The height 4 * phase * (1 - phase) is 0 at both ends and 1 in the
            // middle. It follows plain time u, while the ease bends only the line below. With 3
            // linear jumps at i = 24, u = 0.5, q = 1.5 and phase = 0.5, so the object is at (1,
            // 0.5 + 1, 0).
            const float q = u * static_cast<float>(c.jumps), phase = q - std::floor(q);
            expectNear(t->localPosition(), {target.x * e, target.y * e + 4.0f * phase * (1.0f - phase), 0});
            if (i % 16 == 8) {
                EXPECT_NEAR(t->localPosition().y, target.y * e + 1.0f, 1e-4f) << "the top of a hop";
            }
        }
        frames(1);
        EXPECT_EQ(t->localPosition(), target);
    }
}

TEST_F(TweenTest, RotationsTakeTheShortWayAndLandOnTheAngleAsked) {
    Transform* t = make("T");
    // From 350 to 10 the short way is +20, so half time reads 360, not wrapped to 0. From 0 to 200
    // it is -160, so half time reads -80.
    t->setEulerZ(350);
    tween::rotate(t, 10, 0.5f).ease(Ease::Linear);
    Transform* l = make("L");
    l->setLocalEulerZ(0);
    tween::rotate(l, 200, 0.5f, Space::Local).ease(Ease::Linear);
    frames(16);
    EXPECT_NEAR(t->eulerZ(), 360.0f, 1e-3f);
    EXPECT_NEAR(l->localEulerZ(), -80.0f, 1e-3f);
    frames(16);
    EXPECT_EQ(t->eulerZ(), 10.0f);
    // The short way from 0 ends at -160, the same direction as 200, yet the angle read back has to
    // be the number that was asked for.
    EXPECT_EQ(l->localEulerZ(), 200.0f);
}

TEST_F(TweenTest, ScaleFadeAndColour) {
    Transform* t = make("T");
    auto* sprite = t->gameObject()->AddComponent<SpriteRenderer>();
    sprite->color = {0.2f, 0.4f, 0.6f, 1.0f};
    auto* tinted = make("Tinted")->gameObject()->AddComponent<SpriteRenderer>();
    tween::scale(t, 2.0f, 0.25f).ease(Ease::Linear);
    tween::fade(sprite, 0.0f, 0.25f).ease(Ease::Linear);
    tween::color(tinted, {1, 0, 0, 0.5f}, 0.25f).ease(Ease::Linear);
    frames(8);
    expectNear(t->localScale(), {1.5f, 1.5f, 1.5f});
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-5f);
    // Green goes from 1 to 0 here, as the tinted sprite keeps the colour it was created with.
    EXPECT_NEAR(tinted->color.g, 0.5f, 1e-5f);
    frames(8);
    EXPECT_EQ(t->localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(sprite->color, (Color{0.2f, 0.4f, 0.6f, 0.0f})) << "a fade changes only the alpha";
    EXPECT_EQ(tinted->color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(TweenTest, PathRunsThroughEveryPoint) {
    Transform* t = make("Coin");
    const std::array<Vec3, 4> points = {Vec3{0, 0, 0}, Vec3{1, 3, 1}, Vec3{4, 2, 0}, Vec3{5, -1, 2}};
    tween::path(t, points, 2.0f).ease(Ease::InOutQuad);
    // Holds the smallest distance seen so far to each point; the large start value makes the first
    // sample replace it.
    std::array<float, 4> closest = {1e9f, 1e9f, 1e9f, 1e9f};
    for (int i = 0; i < 512; ++i) {
        // 512 steps of 1/256 s make up the full 2 s. Samples less than 0.1 apart leave a point on
        // the path within about 0.05 of the nearer one, which is the limit checked below.
        tw.step(1, 1.0f / 256.0f);  // at full speed a frame moves it less than 0.1
        for (std::size_t p = 0; p < points.size(); ++p)
            closest[p] = std::min(closest[p], Vec3::distance(t->position(), points[p]));
    }
    for (float d : closest) EXPECT_LT(d, 0.05f);
    EXPECT_EQ(t->position(), points.back());
}

TEST_F(TweenTest, PathOfPlanePointsKeepsTheObjectsDepth) {
    Transform* t = make("Coin");
    t->setLocalPosition({0, 0, 3});
    const std::vector<Vec2> points = {{0, 0}, {1, 1}, {2, 0}};
    // The points have no z of their own, so the depth of 3 set above has to survive to the end of
    // the path.
    tween::path(t, points, 0.5f, 10, Space::Local);
    frames(32);
    EXPECT_EQ(t->localPosition(), (Vec3{2, 0, 3}));
}

TEST_F(TweenTest, FloatTweenReadsItsStartWhenItStartsPlaying) {
    float v = 0.0f;
    std::vector<float> seen;
    // Both lambdas refer to locals of this test, so the tween has to finish inside it: 16 frames
    // of delay and 16 of play are the 32 stepped below.
    tween::to([&] { return v; },
              [&](float x) {
                  v = x;
                  seen.push_back(x);
              },
              10.0f, 0.25f)
        .ease(Ease::Linear)
        .delay(0.25f);
    frames(8);
    v = 6.0f;  // changed during the delay: the tween starts from here
    frames(8);
    // The setter stays silent during the delay. The 16th frame uses the delay up exactly and
    // writes the start value, 6, with no progress yet.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front(), 6.0f);
    frames(8);
    // Halfway from 6 to 10. A start read when the tween was created would have been 0 and given 5.
    EXPECT_EQ(v, 8.0f);
    frames(8);
    EXPECT_EQ(v, 10.0f);
}

TEST_F(TweenTest, BadArgumentsLogAndGiveAnInertHandle) {
    LogCapture log;
    bool called = false;
    // Chaining onto the result of a failed call has to work too, so callers need not check the
    // handle first.
    Tween a = tween::move(nullptr, {1, 1, 0}, 1.0f).onComplete([&] { called = true; });
    Tween b = tween::path(make("T"), std::span<const Vec3>{}, 1.0f).onComplete([&] { called = true; });
    Tween c = tween::to(
        nullptr, [](float) {}, 1.0f, 1.0f);
    // Longer than the 64 frames these tweens would have lasted, so a completion callback that was
    // going to run would have done so by now.
    frames(100);
    EXPECT_FALSE(a.isActive() || b.isActive() || c.isActive());
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.contains(LogLevel::Error, "tween: a move was given nothing to drive"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "tween: a path needs at least one point"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "tween: a float tween needs both a getter and a setter"));
}

}  // namespace
