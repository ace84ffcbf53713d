// Sequences: building the timeline and playing it. Playing brings every step up to the timeline
// position of the current frame, in start order, so time that finishes one step goes on into the
// next. A yoyo loop plays the steps backwards (without callbacks); going back in time rewinds the
// steps and replays them quietly.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tween_system.h"

namespace eng {

using tween_detail::kNone;
using tween_detail::kPastEnd;
using tween_detail::LoopPosition;
using tween_detail::SequenceStep;

// --- building

void TweenSystem::addStep(std::uint32_t sequence, std::uint32_t generation, Placement where, double atTime,
                          std::uint32_t childSlot, std::uint32_t childGeneration, std::function<void()> callback) {
    // A handle whose tween has already ended resolves to null, and the call is dropped without a
    // message.
    State* seq = live(sequence, generation);
    if (!seq) return;
    // A parent sequence copies this one's length into the span of its step, so the timeline must
    // not change after that.
    if (seq->started || seq->parent != kNone) {
        Log::error("tween: steps are added to a sequence before it starts and before it becomes a step itself");
        return;
    }
    SequenceStep step;
    // After a 1 s step, append starts at 1, join shares the start of the step placed last, and a
    // negative insert time becomes 0.
    step.start = where == Placement::End        ? seq->duration
                 : where == Placement::WithLast ? seq->lastStepStart
                                                : std::max(0.0, atTime);
    if (childSlot != kNone) {
        State* child = live(childSlot, childGeneration);
        if (!child) {
            Log::error("tween: a finished or killed tween cannot be a step of a sequence");
            return;
        }
        // Together with the parent check above this rules out cycles: once A is a step of B, A
        // takes no more steps, so B cannot become a step of A.
        if (childSlot == sequence || child->parent != kNone || child->started) {
            Log::error("tween: a tween that is playing, or already a step, cannot be a step of a sequence");
            return;
        }
        // Endless looping is stored as -1, which would make the span computed below negative.
        if (child->loops < 0) {
            Log::warning("tween: a step of a sequence cannot loop forever; it plays once");
            child->loops = 1;
        }
        child->parent = sequence;
        runningStale_ = true;  // the sequence plays it from now on
        step.child = childSlot;
        // A delay of 0.5, a duration of 1 and 3 loops give a span of 3.5.
        step.span = child->delay + child->duration * child->loops;
    } else {
        step.callback = std::move(callback);
    }
    const double start = step.start, end = step.start + step.span;
    // upper_bound puts a step behind those with the same start, so callbacks placed at one time
    // fire in the order they were added. A forward sweep relies on this sorting to stop at the
    // first step beyond its cursor.
    auto pos = std::upper_bound(seq->steps.begin(), seq->steps.end(), start,
                                [](double t, const SequenceStep& s) { return t < s.start; });
    seq->steps.insert(pos, std::move(step));
    // Callbacks count too: a join after appendCallback starts at the callback's time.
    seq->lastStepStart = start;
    // A joined or inserted step may end before the current end, so the later of the two is kept.
    seq->duration = std::max(seq->duration, end);
}

void TweenSystem::addInterval(std::uint32_t sequence, std::uint32_t generation, double seconds) {
    State* seq = live(sequence, generation);
    if (!seq) return;
    if (seq->started || seq->parent != kNone) {
        Log::error("tween: intervals are added to a sequence before it starts and before it becomes a step itself");
        return;
    }
    // After interval(0.5) on a 1 s timeline, join starts at 1, where the gap begins, and append at
    // 1.5. A negative interval counts as 0.
    seq->lastStepStart = seq->duration;
    seq->duration += std::max(0.0, seconds);
}

void TweenSystem::releaseSteps(State& s) {
    // A tween is a step of one sequence at most, so no child is retired twice here. Callbacks own
    // no slot and go with the vector.
    for (const SequenceStep& step : s.steps)
        if (step.child != kNone) retire(step.child);
    s.steps.clear();
}

// --- playing

bool TweenSystem::playSteps(std::uint32_t slot, double activeTime, const LoopPosition& pos, const Pass& pass) {
    State& s = at(slot);
    Pass inner = pass;
    if (activeTime < s.played) {
        if (!rewindSteps(slot, pass)) return false;
        s.stepLoop = 0;
        s.played = 0;
        // Returning before any sweep leaves stepLoopBegun false, so callbacks placed at 0 still
        // fire when play moves on.
        if (activeTime <= 0) return true;
        inner.silent = true;  // the steps between the start and now already had their callbacks
    }
    const double length = s.duration;
    // Earlier loops are played out first, so a long frame skips no step. On a 2 s timeline with
    // Restart, active time 5 is loop 2 at fraction 0.5: loops 0 and 1 run to their ends, then loop
    // 2 goes to 1 s.
    while (s.stepLoop < pos.loop) {
        const bool backward = s.loopType == LoopType::Yoyo && s.stepLoop % 2 == 1;
        if (!sweepSteps(slot, backward ? 0.0 : length, inner)) return false;
        ++s.stepLoop;
        // Callbacks exactly at the new loop's start count as reached again. Restart goes back to
        // 0, while a yoyo leaves the cursor where it turned and sweeps on from there.
        s.stepLoopBegun = false;
        if (s.loopType == LoopType::Restart && !rewindSteps(slot, inner)) return false;
    }
    // The fraction runs in playing order, so a backward loop mirrors it: 0.25 of a 2 s timeline is
    // position 1.5.
    if (!sweepSteps(slot, length * (pos.backward ? 1.0 - pos.fraction : pos.fraction), inner)) return false;
    s.played = activeTime;
    return true;
}

bool TweenSystem::sweepSteps(std::uint32_t slot, double cursor, const Pass& pass) {
    State& s = at(slot);
    const double from = s.stepCursor;
    if (cursor >= from) {
        // At the very end every unfinished step is sent past its own end outright, because cursor
        // minus start may round to just under the span.
        const bool atEnd = cursor >= s.duration;
        for (std::size_t i = 0; i < s.steps.size(); ++i) {
            const SequenceStep& step = s.steps[i];
            if (step.start > cursor) break;
            if (step.child == kNone) {
                // Fires for a start after `from` and up to the cursor, plus `from` itself in the
                // first sweep of a loop. A callback at 0 fires in the sweep from 0 to 0.1; the
                // next sweep, from 0.1, no longer reaches it.
                const bool reached = step.start > from || (!s.stepLoopBegun && step.start >= from);
                if (reached && !call(s, step.callback, pass)) return false;
                continue;
            }
            State& child = at(step.child);
            // The flag holds until a rewind or a backward sweep clears it, so a finished step does
            // not complete again on later frames.
            if (child.done) continue;
            if (doomed(child)) {
                // The steps after this one may belong to that object too: none of them runs now.
                end(pass.root, false);
                return false;
            }
            const double local = cursor - step.start;
            const bool finished = goTo(step.child, child, atEnd || local >= step.span ? kPastEnd : local, pass);
            if (!holds(pass)) return false;
            if (finished) {
                child.done = true;
                if (!call(child, child.onComplete, pass)) return false;
            }
        }
    } else {
        // Backwards, only the steps whose time the sweep crosses: the later ones first, so where
        // two steps drive one value the earlier step has the last word.
        for (std::size_t i = s.steps.size(); i-- > 0;) {
            // Sweeping back from 3 to 1 skips a step over 0 to 0.5, which stays at its end, puts
            // one over 0.8 to 2 at local time 0.2, and clamps one over 2 to 3 to its start.
            const SequenceStep& step = s.steps[i];
            if (step.child == kNone || step.start >= from || step.start + step.span < cursor) continue;
            State& child = at(step.child);
            // Open again, so a later forward sweep can play and complete it once more.
            child.done = false;
            goTo(step.child, child, std::clamp(cursor - step.start, 0.0, step.span), pass);
            if (!holds(pass)) return false;
        }
    }
    s.stepCursor = cursor;
    s.stepLoopBegun = true;
    return true;
}

bool TweenSystem::rewindSteps(std::uint32_t slot, const Pass& pass) {
    State& s = at(slot);
    const Pass quiet{pass.root, pass.generation, true};
    // Last step first, so where two steps drive the same value the earliest one's start wins.
    for (std::size_t i = s.steps.size(); i-- > 0;) {
        const std::uint32_t child = s.steps[i].child;
        if (child == kNone) continue;
        State& c = at(child);
        c.done = false;
        // A step that never started has captured no start value, so there is nothing to put back.
        if (!c.started) continue;
        goTo(child, c, 0.0, quiet);
        if (!holds(pass)) return false;
    }
    s.stepCursor = 0;
    s.stepLoopBegun = false;
    return true;
}

// --- handle

namespace {
// A slot only has meaning within one system's pool, so a handle from another world would name an
// unrelated tween here.
bool sameSystem(const TweenSystem* a, const TweenSystem* b) {
    if (!a) return false;  // an empty sequence: its creation already reported why
    if (!b)
        Log::error("tween: an empty tween handle cannot be a step of a sequence");
    else if (a != b)
        Log::error("tween: a sequence takes steps from its own world only");
    return a == b;
}
}  // namespace

// addStep reads the time only for Placement::At, so the 0 has no effect.
Sequence& Sequence::append(const TweenRef& step) {
    if (sameSystem(system_, step.system_))
        system_->addStep(slot_, generation_, TweenSystem::Placement::End, 0, step.slot_, step.generation_, {});
    return *this;
}

Sequence& Sequence::join(const TweenRef& step) {
    if (sameSystem(system_, step.system_))
        system_->addStep(slot_, generation_, TweenSystem::Placement::WithLast, 0, step.slot_, step.generation_, {});
    return *this;
}

// A time beyond the current end is allowed: a 1 s step inserted at 5 on a 2 s timeline stretches
// it to 6 and leaves a gap.
Sequence& Sequence::insert(float atTime, const TweenRef& step) {
    if (sameSystem(system_, step.system_))
        system_->addStep(slot_, generation_, TweenSystem::Placement::At, atTime, step.slot_, step.generation_, {});
    return *this;
}

Sequence& Sequence::interval(float seconds) {
    if (system_) system_->addInterval(slot_, generation_, seconds);
    return *this;
}

// kNone as the child marks a callback step. Its span stays 0, so a step appended next starts at
// the same time.
Sequence& Sequence::appendCallback(std::function<void()> fn) {
    if (system_) system_->addStep(slot_, generation_, TweenSystem::Placement::End, 0, kNone, 0, std::move(fn));
    return *this;
}

Sequence& Sequence::insertCallback(float atTime, std::function<void()> fn) {
    if (system_) system_->addStep(slot_, generation_, TweenSystem::Placement::At, atTime, kNone, 0, std::move(fn));
    return *this;
}

}  // namespace eng
