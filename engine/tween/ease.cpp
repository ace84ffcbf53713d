/*
 * Holds the easing curves as plain functions and picks one from a table by curve and kind.
 * Templates derive the out and in-out forms from an in form when the table is built, so a lookup
 * costs two index steps and a call through a pointer.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

using EaseFn = EaseFunction;
constexpr float kPi = std::numbers::pi_v<float>;

// Each curve is written once as its "in" form; "out" and "in-out" are derived from it.
float linearIn(float t) { return t; }
float quadIn(float t) { return t * t; }
float cubicIn(float t) { return t * t * t; }
float quartIn(float t) { return t * t * t * t; }
float sineIn(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
// The formula alone gives 2^-10 at t = 0, about 0.001, so the start is pinned to 0.
float expoIn(float t) { return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f); }
// At t = 1 the bracket is 1 whatever the overshoot, so the curve still ends at 1.
float backIn(float t) { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }
// Four parabolas, written in the out form; bounceIn mirrors it, and outOf mirrors it back. The
// first two pieces meet at height 1 where t = 1 / d.
float bounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float bounceIn(float t) { return 1.0f - bounceOut(1.0f - t); }
float elasticIn(float t) {
    constexpr float c = 2.0f * kPi / 3.0f;
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c);
}

template <EaseFn In>
float outOf(float t) {
    return 1.0f - In(1.0f - t);
}
template <EaseFn In>
float inOutOf(float t) {
    // The second half is the first turned about the middle. For quadIn, t = 0.75 gives 1 - 0.25 *
    // 0.5 = 0.875.
    return t < 0.5f ? In(2.0f * t) * 0.5f : 1.0f - In(2.0f - 2.0f * t) * 0.5f;
}
template <EaseFn In>
constexpr std::array<EaseFn, kEaseKindCount> kinds() {
    return {In, outOf<In>, inOutOf<In>};
}

// Rows follow EaseCurve, columns EaseKind.
constexpr std::array<std::array<EaseFn, kEaseKindCount>, kEaseCurveCount> kTable = {
    kinds<linearIn>(), kinds<quadIn>(), kinds<cubicIn>(),  kinds<quartIn>(),   kinds<sineIn>(),
    kinds<expoIn>(),   kinds<backIn>(), kinds<bounceIn>(), kinds<elasticIn>(),
};

}  // namespace

float evaluate(EaseCurve curve, EaseKind kind, float t) {
    // The enum values index the table unchecked, so their order must match its rows and columns.
    return evaluate(kTable[static_cast<int>(curve)][static_cast<int>(kind)], t);
}

float evaluate(Ease ease, float t) { return evaluate(easeCurve(ease), easeKind(ease), t); }

EaseFunction easeFunction(Ease ease) {
    return kTable[static_cast<int>(easeCurve(ease))][static_cast<int>(easeKind(ease))];
}

}  // namespace eng
