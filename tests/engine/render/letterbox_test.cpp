#include "engine/render/letterbox.h"

#include <gtest/gtest.h>

#include "engine/render/frame_pacer.h"

namespace {

struct FitCase {
    int w, h;
    eng::Rect content;
    float scale;
};

TEST(Letterbox, FitsThePortraitPictureCentredWithBars) {
    const FitCase cases[] = {
        {540, 960, {0, 0, 540, 960}, 0.5f},  // exact shape: no bars
        {1080, 1920, {0, 0, 1080, 1920}, 1},
        {1080, 1080, {236, 0, 608, 1080}, 1080 / 1920.0f},   // square: bars left and right
        {1000, 3000, {0, 611, 1000, 1778}, 1000 / 1080.0f},  // tall: bars above and below
        {1, 1, {0, 0, 1, 1}, 1 / 1920.0f},                   // degenerate, still a usable mapping
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        auto box = eng::Letterbox::fit(c.w, c.h);
        EXPECT_EQ(box.content, c.content);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        // The picture's corners land on the content's corners (within the rounding), and map back.
        eng::Vec2 topLeft = box.toTarget({0, 0}), bottomRight = box.toTarget({1080, 1920});
        EXPECT_FLOAT_EQ(topLeft.x, c.content.x);
        EXPECT_FLOAT_EQ(topLeft.y, c.content.y);
        EXPECT_NEAR(bottomRight.x, c.content.x + c.content.w, 0.5f);
        EXPECT_NEAR(bottomRight.y, c.content.y + c.content.h, 0.5f);
        eng::Vec2 p = box.toReference(box.toTarget({123, 1456}));
        EXPECT_NEAR(p.x, 123, 1e-2f);
        EXPECT_NEAR(p.y, 1456, 1e-2f);
    }
}

TEST(Letterbox, ABarMapsOutsideThePicture) {
    auto box = eng::Letterbox::fit(1080, 1080);
    EXPECT_LT(box.toReference({100, 500}).x, 0);
    EXPECT_GT(box.toReference({1000, 500}).x, 1080);
}

TEST(FramePacer, RunsWholeStepsAndDropsALongStall) {
    eng::FramePacer pacer(0.01, 4);
    EXPECT_EQ(pacer.advance(0.004), 0);
    EXPECT_EQ(pacer.advance(0.007), 1);  // 0.011: one step, 0.001 carried
    EXPECT_NEAR(pacer.untilNextStep(), 0.009, 1e-9);
    EXPECT_EQ(pacer.advance(0.025), 2);
    EXPECT_EQ(pacer.advance(1.0), 4);   // a stall: capped...
    EXPECT_EQ(pacer.advance(0.0), 0);   // ...and the backlog is gone
    EXPECT_EQ(pacer.advance(-1.0), 0);  // a clock going back does nothing
    EXPECT_EQ(pacer.advance(0.01), 1);
}

}  // namespace
