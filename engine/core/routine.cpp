#include "engine/core/routine.h"

#include <exception>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {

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
    p.until = (realTime ? Time::realtimeSinceStartup() : Time::timeAsDouble()) + duration;
}

void WaitFrames::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = WaitKind::Frames;
    p.frame = Time::frameCount() + static_cast<std::uint64_t>(frames);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = WaitKind::Condition;
    p.condition = std::move(condition);
}

RoutineScheduler::RoutineScheduler() {
    entries_.reserve(256);
    incoming_.reserve(64);
}
RoutineScheduler::~RoutineScheduler() { clear(); }

void RoutineScheduler::destroyChain(Routine::Handle root) {
    // The deepest child is owned by its parent's frame only through our bookkeeping; free leaf first.
    std::vector<Routine::Handle> chain;
    for (auto h = root; h; h = h.promise().child) chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

RoutineId RoutineScheduler::start(Component* owner, Routine routine) {
    if (!routine.valid()) return 0;
    Routine::Handle h = routine.release();
    RoutineId id = nextId_++;
    RoutineId outer = running_;
    bool outerStopped = runningStopped_;
    running_ = id;
    runningStopped_ = false;
    h.resume();
    bool stopped = runningStopped_;
    running_ = outer;
    runningStopped_ = outerStopped;
    if (stopped || (h.done() && !h.promise().child) || (owner && !owner->isActiveAndEnabled())) {
        destroyChain(h);
        return 0;
    }
    if (owner) ++owner->routineCount_;
    (ticking_ ? incoming_ : entries_).push_back({id, owner, h});
    return id;
}

void RoutineScheduler::kill(Entry& e) {
    if (!e.root) return;
    if (e.owner) --e.owner->routineCount_;
    e.owner = nullptr;
    if (e.id == running_) {
        // Never destroy a frame that is executing; advance() frees it once it suspends.
        runningStopped_ = true;
        return;
    }
    destroyChain(e.root);
    e.root = {};
}

void RoutineScheduler::stop(RoutineId id) {
    if (id == 0) return;
    if (id == running_) runningStopped_ = true;
    for (auto* list : {&entries_, &incoming_})
        for (auto& e : *list)
            if (e.id == id) kill(e);
}

void RoutineScheduler::stopAll(Component* owner) {
    if (!owner || owner->routineCount_ == 0) return;
    for (auto* list : {&entries_, &incoming_})
        for (auto& e : *list)
            if (e.owner == owner) kill(e);
    owner->routineCount_ = 0;
}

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
        p.wait = WaitKind::None;
        p.condition = nullptr;
        h.resume();
        if (runningStopped_) return false;
        if (h.promise().child) return true;  // it started a nested routine and waits on it
        if (!h.done()) return true;
        Routine::Handle parent = h.promise().parent;
        if (!parent) return false;
        h.destroy();
        parent.promise().child = {};
        parent.promise().wait = WaitKind::None;
        h = parent;
    }
}

void RoutineScheduler::tick(double gameTime, double realTime, std::uint64_t frame) {
    ticking_ = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].root) continue;
        running_ = entries_[i].id;
        runningStopped_ = false;
        bool alive = advance(entries_[i].root, gameTime, realTime, frame);
        running_ = 0;
        Entry& e = entries_[i];
        if (!alive) {
            if (e.owner) --e.owner->routineCount_;
            destroyChain(e.root);
            e.root = {};
            e.owner = nullptr;
        }
    }
    runningStopped_ = false;
    ticking_ = false;
    std::erase_if(entries_, [](const Entry& e) { return !e.root; });
    for (auto& e : incoming_)
        if (e.root) entries_.push_back(e);
    incoming_.clear();
}

std::size_t RoutineScheduler::liveCount() const {
    std::size_t n = 0;
    for (auto& e : entries_) n += e.root ? 1 : 0;
    for (auto& e : incoming_) n += e.root ? 1 : 0;
    return n;
}

void RoutineScheduler::clear() {
    for (auto* list : {&entries_, &incoming_}) {
        for (auto& e : *list)
            if (e.root) {
                if (e.owner) --e.owner->routineCount_;
                destroyChain(e.root);
            }
        list->clear();
    }
}

}  // namespace eng
