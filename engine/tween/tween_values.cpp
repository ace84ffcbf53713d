// What each kind of tween reads when it starts and writes as it plays.
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_state.h"

namespace eng::tween_detail {
namespace {

// The end value itself at the end, so a finished tween lands exactly on it.
float mix(float a, float b, float e) { return e == 1.0f ? b : a + (b - a) * e; }
Vec3 mix(Vec3 a, Vec3 b, float e) { return e == 1.0f ? b : a + (b - a) * e; }
Color mix(Color a, Color b, float e) { return e == 1.0f ? b : Color::lerp(a, b, e); }

/// Height of the hops at linear progress `t`: a parabola per hop, zero where each hop lands.
float hop(float t, int count) {
    // With two hops, t 0.25 gives phase 0.5 and the full height 1, while t 0.5 and t 1 give phase
    // 0 and height 0, so the last hop ends on the ground.
    const float q = t * static_cast<float>(count);
    const float phase = q - std::floor(q);
    return 4.0f * phase * (1.0f - phase);
}

// Axes outside the mask keep their current value, so other code can go on moving them during the
// tween.
Vec3 withAxes(Vec3 current, Vec3 value, std::uint8_t axes) {
    if (axes & AxisX) current.x = value.x;
    if (axes & AxisY) current.y = value.y;
    if (axes & AxisZ) current.z = value.z;
    return current;
}

// The casts are unchecked: the kind alone promises which component type is stored, and component
// must not be null for kinds that come here.
Transform& transformOf(TweenState& s) { return *static_cast<Transform*>(s.component); }
SpriteRenderer& spriteOf(TweenState& s) { return *static_cast<SpriteRenderer*>(s.component); }

bool isLocal(Kind k) { return k == Kind::LocalMove || k == Kind::LocalJump || k == Kind::LocalPath; }

Vec3 positionOf(TweenState& s) { return isLocal(s.kind) ? transformOf(s).localPosition() : transformOf(s).position(); }

void setPosition(TweenState& s, Vec3 p) {
    Transform& t = transformOf(s);
    const bool local = isLocal(s.kind);
    if (s.axes != AxisAll) p = withAxes(local ? t.localPosition() : t.position(), p, s.axes);
    if (local)
        t.setLocalPosition(p);
    else
        t.setPosition(p);
}

}  // namespace

// The generation survives the reset, since restarting it would let old handles match a new tween.
// The step vector is moved out and back because clear() keeps its capacity, which assigning a
// fresh state would lose.
void recycle(TweenState& s) {
    const std::uint32_t generation = s.generation;
    std::vector<SequenceStep> steps = std::move(s.steps);
    CatmullRomPath path = std::move(s.path);
    s = TweenState{};
    s.generation = generation;
    steps.clear();
    path.clear();
    s.steps = std::move(steps);
    s.path = std::move(path);
}

void captureStart(TweenState& s) {
    switch (s.kind) {
        case Kind::Move:
        case Kind::LocalMove:
        case Kind::Jump:
        case Kind::LocalJump:
            s.from = positionOf(s);
            break;
        case Kind::Rotate:
            // A single number, such as an angle or a Float value, travels in the x of from and to.
            s.from.x = transformOf(s).eulerZ();
            break;
        case Kind::LocalRotate:
            s.from.x = transformOf(s).localEulerZ();
            break;
        case Kind::Scale:
            s.from = transformOf(s).localScale();
            break;
        case Kind::Fade:
        case Kind::Tint:
            s.fromColor = spriteOf(s).color;
            break;
        case Kind::Float:
            // Without a getter the tween starts from 0.
            s.from.x = s.getter ? s.getter() : 0.0f;
            break;
        case Kind::Path:
        case Kind::LocalPath:
        case Kind::Timer:
        case Kind::Sequence:
            break;
    }
}

// Takes linear progress t and eases it into e. The curve must already be set, which begin does
// before the first call.
void applyValue(TweenState& s, float t) {
    const float e = evaluate(s.curve, t);
    switch (s.kind) {
        // The common whole-vector moves write straight through: this is the hottest line of a frame.
        case Kind::Move:
            if (s.axes == AxisAll)
                transformOf(s).setPosition(mix(s.from, s.to, e));
            else
                setPosition(s, mix(s.from, s.to, e));
            break;
        case Kind::LocalMove:
            if (s.axes == AxisAll)
                transformOf(s).setLocalPosition(mix(s.from, s.to, e));
            else
                setPosition(s, mix(s.from, s.to, e));
            break;
        case Kind::Jump:
        case Kind::LocalJump: {
            Vec3 p = mix(s.from, s.to, e);
            // The height uses t, not e, so hops take equal time whatever the ease does to the
            // travel underneath. A jump height of 3 with two hops adds 3 at t 0.25.
            p.y += s.jumpHeight * hop(t, s.jumpCount);
            setPosition(s, p);
            break;
        }
        case Kind::Path:
        case Kind::LocalPath:
            setPosition(s, s.path.at(e));
            break;
        case Kind::Rotate:
        // From 350 towards 10 the difference is 20, so halfway gives 360 instead of swinging back
        // through 180. At e 1 it writes 10 itself, not 370.
        case Kind::LocalRotate: {
            // The shortest way round, landing on the angle asked for.
            const float z = e == 1.0f ? s.to.x : s.from.x + deltaAngle(s.from.x, s.to.x) * e;
            if (s.kind == Kind::Rotate)
                transformOf(s).setEulerZ(z);
            else
                transformOf(s).setLocalEulerZ(z);
            break;
        }
        case Kind::Scale:
            transformOf(s).setLocalScale(mix(s.from, s.to, e));
            break;
        // Only alpha is written, so red, green and blue can change independently during a fade.
        case Kind::Fade:
            spriteOf(s).color.a = mix(s.fromColor.a, s.toColor.a, e);
            break;
        case Kind::Tint:
            spriteOf(s).color = mix(s.fromColor, s.toColor, e);
            break;
        case Kind::Float:
            // The setter is outside code and runs in silent passes too, so it may end this very
            // tween.
            if (s.setter) s.setter(mix(s.from.x, s.to.x, e));
            break;
        case Kind::Timer:
        case Kind::Sequence:
            break;
    }
}

}  // namespace eng::tween_detail
