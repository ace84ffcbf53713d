#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

using tween_detail::kNone;
using tween_detail::Kind;
using tween_detail::LoopPosition;

namespace {
constexpr std::size_t kInitialCapacity = 256;

std::uint64_t packed(std::uint32_t slot, std::uint32_t generation) {
    return (static_cast<std::uint64_t>(generation) << 32) | slot;
}
std::uint32_t slotOf(std::uint64_t p) { return static_cast<std::uint32_t>(p); }
std::uint32_t generationOf(std::uint64_t p) { return static_cast<std::uint32_t>(p >> 32); }
}  // namespace

TweenSystem::TweenSystem(World& world) : world_(world) {
    free_.reserve(kInitialCapacity);
    retired_.reserve(kInitialCapacity);
    running_.reserve(kInitialCapacity);
    byTarget_.reserve(kInitialCapacity);
}

TweenSystem::~TweenSystem() = default;

// --- pool

std::uint32_t TweenSystem::acquire() {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        if (size_ == chunks_.size() * kChunkSize) chunks_.push_back(std::make_unique<State[]>(kChunkSize));
        slot = size_++;
    }
    State& s = at(slot);
    tween_detail::recycle(s);
    s.used = true;
    s.alive = true;
    s.startFrame = world_.clock().frameCount;
    running_.push_back(slot);
    return slot;
}

TweenSystem::State* TweenSystem::live(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= size_) return nullptr;
    State& s = at(slot);
    return s.alive && s.generation == generation ? &s : nullptr;
}

TweenSystem::Made TweenSystem::make(Kind kind, float duration, Component* driven) {
    const std::uint32_t slot = acquire();
    State& s = at(slot);
    s.kind = kind;
    if (!(duration >= 0.0f)) {
        Log::warning(cat("tween: duration ", duration, " is not a length of time; using 0"));
        duration = 0.0f;
    }
    s.duration = duration;
    s.component = driven;
    if (driven) link(slot, driven->gameObject());
    return {Tween(this, slot, s.generation), s};
}

Sequence TweenSystem::makeSequence() {
    const std::uint32_t slot = acquire();
    State& s = at(slot);
    s.kind = Kind::Sequence;
    s.ease = Ease::Linear;
    return Sequence(this, slot, s.generation);
}

std::uint32_t TweenSystem::rootOf(std::uint32_t slot) const {
    while (at(slot).parent != kNone) slot = at(slot).parent;
    return slot;
}

void TweenSystem::markDead(std::uint32_t slot) {
    State& s = at(slot);
    if (!s.alive) return;
    s.alive = false;
    ++s.generation;
    unlink(slot);
    for (const auto& step : s.steps)
        if (step.child != kNone) markDead(step.child);
}

void TweenSystem::clearContents(State& s) {
    s.onStart = nullptr;
    s.onUpdate = nullptr;
    s.onComplete = nullptr;
    s.getter = nullptr;
    s.setter = nullptr;
    releaseSteps(s);
}

void TweenSystem::retire(std::uint32_t slot) {
    // Slots go back to the free list only after the next pass has dropped them from running_, and
    // keep the callbacks that may be executing right now until no callback runs.
    if (busy_ == 0) clearContents(at(slot));
    retired_.push_back(slot);
}

void TweenSystem::releaseRetired() {
    // Releasing a sequence retires its steps, which this same loop then releases.
    for (std::size_t i = 0; i < retired_.size(); ++i) {
        State& s = at(retired_[i]);
        clearContents(s);
        s.used = false;
        free_.push_back(retired_[i]);
    }
    retired_.clear();
}

// --- the objects tweens are bound to

void TweenSystem::link(std::uint32_t slot, GameObject* target) {
    State& s = at(slot);
    s.target = target;
    s.prevOfTarget = s.nextOfTarget = kNone;
    if (!target) return;
    auto [it, inserted] = byTarget_.try_emplace(target, slot);
    if (!inserted) {
        s.nextOfTarget = it->second;
        at(it->second).prevOfTarget = slot;
        it->second = slot;
    }
}

void TweenSystem::unlink(std::uint32_t slot) {
    State& s = at(slot);
    if (!s.target) return;
    if (s.prevOfTarget != kNone) {
        at(s.prevOfTarget).nextOfTarget = s.nextOfTarget;
    } else {
        auto it = byTarget_.find(s.target);
        if (s.nextOfTarget != kNone) it->second = s.nextOfTarget;
        else byTarget_.erase(it);
    }
    if (s.nextOfTarget != kNone) at(s.nextOfTarget).prevOfTarget = s.prevOfTarget;
    s.prevOfTarget = s.nextOfTarget = kNone;
    s.target = nullptr;
}

void TweenSystem::bind(std::uint32_t slot, std::uint32_t generation, GameObject* object, Component* component) {
    State* s = live(slot, generation);
    if (!s) return;
    if (s->component && s->kind != Kind::Float) {
        Log::warning("tween: a tween that drives a component stays bound to that component's object");
        return;
    }
    if (component) object = component->gameObject();
    if (object && object->world() != &world_) {
        Log::error("tween: cannot bind a tween to an object of another world");
        return;
    }
    unlink(slot);
    s->component = component;
    link(slot, object);
}

void TweenSystem::rootsOf(const GameObject* target, std::vector<std::uint64_t>& out) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    for (std::uint32_t slot = it->second; slot != kNone; slot = at(slot).nextOfTarget) {
        const std::uint32_t root = rootOf(slot);
        const std::uint64_t key = packed(root, at(root).generation);
        if (std::find(out.begin(), out.end(), key) == out.end()) out.push_back(key);
    }
}

// --- frame

void TweenSystem::afterUpdate(World& world) {
    const Clock& clock = world.clock();
    {
        Busy busy(*this);
        // Tweens made by callbacks during this pass join running_ and wait for the next frame.
        for (std::size_t i = 0; i < running_.size(); ++i) {
            const std::uint32_t slot = running_[i];
            State& s = at(slot);
            if (!s.alive || s.parent != kNone || s.paused || s.startFrame == clock.frameCount) continue;
            advanceRoot(slot, s.time + (s.unscaled ? clock.unscaledDeltaTime : clock.deltaTime));
        }
    }
    std::erase_if(running_, [this](std::uint32_t slot) { return !at(slot).alive || at(slot).parent != kNone; });
    releaseRetired();
}

void TweenSystem::advanceRoot(std::uint32_t slot, double time) {
    const Pass pass{slot, at(slot).generation, false};
    const bool finished = goTo(slot, time, pass);
    if (finished && holds(pass)) end(slot, true);
}

bool TweenSystem::holds(const Pass& pass) const {
    const State& root = at(pass.root);
    return root.alive && root.generation == pass.generation;
}

bool TweenSystem::call(const std::function<void()>& fn, const Pass& pass) {
    if (fn && !pass.silent) fn();
    return holds(pass);
}

bool TweenSystem::goTo(std::uint32_t slot, double time, const Pass& pass) {
    State& s = at(slot);
    if (s.target && s.target->destroyPending()) {
        // Its object goes at the end of this frame: end quietly now rather than touch it again.
        end(pass.root, false);
        return false;
    }
    s.time = time;
    double active = time - s.delay;
    if (active < 0) {
        if (!s.started) return false;
        active = 0;  // a sequence playing backwards brings it back to its start
    }
    if (!s.started) {
        s.started = true;
        tween_detail::captureStart(s);
        if (!call(s.onStart, pass)) return false;
    }
    const LoopPosition pos = tween_detail::loopPosition(s, active);
    if (s.kind == Kind::Sequence) {
        if (!playSteps(slot, active, pos, pass)) return false;
    } else {
        tween_detail::applyValue(s, pos);
    }
    if (!call(s.onUpdate, pass)) return false;
    return pos.finished;
}

void TweenSystem::end(std::uint32_t slot, bool runComplete) {
    State& s = at(slot);
    if (!s.alive) return;
    markDead(slot);
    if (runComplete && s.onComplete) {
        Busy busy(*this);
        s.onComplete();
    }
    retire(slot);
}

void TweenSystem::jumpToEnd(std::uint32_t slot) {
    State& s = at(slot);
    Busy busy(*this);
    goTo(slot, tween_detail::kPastEnd, Pass{slot, s.generation, true});
}

// --- control

void TweenSystem::pause(std::uint32_t slot, std::uint32_t generation, bool paused) {
    State* s = live(slot, generation);
    if (!s) return;
    if (s->parent != kNone) {
        Log::warning("tween: a tween in a sequence is paused and resumed through its sequence");
        return;
    }
    s->paused = paused;
}

void TweenSystem::restart(std::uint32_t slot, std::uint32_t generation) {
    State* s = live(slot, generation);
    if (!s) return;
    if (s->parent != kNone) {
        Log::warning("tween: a tween in a sequence is restarted through its sequence");
        return;
    }
    if (s->started) {
        Busy busy(*this);
        goTo(slot, 0.0, Pass{slot, generation, true});
        if (!live(slot, generation)) return;
    }
    s->time = 0;
    s->paused = false;
    s->startFrame = world_.clock().frameCount;
}

void TweenSystem::kill(std::uint32_t slot, std::uint32_t generation, bool complete) {
    State* s = live(slot, generation);
    if (!s) return;
    if (s->parent != kNone) {
        Log::warning("tween: a tween in a sequence is killed through its sequence");
        return;
    }
    if (complete && s->loops >= 0) jumpToEnd(slot);
    if (live(slot, generation)) end(slot, complete);
}

void TweenSystem::complete(std::uint32_t slot, std::uint32_t generation) {
    State* s = live(slot, generation);
    if (!s || s->loops < 0) return;
    kill(slot, generation, true);
}

int TweenSystem::kill(const GameObject* target, bool complete) {
    std::vector<std::uint64_t> roots;
    rootsOf(target, roots);
    int count = 0;
    for (std::uint64_t r : roots)
        if (live(slotOf(r), generationOf(r))) {
            kill(slotOf(r), generationOf(r), complete);
            ++count;
        }
    return count;
}

int TweenSystem::setPaused(const GameObject* target, bool paused) {
    std::vector<std::uint64_t> roots;
    rootsOf(target, roots);
    for (std::uint64_t r : roots) pause(slotOf(r), generationOf(r), paused);
    return static_cast<int>(roots.size());
}

bool TweenSystem::isTweening(const GameObject* target, bool playingOnly) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return false;
    for (std::uint32_t slot = it->second; slot != kNone; slot = at(slot).nextOfTarget)
        if (!playingOnly || !at(rootOf(slot)).paused) return true;
    return false;
}

int TweenSystem::killAll(bool complete) {
    std::vector<std::uint64_t> roots;
    for (std::uint32_t slot : running_)
        if (at(slot).alive && at(slot).parent == kNone) roots.push_back(packed(slot, at(slot).generation));
    int count = 0;
    for (std::uint64_t r : roots)
        if (live(slotOf(r), generationOf(r))) {
            kill(slotOf(r), generationOf(r), complete);
            ++count;
        }
    return count;
}

std::size_t TweenSystem::activeCount() const {
    return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), [this](std::uint32_t slot) {
        return at(slot).alive && at(slot).parent == kNone;
    }));
}

// --- lifetime of what tweens drive

void TweenSystem::objectDestroyed(World&, GameObject& object) {
    if (byTarget_.find(&object) == byTarget_.end()) return;
    std::vector<std::uint64_t> roots;
    rootsOf(&object, roots);
    for (std::uint64_t r : roots)
        if (live(slotOf(r), generationOf(r))) end(slotOf(r), false);
}

void TweenSystem::componentDestroyed(World&, Component& component) {
    auto it = byTarget_.find(component.gameObject());
    if (it == byTarget_.end()) return;
    std::vector<std::uint64_t> roots;
    for (std::uint32_t slot = it->second; slot != kNone; slot = at(slot).nextOfTarget)
        if (at(slot).component == &component) {
            const std::uint32_t root = rootOf(slot);
            roots.push_back(packed(root, at(root).generation));
        }
    for (std::uint64_t r : roots)
        if (live(slotOf(r), generationOf(r))) end(slotOf(r), false);
}

void TweenSystem::shutdown(World&) {
    for (std::uint32_t slot : running_)
        if (at(slot).alive && at(slot).parent == kNone) end(slot, false);
    running_.clear();
    releaseRetired();
}

}  // namespace eng
