#pragma once
// The legacy form: a component that plays its clips directly, by name. With playAutomatically it
// plays the default clip each time it is enabled; disabled, it holds its pose.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/clip_player.h"
#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace eng {

class Animation : public Component, public Animated {
public:
    std::shared_ptr<AnimationClip> clip;                // the default clip
    std::vector<std::shared_ptr<AnimationClip>> clips;  // more clips Play(name) can pick
    bool playAutomatically = true;

    static void fields(Fields<Animation> f);

    /// Plays the default clip from its beginning.
    void Play();
    /// Plays the clip of that file name ("tweezer" for "anim/tools/tweezer"); false, logged, when
    /// neither the default clip nor `clips` has it.
    bool Play(const std::string& name);
    /// Stops and rewinds; the pose stays where it is.
    void Stop();
    bool isPlaying() const { return player_.playing(); }
    bool IsPlaying(const std::string& name) const;

    void OnEnable() override;
    void OnDisable() override;
    void animate(float dt, const AnimContext& ctx) override;

private:
    void start(std::shared_ptr<AnimationClip> c);
    ClipPlayer player_;
};

}  // namespace eng
