/*
 * Plays clips on one object through a single player. Both forms of Play end in start(), which
 * replaces the current clip, and animate() moves the player on by the time it is given. Enabling
 * adds the component to the animation system and disabling removes it, without stopping the
 * player.
 */
#include "engine/anim/animation.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace eng {

void Animation::fields(Fields<Animation> f) {
    f.add("clip", &Animation::clip);
    f.add("clips", &Animation::clips);
    f.add("playAutomatically", &Animation::playAutomatically);
    f.method("Play", static_cast<void (Animation::*)()>(&Animation::Play));
    f.method("Stop", &Animation::Stop);
}

// Poses the object at once instead of at the next animate(). On a disabled component the clip is
// only handed to the player and the pose stays untouched.
void Animation::start(std::shared_ptr<AnimationClip> c) {
    player_.play(std::move(c));
    if (isActiveAndEnabled())
        if (AnimationSystem* anim = AnimationSystem::of(*gameObject())) player_.sample(*gameObject(), anim->context());
}

void Animation::Play() {
    if (!clip) {
        Log::warning("Animation on '" + gameObject()->path() + "' has no clip to play");
        return;
    }
    start(clip);
}

bool Animation::Play(const std::string& name) {
    if (clip && clip->name() == name) {
        start(clip);
        return true;
    }
    // Reached only if the default clip's name differs, so the default wins over a namesake in the
    // list. Empty entries are skipped.
    auto it = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c && c->name() == name; });
    if (it == clips.end()) {
        Log::warning("Animation on '" + gameObject()->path() + "' has no clip '" + name + "'");
        return false;
    }
    start(*it);
    return true;
}

void Animation::Stop() { player_.stop(); }

bool Animation::IsPlaying(const std::string& name) const {
    return player_.playing() && player_.clip() && player_.clip()->name() == name;
}

void Animation::OnEnable() {
    if (AnimationSystem* anim = AnimationSystem::of(*gameObject())) anim->add(this);
    if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
    if (AnimationSystem* anim = AnimationSystem::of(*gameObject())) anim->remove(this);
}

void Animation::animate(float dt, const AnimContext& ctx) { player_.advance(*gameObject(), dt, ctx); }

}  // namespace eng
