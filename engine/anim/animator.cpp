/*
 * Maps named states onto a single ClipPlayer: Play picks the index and hands over the clip, and
 * animate feeds the player scaled time while the component is registered with the AnimationSystem.
 * Enabling and disabling add and remove that registration, while the player and the index stay
 * untouched, which is why a pose resumes.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace eng {

void Animator::fields(Fields<Animator> f) {
    f.add("states", &Animator::states);
    f.add("defaultState", &Animator::defaultState);
    f.add("speed", &Animator::speed);
    f.method("Play", &Animator::Play);
}

void Animator::Play(const std::string& state) {
    auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == state; });
    if (it == states.end()) {
        Log::warning("Animator on '" + gameObject()->path() + "' has no state '" + state + "'");
        return;
    }
    current_ = static_cast<int>(it - states.begin());
    player_.play(it->clip);
    // While inactive the state is merely recorded; when active the first pose is applied now
    // rather than at the next sweep.
    if (isActiveAndEnabled())
        if (AnimationSystem* anim = AnimationSystem::of(*gameObject())) player_.sample(*gameObject(), anim->context());
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ >= 0 ? states[static_cast<std::size_t>(current_)].name : none;
}

float Animator::normalizedTime() const {
    const auto& clip = player_.clip();
    // A time of 0.5 in a clip of length 2 gives 0.25.
    return clip && clip->length > 0 ? player_.time() / clip->length : 0.0f;
}

void Animator::OnEnable() {
    if (AnimationSystem* anim = AnimationSystem::of(*gameObject())) anim->add(this);
    // current_ stays set after the first Play, so enabling again does not restart the state.
    if (current_ < 0 && !states.empty()) Play(defaultState.empty() ? states.front().name : defaultState);
}

void Animator::OnDisable() {
    if (AnimationSystem* anim = AnimationSystem::of(*gameObject())) anim->remove(this);
}

void Animator::animate(float dt, const AnimContext& ctx) {
    if (current_ < 0) return;
    // Both speeds multiply: 2 here and 0.5 on the state play at normal rate.
    player_.advance(*gameObject(), dt * speed * states[static_cast<std::size_t>(current_)].speed, ctx);
}

void AnimatorState::fields(Fields<AnimatorState> f) {
    f.add("name", &AnimatorState::name);
    f.add("clip", &AnimatorState::clip);
    f.add("speed", &AnimatorState::speed);
}

}  // namespace eng
