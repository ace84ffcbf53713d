#pragma once
// Internal: one pooled tween. Game code holds handles (tween_handle.h), never these.
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/catmull_rom.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

namespace eng {

class Component;
class GameObject;

namespace tween_detail {

inline constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
/// A time at or past the end of any tween that ends: going there finishes it exactly.
inline constexpr double kPastEnd = std::numeric_limits<double>::infinity();

enum class Kind : std::uint8_t {
    Timer,
    Move,
    LocalMove,
    Jump,
    LocalJump,
    Rotate,
    LocalRotate,
    Scale,
    Fade,
    Tint,
    Path,
    LocalPath,
    Float,
    Sequence
};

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
    double span = 0;              // the nested tween's delay plus all its loops
    std::uint32_t child = kNone;  // kNone for a callback
    std::function<void()> callback;
};

// Laid out so that a frame of a running move reads the first two cache lines only: everything up
// to `curve`, and whether onUpdate is set (with libstdc++ that test reads the pointer at bytes 16-24
// of the std::function, so bytes 120-128 of the state; calling it reaches into the third line).
struct alignas(64) TweenState {
    // --- read every frame
    bool alive = false;  // running or paused; false once finished or killed
    bool paused = false;
    bool started = false;  // start values captured and onStart run
    bool done = false;     // reached its end (a nested tween: within its sequence's current loop)
    bool unscaled = false;
    Kind kind = Kind::Timer;
    Ease ease = Ease::OutQuad;
    LoopType loopType{};
    std::uint8_t axes = AxisAll;  // of a move or path: the components it writes
    std::uint32_t generation = 1;
    std::uint32_t parent = kNone;  // the sequence that owns it
    int loops = 1;                 // at least 1, or -1: forever
    float delay = 0;
    std::uint64_t startFrame = 0;    // a tween never advances in the frame it was started in
    double duration = 0;             // one loop; of a sequence, its timeline
    double rate = 0;                 // 1 / duration, set when it starts
    double time = 0;                 // seconds since it started, delay included
    Component* component = nullptr;  // the component it drives, when it drives one
    Vec3 from, to;
    EaseFunction curve = nullptr;  // of `ease`, looked up when it starts
    std::function<void()> onUpdate;
    float jumpHeight = 0;
    int jumpCount = 1;

    // --- read when it starts, ends or is looked up, or when a callback is about to run
    GameObject* target = nullptr;
    std::uint32_t prevOfTarget = kNone, nextOfTarget = kNone;
    Color fromColor, toColor;
    std::function<void()> onStart, onComplete;  // stored once when the tween is made
    std::function<float()> getter;
    std::function<void(float)> setter;
    CatmullRomPath path;

    // --- a sequence's timeline, sorted by start
    std::vector<SequenceStep> steps;
    double lastStepStart = 0;  // where join() places its step
    double played = 0;         // active time the steps have been brought up to
    double stepCursor = 0;     // timeline position the steps are at, within stepLoop
    int stepLoop = 0;          // loop the steps are in
    bool stepLoopBegun = false;
};

/// Makes a slot fresh for a new tween, keeping its generation and the storage of its containers.
void recycle(TweenState& s);
/// Where a started tween stands `activeTime` seconds after its delay.
inline LoopPosition loopPosition(const TweenState& s, double activeTime) {
    LoopPosition p;
    if (s.loops > 0 && activeTime >= s.duration * s.loops) {
        p.finished = true;
        p.loop = s.loops - 1;
        p.fraction = 1.0;
    } else if (s.rate == 0.0) {
        p.fraction = 1.0;  // no length and looping forever: it stays at its end
    } else {
        const double loops = activeTime * s.rate;  // never negative
        p.loop = loops < 1e9 ? static_cast<int>(loops) : 1000000000;
        p.fraction = loops - p.loop < 1.0 ? loops - p.loop : 1.0;
    }
    p.backward = (p.loop & 1) && s.loopType == LoopType::Yoyo;
    return p;
}
/// Reads the start values from what the tween drives.
void captureStart(TweenState& s);
/// Writes the value of a non-sequence tween at linear progress `t` (0..1) through a loop.
void applyValue(TweenState& s, float t);

}  // namespace tween_detail
}  // namespace eng
