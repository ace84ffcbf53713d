/*
 * Builds tweens and hands back handles to them. A factory checks its arguments, finds the tween
 * system of the driven object's world, or of the current world when nothing is driven, has it make
 * a tween of the right kind, and fills in the end values; the start value is read only when the
 * tween starts. When something is lacking it logs an error and returns an empty handle, on which
 * chained settings do nothing. The calls that act on existing tweens forward to the same system
 * and quietly report 0 or false when there is none.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"

namespace eng::tween {

using tween_detail::Axis;
using tween_detail::Kind;

namespace {

// Reports a lacking world or system itself, so callers just return an empty handle on null.
TweenSystem* systemOf(World* world) {
    TweenSystem* system = world ? world->system<TweenSystem>() : nullptr;
    if (!system) Log::error("tween: this world has no tween system");
    return system;
}

// `what` names the kind of tween in the error, since the call site cannot be seen from here.
TweenSystem* systemOf(const Component* driven, const char* what) {
    if (!driven) {
        Log::error(cat("tween: ", what, " was given nothing to drive"));
        return nullptr;
    }
    return systemOf(driven->gameObject()->world());
}

// Silent on purpose of its callers' results: with no object or no system there are no tweens to
// act on, so they return 0 or false.
TweenSystem* systemOf(const GameObject* target) { return target ? target->world()->system<TweenSystem>() : nullptr; }

/// A tween of a transform's position, angle or scale.
Tween transformTween(Kind kind, Transform* t, Vec3 to, float duration, std::uint8_t axes, const char* what) {
    // The system is looked up before make(), so a failed call takes no tween from the pool.
    TweenSystem* system = systemOf(t, what);
    if (!system) return {};
    auto made = system->make(kind, duration, t);
    made.state.to = to;
    made.state.axes = axes;
    return made.handle;
}

Tween jumpTween(Kind kind, Transform* t, Vec3 to, float height, int jumps, float duration) {
    TweenSystem* system = systemOf(t, "a jump");
    if (!system) return {};
    auto made = system->make(kind, duration, t);
    made.state.to = to;
    made.state.jumpHeight = height;
    // At least one hop, so a count of 0 or below still gives a valid jump.
    made.state.jumpCount = std::max(jumps, 1);
    return made.handle;
}

Tween spriteTween(Kind kind, SpriteRenderer* sprite, Color to, float duration, const char* what) {
    TweenSystem* system = systemOf(sprite, what);
    if (!system) return {};
    auto made = system->make(kind, duration, sprite);
    made.state.toColor = to;
    return made.handle;
}

Tween pathTween(Kind kind, Transform* t, std::span<const Vec3> points, std::uint8_t axes, float duration,
                int samplesPerSegment) {
    // Checked first, so an empty path is reported as such even when there is also no transform.
    if (points.empty()) {
        Log::error("tween: a path needs at least one point");
        return {};
    }
    TweenSystem* system = systemOf(t, "a path");
    if (!system) return {};
    auto made = system->make(kind, duration, t);
    made.state.axes = axes;
    // The 2D overload passes a local vector, so build() must take what it needs from the points
    // during this call.
    made.state.path.build(points, samplesPerSegment);
    return made.handle;
}

// World and local variants are separate kinds, so the space is fixed once the tween is made.
Kind inSpace(Space space, Kind world, Kind local) { return space == Space::Local ? local : world; }

}  // namespace

Tween move(Transform* t, Vec3 to, float duration, Space space) {
    return transformTween(inSpace(space, Kind::Move, Kind::LocalMove), t, to, duration, tween_detail::AxisAll,
                          "a move");
}
Tween move(Transform* t, Coordinate coordinate, float value, float duration, Space space) {
    // Indexed by Coordinate, so the order must stay X, Y, Z. Moving Y to 5 gives a target of {0,
    // 5, 0} with the mask AxisY; the zeros are never written because the mask leaves those axes
    // out.
    constexpr std::uint8_t kAxes[] = {Axis::AxisX, Axis::AxisY, Axis::AxisZ};
    const auto i = static_cast<std::size_t>(coordinate);
    Vec3 to{i == 0 ? value : 0, i == 1 ? value : 0, i == 2 ? value : 0};
    return transformTween(inSpace(space, Kind::Move, Kind::LocalMove), t, to, duration, kAxes[i], "a move");
}

Tween jump(Transform* t, Vec3 to, float height, int jumps, float duration, Space space) {
    return jumpTween(inSpace(space, Kind::Jump, Kind::LocalJump), t, to, height, jumps, duration);
}

// The angle travels in the x of the target vector, in degrees; y and z are filler.
Tween rotate(Transform* t, float degrees, float duration, Space space) {
    return transformTween(inSpace(space, Kind::Rotate, Kind::LocalRotate), t, {degrees, 0, 0}, duration,
                          tween_detail::AxisAll, "a rotation");
}

Tween scale(Transform* t, Vec3 to, float duration) {
    return transformTween(Kind::Scale, t, to, duration, tween_detail::AxisAll, "a scale");
}
Tween scale(Transform* t, float uniform, float duration) { return scale(t, Vec3{uniform, uniform, uniform}, duration); }

// Only the alpha matters for a fade; the three ones are filler.
Tween fade(SpriteRenderer* sprite, float alpha, float duration) {
    return spriteTween(Kind::Fade, sprite, Color{1, 1, 1, alpha}, duration, "a fade");
}
Tween color(SpriteRenderer* sprite, Color to, float duration) {
    return spriteTween(Kind::Tint, sprite, to, duration, "a colour tween");
}

Tween path(Transform* t, std::span<const Vec3> points, float duration, int samplesPerSegment, Space space) {
    return pathTween(inSpace(space, Kind::Path, Kind::LocalPath), t, points, tween_detail::AxisAll, duration,
                     samplesPerSegment);
}
// The points are widened to 3D to share one path type, and the X and Y mask keeps the added z from
// being written.
Tween path(Transform* t, std::span<const Vec2> points, float duration, int samplesPerSegment, Space space) {
    std::vector<Vec3> flat(points.begin(), points.end());
    return pathTween(inSpace(space, Kind::Path, Kind::LocalPath), t, flat, Axis::AxisX | Axis::AxisY, duration,
                     samplesPerSegment);
}

Tween to(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    // Calling an empty std::function throws, so both are checked here rather than when the tween
    // first plays.
    if (!getter || !setter) {
        Log::error("tween: a float tween needs both a getter and a setter");
        return {};
    }
    TweenSystem* system = systemOf(World::currentOrNull());
    if (!system) return {};
    // No component is given, so nothing ties the tween to an object until target() is called.
    // Until then, whatever the two functions capture must outlive it.
    auto made = system->make(Kind::Float, duration, nullptr);
    made.state.getter = std::move(getter);
    made.state.setter = std::move(setter);
    made.state.to.x = end;
    return made.handle;
}

// The wait is the tween's duration, not its delay, and `fn` is its completion callback. Calling
// onComplete() on the returned tween therefore replaces `fn`.
Tween delayedCall(float seconds, std::function<void()> fn) {
    TweenSystem* system = systemOf(World::currentOrNull());
    if (!system) return {};
    auto made = system->make(Kind::Timer, seconds, nullptr);
    made.state.ease = Ease::Linear;
    made.state.onComplete = std::move(fn);
    return made.handle;
}

Sequence sequence() {
    TweenSystem* system = systemOf(World::currentOrNull());
    // Steps added to an empty sequence are ignored, so a chain built on it needs no check.
    return system ? system->makeSequence() : Sequence{};
}

int kill(const GameObject* target, bool complete) {
    TweenSystem* system = systemOf(target);
    return system ? system->kill(target, complete) : 0;
}
// Goes through the game object, so tweens driving its other components are ended too.
int kill(const Component* target, bool complete) { return target ? kill(target->gameObject(), complete) : 0; }

int pause(const GameObject* target) {
    TweenSystem* system = systemOf(target);
    return system ? system->setPaused(target, true) : 0;
}
int pause(const Component* target) { return target ? pause(target->gameObject()) : 0; }

int resume(const GameObject* target) {
    TweenSystem* system = systemOf(target);
    return system ? system->setPaused(target, false) : 0;
}
int resume(const Component* target) { return target ? resume(target->gameObject()) : 0; }

bool isTweening(const GameObject* target, bool playingOnly) {
    TweenSystem* system = systemOf(target);
    return system && system->isTweening(target, playingOnly);
}
bool isTweening(const Component* target, bool playingOnly) {
    return target && isTweening(target->gameObject(), playingOnly);
}

int killAll(bool complete) {
    World* world = World::currentOrNull();
    // Looked up directly instead of through systemOf(), which would log an error; having no world
    // simply means nothing to kill.
    TweenSystem* system = world ? world->system<TweenSystem>() : nullptr;
    return system ? system->killAll(complete) : 0;
}

}  // namespace eng::tween
