#pragma once
// Handles to pooled tweens. A handle is three words, cheap to copy and keep in a member; once its
// tween has finished or been killed every call on it is ignored, so a stale handle is harmless.
// A handle must not outlive the world its tween was made in.
#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace eng {

class Component;
class GameObject;
class TweenSystem;

/// Restart begins every loop from the start value again; Yoyo runs every second loop backwards.
enum class LoopType : std::uint8_t { Restart, Yoyo };

class TweenRef {
public:
    TweenRef() = default;
    TweenRef(TweenSystem* system, std::uint32_t slot, std::uint32_t generation)
        : system_(system), slot_(slot), generation_(generation) {}

    /// Running or paused: not yet finished, not killed. False for an empty or stale handle.
    bool isActive() const;
    bool isPlaying() const;
    /// Seconds since it started playing, its delay included.
    float elapsed() const;
    /// Length of one loop (of a sequence: its whole timeline), without the delay.
    float duration() const;

    void pause();
    void resume();
    /// Back to the start values and plays again from its delay; the next frame is its first.
    void restart();
    /// Ends it now; with `complete` it first jumps to its end and runs its completion callback. A
    /// tween that loops forever has no end to jump to: it stops where it is, and unlike complete()
    /// still runs its completion callback.
    void kill(bool complete = false);
    /// Jumps to its end, runs its completion callback and ends. No effect on a tween that loops forever.
    void complete();

protected:
    void setEase(Ease ease);
    void setDelay(float seconds);
    void setLoops(int count, LoopType type);
    void setUnscaled(bool unscaled);
    void setTarget(GameObject* object, Component* component);
    void setOnStart(std::function<void()> fn);
    void setOnUpdate(std::function<void()> fn);
    void setOnComplete(std::function<void()> fn);

    TweenSystem* system_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;

    friend class Sequence;
};

/// The chainable settings shared by single tweens and sequences. Settings that shape timing
/// (delay, loops) are made before the tween starts and before it joins a sequence.
template <class Self>
class TweenSettings : public TweenRef {
public:
    using TweenRef::TweenRef;

    Self& ease(Ease e) {
        setEase(e);
        return self();
    }
    Self& delay(float seconds) {
        setDelay(seconds);
        return self();
    }
    /// `count` < 0 loops forever.
    Self& loops(int count, LoopType type = LoopType::Restart) {
        setLoops(count, type);
        return self();
    }
    /// Runs on unscaled time: it keeps moving at time scale 0.
    Self& unscaled(bool on = true) {
        setUnscaled(on);
        return self();
    }
    /// Binds a tween that drives no component of its own (a getter and setter, a sequence, a delayed
    /// call) to an object: destroying or killing that object ends the tween without its callbacks.
    Self& target(GameObject* object) {
        setTarget(object, nullptr);
        return self();
    }
    Self& target(Component* component) {
        setTarget(nullptr, component);
        return self();
    }
    /// Once, when it first starts playing after its delay.
    Self& onStart(std::function<void()> fn) {
        setOnStart(std::move(fn));
        return self();
    }
    /// After every change of its value.
    Self& onUpdate(std::function<void()> fn) {
        setOnUpdate(std::move(fn));
        return self();
    }
    /// When it reaches its end, always in a later frame than the one it was made in.
    Self& onComplete(std::function<void()> fn) {
        setOnComplete(std::move(fn));
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenSettings<Tween> {
public:
    using TweenSettings::TweenSettings;
};

/// Steps on one timeline. append places a step at the current end, join at the start of the last
/// step placed, insert at a time; a frame's time that finishes one step flows on into the next.
/// Callbacks fire in timeline order. Steps are added before the sequence starts playing; a tween
/// that joins a sequence is played by it and controlled through it.
class Sequence : public TweenSettings<Sequence> {
public:
    using TweenSettings::TweenSettings;

    Sequence& append(const TweenRef& step);
    Sequence& join(const TweenRef& step);
    Sequence& insert(float atTime, const TweenRef& step);
    /// Empty time at the end.
    Sequence& interval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float atTime, std::function<void()> fn);

    operator Tween() const { return Tween(system_, slot_, generation_); }
};

}  // namespace eng
