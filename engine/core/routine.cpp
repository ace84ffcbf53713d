/*
 * Moves suspended coroutines forward whenever tick is called. A wait object writes into the
 * coroutine's promise what it waits for; advance reads that from the innermost routine of a chain
 * and resumes it when due. start runs a routine to its first suspension and keeps it in a slot,
 * with order_ giving the tick order and links through the slots joining one owner's routines.
 * running_ and runningStopped_ carry a stop made from inside a routine back to the code that
 * resumed it.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {

// Rethrows the current exception just to learn its type. As nothing escapes, the coroutine goes on
// to its final suspension and counts as finished, so a parent awaiting it continues normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(cat("routine stopped by an exception: ", e.what()));
    } catch (...) {
        Log::error("routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle awaiting) {
    // Ownership of the child passes to the awaiting routine's chain; the scheduler destroys it.
    Handle child = release();
    awaiting.promise().wait = WaitKind::Child;
    awaiting.promise().child = child;
    child.promise().parent = awaiting;
    child.resume();
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = realTime ? WaitKind::RealTime : WaitKind::GameTime;
    // The deadline is fixed at suspension: 0.5 seconds asked for at time 10 ends on the first tick
    // whose time is at least 10.5.
    p.until = (realTime ? Time::realtimeSinceStartup() : Time::timeAsDouble()) + duration;
}

void WaitFrames::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = WaitKind::Frames;
    // The cast cannot see a negative count, because await_ready skips the suspension for zero or
    // less. One frame asked for on frame 100 gives 101.
    p.frame = Time::frameCount() + static_cast<std::uint64_t>(frames);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = WaitKind::Condition;
    p.condition = std::move(condition);
}

RoutineScheduler::RoutineScheduler() {
    slots_.reserve(256);
    order_.reserve(256);
}
RoutineScheduler::~RoutineScheduler() { clear(); }

void RoutineScheduler::destroyChain(Routine::Handle root) {
    // The deepest child is owned by its parent's frame only through our bookkeeping; free leaf first.
    Routine::Handle h = root;
    while (h && h.promise().child) h = h.promise().child;
    while (h) {
        // Read before destroy, since the promise lies inside the frame being freed.
        Routine::Handle parent = h.promise().parent;
        h.destroy();
        h = parent;
    }
}

// May grow slots_ and so move its entries: a reference to an Entry must not be kept across this
// call.
std::uint32_t RoutineScheduler::reserveSlot() {
    if (!freeSlots_.empty()) {
        std::uint32_t slot = freeSlots_.back();
        freeSlots_.pop_back();
        return slot;
    }
    slots_.emplace_back();
    return static_cast<std::uint32_t>(slots_.size() - 1);
}

// Puts the slot at the head of the owner's list. If the owner's first was 4 and slot 7 is linked,
// 7 points on to 4, 4 points back to 7 and firstRoutine_ becomes 7.
void RoutineScheduler::link(std::uint32_t slot, Component* owner) {
    Entry& e = slots_[slot];
    e.owner = owner;
    e.prevOwned = kNone;
    e.nextOwned = owner->firstRoutine_;
    if (e.nextOwned != kNone) slots_[static_cast<std::size_t>(e.nextOwned)].prevOwned = static_cast<std::int32_t>(slot);
    owner->firstRoutine_ = static_cast<std::int32_t>(slot);
    ++owner->routineCount_;
}

void RoutineScheduler::unlink(std::uint32_t slot) {
    Entry& e = slots_[slot];
    // A null owner marks an entry as unlinked, so a second call does nothing and routineCount_
    // drops only once.
    if (!e.owner) return;
    if (e.prevOwned != kNone)
        slots_[static_cast<std::size_t>(e.prevOwned)].nextOwned = e.nextOwned;
    else
        e.owner->firstRoutine_ = e.nextOwned;
    if (e.nextOwned != kNone) slots_[static_cast<std::size_t>(e.nextOwned)].prevOwned = e.prevOwned;
    --e.owner->routineCount_;
    e.owner = nullptr;
    e.prevOwned = e.nextOwned = kNone;
}

RoutineId RoutineScheduler::start(Component* owner, Routine routine) {
    if (!routine.valid()) return 0;
    Routine::Handle h = routine.release();
    const std::uint32_t slot = reserveSlot();
    // Serial in the high half, slot in the low half: serial 3 in slot 5 gives 0x300000005. Serials
    // begin at 1, so even slot 0 starts with an id other than 0.
    const RoutineId id = (static_cast<RoutineId>(nextSerial_++) << 32) | slot;
    slots_[slot] = Entry{id, nullptr, {}};
    // Saved and put back because start may be called by code of another routine, whose own stop
    // flag must survive this first run.
    RoutineId outer = running_;
    bool outerStopped = runningStopped_;
    running_ = id;
    runningStopped_ = false;
    h.resume();
    bool stopped = runningStopped_;
    running_ = outer;
    runningStopped_ = outerStopped;
    // The owner is not linked during the first run, so its state is checked here in case that code
    // disabled it. The slot has not entered order_ either, so it is freed on the spot instead of
    // by tick.
    if (stopped || (h.done() && !h.promise().child) || (owner && !owner->isActiveAndEnabled())) {
        destroyChain(h);
        slots_[slot].id = 0;
        freeSlots_.push_back(slot);
        return 0;
    }
    slots_[slot].root = h;
    if (owner) link(slot, owner);
    order_.push_back(slot);
    return id;
}

void RoutineScheduler::kill(std::uint32_t slot) {
    Entry& e = slots_[slot];
    unlink(slot);
    if (!e.root) return;
    if (e.id == running_) {
        // Never destroy a frame that is executing; advance() frees it once it suspends.
        runningStopped_ = true;
        return;
    }
    // Freeing the frames may run code that starts routines and moves the slots: take the root first.
    Routine::Handle root = e.root;
    // The slot stays in order_ with an empty root until tick compacts the list; it must not be
    // reused before then.
    e.root = {};
    destroyChain(root);
}

void RoutineScheduler::stop(RoutineId id) {
    if (id == 0) return;
    if (id == running_) runningStopped_ = true;
    const std::uint64_t slot = id & 0xffffffffu;
    // Comparing the whole id rejects a stale one whose slot now carries a newer serial.
    if (slot < slots_.size() && slots_[slot].id == id) kill(static_cast<std::uint32_t>(slot));
}

void RoutineScheduler::stopAll(Component* owner) {
    if (!owner) return;
    while (owner->firstRoutine_ != kNone) kill(static_cast<std::uint32_t>(owner->firstRoutine_));
}

// Returns true while the chain still has something to wait for, and false once the root has
// finished or was stopped; the caller then frees the frames.
bool RoutineScheduler::advance(Routine::Handle root, double gameTime, double realTime, std::uint64_t frame) {
    Routine::Handle h = root;
    while (h.promise().child) h = h.promise().child;
    for (;;) {
        auto& p = h.promise();
        bool ready = false;
        switch (p.wait) {
            case WaitKind::None:
                ready = true;
                break;
            case WaitKind::GameTime:
                ready = gameTime >= p.until;
                break;
            case WaitKind::RealTime:
                ready = realTime >= p.until;
                break;
            case WaitKind::Frames:
                ready = frame >= p.frame;
                break;
            case WaitKind::Condition:
                ready = !p.condition || p.condition();
                break;
            case WaitKind::Child:
                ready = false;
                break;
        }
        if (!ready) return true;
        // Cleared before resuming, because the resumed code may record its next wait in this same
        // promise.
        p.wait = WaitKind::None;
        p.condition = nullptr;
        h.resume();
        if (runningStopped_) return false;
        if (h.promise().child) return true;  // it started a nested routine and waits on it
        if (!h.done()) return true;
        Routine::Handle parent = h.promise().parent;
        if (!parent) return false;
        // The finished nested routine is freed and its parent made ready, so the loop resumes the
        // parent within the same tick.
        h.destroy();
        parent.promise().child = {};
        parent.promise().wait = WaitKind::None;
        h = parent;
    }
}

void RoutineScheduler::tick(double gameTime, double realTime, std::uint64_t frame) {
    // Routines started by this tick wait for the next one.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t slot = order_[i];
        // Entries are looked up by index each time, as routine code may start others and move
        // slots_. An empty root means the routine was stopped since the last compaction.
        if (!slots_[slot].root) continue;
        running_ = slots_[slot].id;
        runningStopped_ = false;
        bool alive = advance(slots_[slot].root, gameTime, realTime, frame);
        running_ = 0;
        if (!alive) {
            unlink(slot);
            Routine::Handle root = slots_[slot].root;
            slots_[slot].root = {};
            destroyChain(root);
        }
    }
    runningStopped_ = false;
    // Compacts in place and keeps the order: [4, 7, 2] with 7 ended becomes [4, 2], and only now
    // does slot 7 return to freeSlots_.
    std::size_t kept = 0;
    for (std::uint32_t slot : order_) {
        if (slots_[slot].root) {
            order_[kept++] = slot;
        } else {
            slots_[slot].id = 0;
            freeSlots_.push_back(slot);
        }
    }
    order_.resize(kept);
}

std::size_t RoutineScheduler::liveCount() const {
    std::size_t n = 0;
    for (std::uint32_t slot : order_) n += slots_[slot].root ? 1 : 0;
    return n;
}

void RoutineScheduler::clear() {
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const std::uint32_t slot = order_[i];
        // Writes to the owner, so components with linked routines must still be alive when the
        // scheduler is cleared or destroyed.
        unlink(slot);
        Routine::Handle root = slots_[slot].root;
        slots_[slot].root = {};
        if (root) destroyChain(root);
    }
    slots_.clear();
    freeSlots_.clear();
    order_.clear();
}

}  // namespace eng
