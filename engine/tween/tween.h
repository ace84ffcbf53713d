#pragma once
// Tweens: a value of an object changing over time, with easing, delays, loops and callbacks.
//
//   tween::localJump(transform(), Pos, /*height*/ 1.0f, /*jumps*/ 1, 0.3f).onComplete([this] { onReturned(); });
//   tween::move(holder, {destPos.x, destPos.y, 0}, 0.5f).ease(Ease::OutBack).onComplete([this] { onArrived(); });
//   tween::fade(sprite, 0.0f, 0.25f);
//   tween::to([this] { return fill; }, [this](float v) { fill = v; }, 1.0f, 0.5f).target(this);
//   auto seq = tween::sequence();
//   seq.append(tween::scale(t, 1.1f, 0.25f)).join(tween::rotate(t, 0, 0.25f)).interval(0.2f)
//      .appendCallback([this] { done(); });
//
// Every tween starts playing in the frame after it was made, reads its start value when it starts
// (after its delay), runs on game time unless set unscaled, and eases with OutQuad unless told
// otherwise. A tween of a transform or a sprite is bound to that object: destroying the object, or
// killing its tweens, ends the tween without its callbacks, so a callback may capture `this` of a
// component on the same object. Bind a getter-and-setter tween with .target(...) the same way.
#include <functional>
#include <span>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

namespace eng {

class Component;
class GameObject;
class SpriteRenderer;
class Transform;

namespace tween {

/// Whether a transform tween drives the world value or the one relative to the parent.
enum class Space { World, Local };
/// One coordinate of a position.
enum class Coordinate { X, Y, Z };

Tween move(Transform* transform, Vec3 to, float duration, Space space = Space::World);
/// One coordinate only: the others keep whatever they are while it plays.
Tween move(Transform* transform, Coordinate coordinate, float value, float duration, Space space = Space::World);
inline Tween localMove(Transform* transform, Vec3 to, float duration) {
    return move(transform, to, duration, Space::Local);
}

/// Moves to `to` in `jumps` hops, each a parabola `height` high over the eased straight line; lands
/// exactly on `to`.
Tween jump(Transform* transform, Vec3 to, float height, int jumps, float duration, Space space = Space::World);
inline Tween localJump(Transform* transform, Vec3 to, float height, int jumps, float duration) {
    return jump(transform, to, height, jumps, duration, Space::Local);
}

/// Turns about z to `degrees`, the shortest way round.
Tween rotate(Transform* transform, float degrees, float duration, Space space = Space::World);

Tween scale(Transform* transform, Vec3 to, float duration);
Tween scale(Transform* transform, float uniform, float duration);

/// The sprite's alpha.
Tween fade(SpriteRenderer* sprite, float alpha, float duration);
/// The sprite's whole colour, alpha included.
Tween color(SpriteRenderer* sprite, Color to, float duration);

/// Travels a Catmull-Rom curve through every point, from the first to the last, at an even speed;
/// `samplesPerSegment` sets how finely the curve's length is measured. 2D points keep the object's z.
Tween path(Transform* transform, std::span<const Vec3> points, float duration, int samplesPerSegment = 10,
           Space space = Space::World);
Tween path(Transform* transform, std::span<const Vec2> points, float duration, int samplesPerSegment = 10,
           Space space = Space::World);

/// Any float: `getter` gives the start value when the tween starts, `setter` takes every value.
Tween to(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
/// Runs `fn` after `seconds`: a tween with nothing to change.
Tween delayedCall(float seconds, std::function<void()> fn);
Sequence sequence();

/// Ends every tween bound to the object (whatever component it drives) and every sequence with a
/// step bound to it; with `complete` each first jumps to its end (one that loops forever stops where
/// it is) and runs its completion callback. Returns how many ended. A component stands for its object.
int kill(const GameObject* target, bool complete = false);
int kill(const Component* target, bool complete = false);
int pause(const GameObject* target);
int pause(const Component* target);
int resume(const GameObject* target);
int resume(const Component* target);
/// Whether a tween bound to the object is running (or, unless `playingOnly`, paused).
bool isTweening(const GameObject* target, bool playingOnly = false);
bool isTweening(const Component* target, bool playingOnly = false);
/// Every tween of the current world.
int killAll(bool complete = false);

}  // namespace tween
}  // namespace eng
