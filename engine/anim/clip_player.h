#pragma once
// Plays one clip on an object: keeps its time, fires the events it passes and applies its curves.
// Shared by Animator and Animation.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_system.h"

namespace eng {

class GameObject;
class SpriteRenderer;
namespace ui {
class RectTransform;
}

class ClipPlayer {
public:
    /// Starts `clip` from `startTime`; the pose follows on the next advance or sample.
    void play(std::shared_ptr<AnimationClip> clip, float startTime = 0);
    /// Applies the pose at the current time.
    void sample(GameObject& owner, const AnimContext& ctx) {
        if (clip_) apply(owner, ctx);
    }
    /// Stops where it is (the pose stays) and rewinds.
    void stop();
    /// Moves time on by `dt`, calls the events passed on the way (including those at the start time
    /// on the first advance), then applies the pose. A clip that does not loop stops on its end.
    void advance(GameObject& owner, float dt, const AnimContext& ctx);

    bool playing() const { return playing_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    float time() const { return time_; }

private:
    struct Binding {
        GameObject* object = nullptr;
        SpriteRenderer* sprite = nullptr;
        ui::RectTransform* rect = nullptr;  // a UI element's position is its anchored position
    };
    void bind(GameObject& owner, const AnimContext& ctx);
    void apply(GameObject& owner, const AnimContext& ctx);
    /// Calls the events in (from, to] (or [from, to] with includeFrom); false when a handler restarted
    /// or stopped this player, which ends the sweep.
    bool fire(GameObject& owner, float from, float to, bool includeFrom, const AnimContext& ctx);

    std::shared_ptr<AnimationClip> clip_;
    float time_ = 0;
    bool playing_ = false;
    bool fireStart_ = false;
    std::uint32_t serial_ = 0;  // changes on every play and stop
    std::vector<Binding> bindings_;
    const AnimationClip* boundClip_ = nullptr;
    std::uint64_t boundEpoch_ = 0;
    bool warned_ = false;
};

}  // namespace eng
