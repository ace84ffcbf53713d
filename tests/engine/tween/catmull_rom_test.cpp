/*
 * Builds paths from small point lists and checks what they give back: the curve meets its points
 * in order, equal steps in the fraction cover nearly equal distances, and paths of one, two or
 * coincident points still give finite positions. Each path is built before it is read, and the
 * last test rebuilds a single path object with new points.
 */
#include "engine/tween/catmull_rom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using eng::CatmullRomPath;
using eng::Vec3;

void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(CatmullRomTest, PassesThroughEveryPointInOrder) {
    const std::vector<Vec3> points = {{0, 0, 0}, {2, 3, 1}, {5, -1, 0}, {6, 4, -2}, {9, 0, 0}};
    CatmullRomPath path;
    path.build(points, 10);
    EXPECT_EQ(path.at(0.0f), points.front());
    EXPECT_EQ(path.at(1.0f), points.back());
    float previous = -1.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Segment lengths differ, so the test asks the path where point i lies instead of assuming
        // i / 4.
        const float f = path.fractionAtPoint(i);
        EXPECT_GT(f, previous);
        previous = f;
        expectNear(path.at(f), points[i]);
    }
}

TEST(CatmullRomTest, TravelsAtAnEvenSpeedMeasuredByItsSamples) {
    // A short segment next to a long one: by curve parameter the speed would differ about fivefold.
    const std::vector<Vec3> points = {{0, 0, 0}, {1, 1, 0}, {6, 1, 0}, {7, 3, 0}};
    struct Case {
        int samples;
        float worstRatio;
    };
    for (Case c : {Case{10, 1.3f}, Case{50, 1.05f}}) {
        CatmullRomPath path;
        path.build(points, c.samples);
        // Both start values lose to the first real step, which then sets them.
        float shortest = 1e9f, longest = 0.0f;
        Vec3 previous = path.at(0.0f);
        for (int i = 1; i <= 200; ++i) {
            const Vec3 p = path.at(static_cast<float>(i) / 200.0f);
            const float step = Vec3::distance(previous, p);
            shortest = std::min(shortest, step);
            longest = std::max(longest, step);
            previous = p;
        }
        // Finer sampling must bring the ratio closer to 1: 1.3 is allowed at 10 samples, 1.05 at
        // 50.
        EXPECT_LT(longest / shortest, c.worstRatio) << c.samples << " samples per segment";
    }
}

TEST(CatmullRomTest, DegeneratePaths) {
    CatmullRomPath path;
    path.build(std::vector<Vec3>{{3, 4, 5}}, 10);
    EXPECT_EQ(path.at(0.5f), (Vec3{3, 4, 5}));
    EXPECT_EQ(path.length(), 0.0f);

    path.build(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}}, 10);
    expectNear(path.at(0.5f), {2, 0, 0});
    EXPECT_NEAR(path.length(), 4.0f, 1e-4f);

    // Coincident points make a path of zero length, here with zero samples as well, and at() must
    // still return the point exactly.
    path.build(std::vector<Vec3>{{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, 0);
    EXPECT_EQ(path.at(0.3f), (Vec3{1, 1, 0}));
}

}  // namespace
