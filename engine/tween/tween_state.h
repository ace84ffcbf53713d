#pragma once
// Internal: one pooled tween. Game code holds handles (tween_handle.h), never these.
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/catmull_rom.h"
#include "engine/tween/ease.h"

namespace eng {

class Component;
class GameObject;
enum class LoopType : std::uint8_t;

namespace tween_detail {

inline constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
/// A time at or past the end of any tween that ends: going there finishes it exactly.
inline constexpr double kPastEnd = std::numeric_limits<double>::infinity();

enum class Kind : std::uint8_t { Timer, Move, LocalMove, Jump, LocalJump, Rotate, LocalRotate, Scale, Fade, Tint,
                                 Path, LocalPath, Float, Sequence };

/// Axis bits of a move: only these components are written.
enum Axis : std::uint8_t { AxisX = 1, AxisY = 2, AxisZ = 4, AxisAll = 7 };

/// Where a tween stands: which loop, how far through it, whether that is its very end.
struct LoopPosition {
    int loop = 0;
    double fraction = 0;  // 0..1 through the current loop, in playing order
    bool backward = false;
    bool finished = false;
};

/// A step of a sequence: a nested tween or a callback, placed on the sequence's timeline.
struct SequenceStep {
    double start = 0;
    double span = 0;                  // the nested tween's delay plus all its loops
    std::uint32_t child = kNone;      // kNone for a callback
    std::function<void()> callback;
};

struct TweenState {
    // --- bookkeeping
    std::uint32_t generation = 1;
    bool used = false;     // the slot holds a tween, live or waiting to be released
    bool alive = false;    // running or paused; false once finished or killed
    bool paused = false;
    bool started = false;  // start values captured and onStart run
    bool done = false;     // reached its end (a nested tween: within its sequence's current loop)
    bool unscaled = false;
    std::uint64_t startFrame = 0;  // a tween never advances in the frame it was started in
    std::uint32_t parent = kNone;  // the sequence that owns it
    std::uint32_t prevOfTarget = kNone, nextOfTarget = kNone;
    GameObject* target = nullptr;
    Component* component = nullptr;  // the component it drives, when it drives one

    // --- timing
    Kind kind = Kind::Timer;
    Ease ease = Ease::OutQuad;
    LoopType loopType{};
    int loops = 1;  // -1: forever
    float delay = 0;
    double duration = 0;  // one loop; of a sequence, its timeline
    double time = 0;  // seconds since it started, delay included

    // --- what it changes
    std::uint8_t axes = AxisAll;
    Vec3 from, to;
    Color fromColor, toColor;
    float jumpHeight = 0;
    int jumpCount = 1;
    CatmullRomPath path;
    std::function<float()> getter;
    std::function<void(float)> setter;

    // --- callbacks, stored once when the tween is made
    std::function<void()> onStart, onUpdate, onComplete;

    // --- a sequence's timeline, sorted by start
    std::vector<SequenceStep> steps;
    double lastStepStart = 0;  // where join() places its step
    double played = 0;         // active time the steps have been brought up to
    int stepLoop = 0;          // loop the steps are in
    double stepCursor = 0;     // timeline position the steps are at, within stepLoop
    bool stepLoopBegun = false;
};

/// Makes a slot fresh for a new tween, keeping its generation and the storage of its containers.
void recycle(TweenState& s);
LoopPosition loopPosition(const TweenState& s, double activeTime);
/// Reads the start values from what the tween drives.
void captureStart(TweenState& s);
/// Writes the value of a non-sequence tween at `pos`.
void applyValue(TweenState& s, const LoopPosition& pos);

}  // namespace tween_detail
}  // namespace eng
