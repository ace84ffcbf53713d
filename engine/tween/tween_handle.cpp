/*
 * Carries calls on a handle through to the pooled tween behind it. Queries and most settings
 * resolve slot and generation to the tween's state each time and read or write it directly, while
 * control calls and binding go to the system. An empty or stale handle resolves to nothing, so
 * queries give false or 0 and the rest do nothing.
 */
#include "engine/tween/tween_handle.h"

#include "engine/core/log.h"
#include "engine/tween/tween_system.h"

namespace eng {

namespace {
tween_detail::TweenState* stateOf(TweenSystem* system, std::uint32_t slot, std::uint32_t generation) {
    return system ? system->live(slot, generation) : nullptr;
}
}  // namespace

bool TweenRef::isActive() const { return stateOf(system_, slot_, generation_) != nullptr; }

// True during the delay as well, since only the paused flag is tested.
bool TweenRef::isPlaying() const {
    const auto* s = stateOf(system_, slot_, generation_);
    return s && !s->paused;
}

float TweenRef::elapsed() const {
    const auto* s = stateOf(system_, slot_, generation_);
    return s ? static_cast<float>(s->time) : 0.0f;
}

float TweenRef::duration() const {
    const auto* s = stateOf(system_, slot_, generation_);
    return s ? static_cast<float>(s->duration) : 0.0f;
}

void TweenRef::pause() {
    if (system_) system_->pause(slot_, generation_, true);
}
void TweenRef::resume() {
    if (system_) system_->pause(slot_, generation_, false);
}
void TweenRef::restart() {
    if (system_) system_->restart(slot_, generation_);
}
void TweenRef::kill(bool complete) {
    if (system_) system_->kill(slot_, generation_, complete);
}
void TweenRef::complete() {
    if (system_) system_->complete(slot_, generation_);
}

// Allowed while the tween plays. The curve is otherwise looked up only at the start, so it is
// replaced along with the ease. A sequence ignores the call.
void TweenRef::setEase(Ease ease) {
    auto* s = stateOf(system_, slot_, generation_);
    if (!s || s->kind == tween_detail::Kind::Sequence) return;
    s->ease = ease;
    s->curve = easeFunction(ease);
}

namespace {
// A sequence computes a step's span from its delay and loops when the step is added, so a later
// change would no longer fit the timeline.
bool timingOpen(const tween_detail::TweenState& s) {
    if (s.started || s.parent != tween_detail::kNone) {
        Log::warning("tween: delay and loops are set before a tween starts and before it becomes a step");
        return false;
    }
    return true;
}
}  // namespace

void TweenRef::setDelay(float seconds) {
    auto* s = stateOf(system_, slot_, generation_);
    // Written so that NaN, like a negative delay, becomes 0.
    if (s && timingOpen(*s)) s->delay = seconds > 0.0f ? seconds : 0.0f;
}

void TweenRef::setLoops(int count, LoopType type) {
    auto* s = stateOf(system_, slot_, generation_);
    if (!s || !timingOpen(*s)) return;
    // Keeps loops at -1 or at least 1: -5 becomes -1 and 0 becomes 1.
    s->loops = count < 0 ? -1 : count == 0 ? 1 : count;
    s->loopType = type;
}

void TweenRef::setUnscaled(bool unscaled) {
    if (auto* s = stateOf(system_, slot_, generation_)) s->unscaled = unscaled;
}

void TweenRef::setTarget(GameObject* object, Component* component) {
    if (system_) system_->bind(slot_, generation_, object, component);
}

void TweenRef::setOnStart(std::function<void()> fn) {
    if (auto* s = stateOf(system_, slot_, generation_)) s->onStart = std::move(fn);
}

void TweenRef::setOnUpdate(std::function<void()> fn) {
    if (auto* s = stateOf(system_, slot_, generation_)) s->onUpdate = std::move(fn);
}

void TweenRef::setOnComplete(std::function<void()> fn) {
    if (auto* s = stateOf(system_, slot_, generation_)) s->onComplete = std::move(fn);
}

}  // namespace eng
