#include "engine/curl/page_fold.h"

#include <gtest/gtest.h>

namespace {

using eng::Vec2;

// A 2 x 2 page centred on the origin.
eng::PageQuad squarePage() {
    eng::PageQuad q;
    q.corners[0] = {{-1, -1}, {0, 1}};
    q.corners[1] = {{1, -1}, {1, 1}};
    q.corners[2] = {{1, 1}, {1, 0}};
    q.corners[3] = {{-1, 1}, {0, 0}};
    return q;
}

TEST(PageFoldTest, TurnedShareFollowsWhereTheCornerIsLaid) {
    struct Case {
        Vec2 to;
        float turned;
    };
    const Vec2 corner{-1, -1};
    for (const Case& c : {Case{{-1, -1}, 0.0f}, Case{{0, -1}, 0.25f}, Case{{1, -1}, 0.5f}, Case{{1, 1}, 0.5f},
                          Case{{-3, -3}, 0.0f}, Case{eng::fullTurnPoint(squarePage(), corner, {0, 0}), 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
        eng::PageFold fold = eng::foldPage(squarePage(), corner, c.to);
        EXPECT_NEAR(fold.turnedFraction, c.turned, 1e-4f);
    }
}

TEST(PageFoldTest, TheTurnedPartIsMirroredAcrossTheFoldAndKeepsItsTexture) {
    // The left half turned over onto the right half: a fold along x = 0.
    eng::PageFold fold = eng::foldPage(squarePage(), {-1, -1}, {1, -1});
    ASSERT_EQ(fold.flat.size(), 4u);
    ASSERT_EQ(fold.turned.size(), 4u);
    for (const auto& v : fold.turned) {
        EXPECT_GE(v.position.x, -1e-5f);
        // A vertex mirrored to x shows the texture of -x: its u is that of the left half.
        EXPECT_NEAR(v.uv.x, (1.0f - v.position.x) * 0.5f, 1e-5f);
        EXPECT_NEAR(v.depth, v.position.x, 1e-5f);
    }
    for (const auto& v : fold.flat) EXPECT_GE(v.position.x, -1e-5f);
}

}  // namespace
