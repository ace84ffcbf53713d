/*
 * Evaluates easing curves without any running tween. Shape rules that hold for every curve are
 * checked in loops over curve and kind, known values come from a table, and the overshooting
 * curves are scanned for their extremes. The last test covers packing a curve and a kind into one
 * Ease and taking them apart again.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using eng::Ease;
using eng::EaseCurve;
using eng::EaseKind;
using eng::evaluate;

constexpr EaseKind kKinds[] = {EaseKind::In, EaseKind::Out, EaseKind::InOut};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutJumpsAtTheEnds) {
    // The cast below needs the EaseCurve values to run from 0 to kEaseCurveCount - 1 without gaps.
    for (int c = 0; c < eng::kEaseCurveCount; ++c)
        for (EaseKind k : kKinds) {
            const auto curve = static_cast<EaseCurve>(c);
            SCOPED_TRACE(testing::Message() << "curve " << c << " kind " << static_cast<int>(k));
            // Exact equality matters here: the exponential curve, 2^(10t - 10), would give about
            // 0.001 at t = 0 if its end were not pinned.
            EXPECT_EQ(evaluate(curve, k, 0.0f), 0.0f);
            EXPECT_EQ(evaluate(curve, k, 1.0f), 1.0f);
            EXPECT_NEAR(evaluate(curve, k, 1e-4f), 0.0f, 0.01f);
            EXPECT_NEAR(evaluate(curve, k, 1.0f - 1e-4f), 1.0f, 0.01f);
            EXPECT_EQ(evaluate(curve, k, -3.0f), 0.0f) << "progress is clamped";
            EXPECT_EQ(evaluate(curve, k, 7.0f), 1.0f);
        }
}

TEST(EaseTest, OutMirrorsInAndInOutJoinsThemAtTheMiddle) {
    for (int c = 0; c < eng::kEaseCurveCount; ++c) {
        const auto curve = static_cast<EaseCurve>(c);
        SCOPED_TRACE(testing::Message() << "curve " << c);
        // For the quadratic curve at t = 0.3, Out is 1 - 0.7 * 0.7 = 0.51.
        for (float t : {0.1f, 0.3f, 0.7f})
            EXPECT_NEAR(evaluate(curve, EaseKind::Out, t), 1.0f - evaluate(curve, EaseKind::In, 1.0f - t), 1e-5f);
        EXPECT_NEAR(evaluate(curve, EaseKind::InOut, 0.5f), 0.5f, 1e-5f);
        // InOut squeezes In into its first half, at half height: the quadratic gives 0.5 * 0.5 *
        // 0.5 = 0.125 at t = 0.25.
        EXPECT_NEAR(evaluate(curve, EaseKind::InOut, 0.25f), evaluate(curve, EaseKind::In, 0.5f) * 0.5f, 1e-5f);
    }
}

TEST(EaseTest, StandardValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // OutBounce first touches 1 at t = 1 / 2.75. At 0.5 it is in the second arc: 7.5625 * (0.5 -
    // 1.5 / 2.75)^2 + 0.75 = 0.765625.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(std::numbers::pi_v<float> / 4.0f)},
        {Ease::InExpo, 0.5f, 1.0f / 32.0f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(EaseTest, BackOvershootsByTenPercentAndElasticSwingsPastTheEnd) {
    float outMax = 0, inMin = 0, elasticMax = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        outMax = std::max(outMax, evaluate(Ease::OutBack, t));
        inMin = std::min(inMin, evaluate(Ease::InBack, t));
        elasticMax = std::max(elasticMax, evaluate(Ease::OutElastic, t));
    }
    // The peak may fall between two of the 1001 samples, hence the tolerance.
    EXPECT_NEAR(outMax, 1.1f, 0.005f);
    EXPECT_NEAR(inMin, -0.1f, 0.005f);
    EXPECT_GT(elasticMax, 1.2f);
}

TEST(EaseTest, CurveAndKindRoundTrip) {
    EXPECT_EQ(eng::makeEase(EaseCurve::Back, EaseKind::Out), Ease::OutBack);
    EXPECT_EQ(eng::makeEase(EaseCurve::Quad, EaseKind::InOut), Ease::InOutQuad);
    // Linear has a single Ease value, so the Out asked for here is dropped.
    EXPECT_EQ(eng::makeEase(EaseCurve::Linear, EaseKind::Out), Ease::Linear);
    EXPECT_EQ(eng::easeCurve(Ease::InElastic), EaseCurve::Elastic);
    EXPECT_EQ(eng::easeKind(Ease::InOutSine), EaseKind::InOut);
}

}  // namespace
