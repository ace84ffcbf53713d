#pragma once
// Easing curves: one table indexed by curve and kind. Every curve maps 0 to 0 and 1 to 1; back and
// elastic overshoot in between.
#include <cstdint>

namespace eng {

enum class EaseCurve : std::uint8_t { Linear, Quad, Cubic, Quart, Sine, Expo, Back, Bounce, Elastic };
enum class EaseKind : std::uint8_t { In, Out, InOut };

inline constexpr int kEaseCurveCount = 9;
inline constexpr int kEaseKindCount = 3;

/// A curve and a kind in one value, named as call sites say them (`Ease::OutBack`).
enum class Ease : std::uint8_t {
    Linear = 0,
    InQuad = 3,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

/// Overshoot of the back curves.
inline constexpr float kBackOvershoot = 1.70158f;

constexpr Ease makeEase(EaseCurve curve, EaseKind kind) {
    return curve == EaseCurve::Linear
               ? Ease::Linear
               : static_cast<Ease>(static_cast<int>(curve) * kEaseKindCount + static_cast<int>(kind));
}
constexpr EaseCurve easeCurve(Ease e) { return static_cast<EaseCurve>(static_cast<int>(e) / kEaseKindCount); }
constexpr EaseKind easeKind(Ease e) { return static_cast<EaseKind>(static_cast<int>(e) % kEaseKindCount); }

/// Eased progress for linear progress `t`; `t` is clamped to [0, 1], the result may leave it.
float evaluate(Ease ease, float t);
float evaluate(EaseCurve curve, EaseKind kind, float t);

/// The bare curve, for callers that evaluate one curve often; pin its ends with evaluate(fn, t).
using EaseFunction = float (*)(float);
EaseFunction easeFunction(Ease ease);
inline float evaluate(EaseFunction curve, float t) {
    // The ends are pinned so a finished tween lands exactly on its end value.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return curve(t);
}

}  // namespace eng
