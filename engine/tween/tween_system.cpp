/*
 * Runs the tweens of one world: states live in chunked slots, and a handle is a slot plus a
 * generation that stops matching once the tween ends. In each frame afterUpdate walks running_ and
 * sends the roots that are due through advanceRoot and goTo, which applies a value or plays a
 * sequence's steps. Ending goes in stages: markDead makes handles stale, retire queues the slot,
 * and releaseRetired frees it after running_ has been purged. Callbacks may make or end tweens at
 * any point, so loops that run them hold indexes or slot and generation pairs, not iterators.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

using tween_detail::Kind;
using tween_detail::kNone;
using tween_detail::LoopPosition;

namespace {
constexpr std::size_t kInitialCapacity = 256;

// Slot 5 of generation 2 packs to 0x0000000200000005; slotOf keeps the low half and generationOf
// shifts the high half back down.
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
        // A chunk is added only when the others are full, at sizes 0, 256, 512 and so on. Existing
        // chunks never move, so a State& stays valid while a callback makes more tweens.
        if (size_ == chunks_.size() * kChunkSize) chunks_.push_back(std::make_unique<State[]>(kChunkSize));
        slot = size_++;
    }
    State& s = at(slot);
    tween_detail::recycle(s);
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
    // The negated test also catches NaN, which would slip past a plain duration < 0.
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

// Works down through nested sequences. The generation rises here rather than on reuse, so handles
// fail at once, while callbacks and steps stay in place for code still running on this state.
void TweenSystem::markDead(std::uint32_t slot) {
    State& s = at(slot);
    if (!s.alive) return;
    s.alive = false;
    ++s.generation;
    runningStale_ = true;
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
        // Clearing can append to retired_ and move its storage, hence the index and the second
        // read of retired_[i] below.
        State& s = at(retired_[i]);
        clearContents(s);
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
    // The newest tween becomes the head: after A and then B on one object, the entry holds B, B's
    // next is A and A's previous is B. An emptied entry holds kNone, which simply becomes the new
    // tween's next.
    if (!inserted) {
        s.nextOfTarget = it->second;
        if (it->second != kNone) at(it->second).prevOfTarget = slot;
        it->second = slot;
    }
}

void TweenSystem::unlink(std::uint32_t slot) {
    State& s = at(slot);
    if (!s.target) return;
    if (s.prevOfTarget != kNone) {
        at(s.prevOfTarget).nextOfTarget = s.nextOfTarget;
    } else {
        // The entry stays (empty) until the object is destroyed, so tweening it again allocates nothing.
        byTarget_.find(s.target)->second = s.nextOfTarget;
    }
    if (s.nextOfTarget != kNone) at(s.nextOfTarget).prevOfTarget = s.prevOfTarget;
    s.prevOfTarget = s.nextOfTarget = kNone;
    s.target = nullptr;
}

void TweenSystem::bind(std::uint32_t slot, std::uint32_t generation, GameObject* object, Component* component) {
    State* s = live(slot, generation);
    if (!s) return;
    // The kinds that write to a transform or sprite cast component when they play, so it must not
    // be swapped for another; a Float writes through its setter and can be bound again.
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

// Each root is listed once: a sequence with three steps on target yields one key. The generation
// is stored so that callers can tell later whether that root has ended meanwhile.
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
            advanceRoot(slot, s, s.time + (s.unscaled ? clock.unscaledDeltaTime : clock.deltaTime));
        }
    }
    // Ended tweens and steps must leave running_ before their slots are freed: a slot reused while
    // still listed would appear twice and advance twice a frame.
    if (runningStale_) {
        std::erase_if(running_, [this](std::uint32_t slot) { return !at(slot).alive || at(slot).parent != kNone; });
        runningStale_ = false;
    }
    releaseRetired();
}

void TweenSystem::advanceRoot(std::uint32_t slot, State& s, double time) {
    const Pass pass{slot, s.generation, false};
    const bool finished = goTo(slot, s, time, pass);
    // A Float setter can end its own tween while goTo still reports the end as reached, so holds
    // is asked before ending it here.
    if (finished && holds(pass)) end(slot, true);
}

bool TweenSystem::holds(const Pass& pass) const {
    const State& root = at(pass.root);
    return root.alive && root.generation == pass.generation;
}

// True for an empty or silent callback means carry on. A doomed owner ends the whole root, even
// when the owner is just one step of it, and false tells the callers to leave the pass.
bool TweenSystem::call(const State& owner, const std::function<void()>& fn, const Pass& pass) {
    if (!fn || pass.silent) return true;
    if (doomed(owner)) {
        end(pass.root, false);
        return false;
    }
    fn();
    return holds(pass);
}

bool TweenSystem::doomed(const State& s) {
    // Destroy() takes effect at the end of the frame; from the call on, the object's tweens may still
    // move it this frame, but run none of their callbacks.
    return s.target && s.target->destroyPending();
}

// False means either not finished or ended on the way by a callback; advanceRoot does nothing more
// in both cases. With a delay of 0.5, time 0.3 gives active -0.2, and an unstarted tween waits
// without reading its start values.
bool TweenSystem::goTo(std::uint32_t slot, State& s, double time, const Pass& pass) {
    s.time = time;
    double active = time - s.delay;
    if (active < 0) {
        if (!s.started) return false;
        active = 0;  // a sequence playing backwards brings it back to its start
    }
    if (!s.started && !begin(s, pass)) return false;
    const LoopPosition pos = tween_detail::loopPosition(s, active);
    if (s.kind == Kind::Sequence) {
        if (!playSteps(slot, active, pos, pass)) return false;
    } else {
        // A backward loop mirrors progress before easing, so fraction 0.25 is applied as 0.75 and
        // retraces the forward curve.
        tween_detail::applyValue(s, static_cast<float>(pos.backward ? 1.0 - pos.fraction : pos.fraction));
    }
    if (s.onUpdate && !call(s, s.onUpdate, pass)) return false;
    return pos.finished;
}

bool TweenSystem::begin(State& s, const Pass& pass) {
    s.started = true;
    s.rate = s.duration > 0.0 ? 1.0 / s.duration : 0.0;
    s.curve = easeFunction(s.ease);
    // Start values are read when the tween first plays, not when it is made, and before onStart,
    // so a move made by onStart does not alter them.
    tween_detail::captureStart(s);
    return call(s, s.onStart, pass);
}

// The order matters: markDead comes first, so a kill through the old handle inside onComplete does
// nothing, and retire comes last, so the callback is not cleared while it executes.
void TweenSystem::end(std::uint32_t slot, bool runComplete) {
    State& s = at(slot);
    if (!s.alive) return;
    markDead(slot);
    if (runComplete && s.onComplete && !doomed(s)) {
        Busy busy(*this);
        s.onComplete();
    }
    retire(slot);
}

// The silent pass skips onStart and onUpdate, but an unstarted tween still goes through begin to
// capture its start. The result of goTo is dropped because kill does the ending.
void TweenSystem::jumpToEnd(std::uint32_t slot) {
    State& s = at(slot);
    Busy busy(*this);
    goTo(slot, s, tween_detail::kPastEnd, Pass{slot, s.generation, true});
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
    // Puts the start values back without onUpdate. A Float setter still runs in a silent pass and
    // may end the tween, hence the second live test. started stays set, so the replay keeps the
    // captured start and does not repeat onStart.
    if (s->started) {
        Busy busy(*this);
        goTo(slot, *s, 0.0, Pass{slot, generation, true});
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
    // An endless tween, with negative loops, has no end to jump to. The jump may run a setter that
    // ends the tween, so live is asked again before end.
    if (complete && s->loops >= 0) jumpToEnd(slot);
    if (live(slot, generation)) end(slot, complete);
}

void TweenSystem::complete(std::uint32_t slot, std::uint32_t generation) {
    State* s = live(slot, generation);
    if (!s || s->loops < 0) return;
    kill(slot, generation, true);
}

int TweenSystem::killRoots(const std::vector<std::uint64_t>& roots, bool complete) {
    // A callback of one may already have ended a later one.
    int count = 0;
    for (std::uint64_t r : roots)
        if (live(slotOf(r), generationOf(r))) {
            kill(slotOf(r), generationOf(r), complete);
            ++count;
        }
    return count;
}

int TweenSystem::kill(const GameObject* target, bool complete) {
    std::vector<std::uint64_t> roots;
    rootsOf(target, roots);
    return killRoots(roots, complete);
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

// Roots are copied out first because callbacks run by killRoots can grow running_.
int TweenSystem::killAll(bool complete) {
    std::vector<std::uint64_t> roots;
    for (std::uint32_t slot : running_)
        if (at(slot).alive && at(slot).parent == kNone) roots.push_back(packed(slot, at(slot).generation));
    return killRoots(roots, complete);
}

std::size_t TweenSystem::activeCount() const {
    return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), [this](std::uint32_t slot) {
        return at(slot).alive && at(slot).parent == kNone;
    }));
}

// --- lifetime of what tweens drive

void TweenSystem::objectDestroyed(World&, GameObject& object) {
    auto it = byTarget_.find(&object);
    if (it == byTarget_.end()) return;
    if (it->second != kNone) {
        // Ending a root unlinks tweens from the very list being walked, so the roots are gathered
        // first. A sequence with a single step on the object ends as a whole.
        std::vector<std::uint64_t> roots;
        rootsOf(&object, roots);
        for (std::uint64_t r : roots)
            if (live(slotOf(r), generationOf(r))) end(slotOf(r), false);
    }
    byTarget_.erase(&object);
}

void TweenSystem::componentDestroyed(World&, Component& component) {
    auto it = byTarget_.find(component.gameObject());
    if (it == byTarget_.end()) return;
    std::vector<std::uint64_t> roots;
    // Two steps of one sequence can add the same root twice; ending it raises its generation, so
    // live rejects the second key.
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
    // Emptied before releaseRetired, so no freed slot is still listed as running.
    running_.clear();
    runningStale_ = false;
    releaseRetired();
}

}  // namespace eng
