#pragma once
// Owns every tween of a world in a pool, keyed by the object each is bound to, and advances them in
// the world's afterUpdate phase. A tween never advances in the frame it was made in, so its
// completion callback always runs in a later frame. Destroying an object (or a component a tween
// drives) kills its tweens without their callbacks; running tweens allocate nothing per frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/system.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_state.h"

namespace eng {

class World;

class TweenSystem final : public System {
public:
    explicit TweenSystem(World& world);
    ~TweenSystem() override;

    void afterUpdate(World& world) override;
    void objectDestroyed(World& world, GameObject& object) override;
    void componentDestroyed(World& world, Component& component) override;
    void shutdown(World& world) override;

    struct Made {
        Tween handle;
        tween_detail::TweenState& state;
    };
    /// A new tween of `kind`, bound to the object of `driven` when given, for its maker to fill in.
    /// The tween:: functions (tween.h) are the way to make one.
    Made make(tween_detail::Kind kind, float duration, Component* driven);
    Sequence makeSequence();
    /// The state behind a handle, or null when the handle is stale.
    tween_detail::TweenState* live(std::uint32_t slot, std::uint32_t generation);

    /// Every tween bound to `target`, and every sequence with a step bound to it. Returns how many ended.
    int kill(const GameObject* target, bool complete);
    int setPaused(const GameObject* target, bool paused);
    bool isTweening(const GameObject* target, bool playingOnly) const;
    int killAll(bool complete);
    /// Running or paused tweens, steps of sequences not counted.
    std::size_t activeCount() const;
    /// Slots in the pool, used or free.
    std::size_t poolSize() const { return size_; }

    // Handle operations (tween_handle.h).
    void pause(std::uint32_t slot, std::uint32_t generation, bool paused);
    void restart(std::uint32_t slot, std::uint32_t generation);
    void kill(std::uint32_t slot, std::uint32_t generation, bool complete);
    void complete(std::uint32_t slot, std::uint32_t generation);
    void bind(std::uint32_t slot, std::uint32_t generation, GameObject* object, Component* component);

    // Sequence building (sequence.cpp).
    enum class Placement : std::uint8_t { End, WithLast, At };
    /// A nested tween (childSlot) or, with childSlot kNone, a callback.
    void addStep(std::uint32_t sequence, std::uint32_t generation, Placement where, double atTime,
                 std::uint32_t childSlot, std::uint32_t childGeneration, std::function<void()> callback);
    void addInterval(std::uint32_t sequence, std::uint32_t generation, double seconds);

private:
    using State = tween_detail::TweenState;
    static constexpr std::uint32_t kChunkBits = 8;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;

    /// The tween a frame is advancing, and whether callbacks are held back (a silent replay).
    struct Pass {
        std::uint32_t root;
        std::uint32_t generation;
        bool silent;
    };
    /// Marks a stretch in which callbacks may run: slots ended meanwhile keep their contents until it closes.
    struct Busy {
        explicit Busy(TweenSystem& s) : system(s) { ++system.busy_; }
        ~Busy() { --system.busy_; }
        TweenSystem& system;
    };

    State& at(std::uint32_t slot) { return chunks_[slot >> kChunkBits][slot & (kChunkSize - 1)]; }
    const State& at(std::uint32_t slot) const { return chunks_[slot >> kChunkBits][slot & (kChunkSize - 1)]; }
    std::uint32_t acquire();
    std::uint32_t rootOf(std::uint32_t slot) const;
    bool holds(const Pass& pass) const;
    /// Runs a callback of `owner` unless the pass is silent; false when the pass's tween ended meanwhile.
    bool call(const State& owner, const std::function<void()>& fn, const Pass& pass);
    static bool doomed(const State& s);

    void advanceRoot(std::uint32_t slot, State& s, double time);
    /// Brings tween `slot` (state `s`) to `time` seconds after its start; true when that is its end.
    bool goTo(std::uint32_t slot, State& s, double time, const Pass& pass);
    /// Starts a tween: reads its start values and runs onStart.
    bool begin(State& s, const Pass& pass);
    /// Ends a root tween: it becomes stale at once, then its completion callback may run.
    void end(std::uint32_t slot, bool runComplete);
    void jumpToEnd(std::uint32_t slot);
    void markDead(std::uint32_t slot);
    void retire(std::uint32_t slot);
    void clearContents(State& s);
    void releaseRetired();

    void link(std::uint32_t slot, GameObject* target);
    void unlink(std::uint32_t slot);
    /// Root tweens that a kill, pause or query of `target` reaches, as slot and generation pairs.
    void rootsOf(const GameObject* target, std::vector<std::uint64_t>& out) const;
    int killRoots(const std::vector<std::uint64_t>& roots, bool complete);

    // sequence.cpp
    bool playSteps(std::uint32_t slot, double activeTime, const tween_detail::LoopPosition& pos, const Pass& pass);
    bool sweepSteps(std::uint32_t slot, double cursor, const Pass& pass);
    bool rewindSteps(std::uint32_t slot, const Pass& pass);
    void releaseSteps(State& s);

    World& world_;
    std::vector<std::unique_ptr<State[]>> chunks_;
    std::uint32_t size_ = 0;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> retired_;  // ended, back in the pool after the next frame's pass
    std::vector<std::uint32_t> running_;  // root tweens in the order they were made
    std::unordered_map<const GameObject*, std::uint32_t> byTarget_;  // first tween of each bound object, or kNone
    bool runningStale_ = false;  // running_ holds ended tweens or steps of sequences
    int busy_ = 0;
};

}  // namespace eng
