#pragma once
// Plays named states, one at a time, each a clip. The first time it is enabled it starts the
// default state; disabling it freezes the pose where it is and enabling it again continues from there.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/clip_player.h"
#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace eng {

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;

    static void fields(Fields<AnimatorState> f);
};

class Animator : public Component, public Animated {
public:
    std::vector<AnimatorState> states;
    std::string defaultState;  // empty: the first state
    float speed = 1;

    static void fields(Fields<Animator> f);

    /// Starts a state from its beginning (again, if it is the current one); logs an unknown name.
    void Play(const std::string& state);
    /// The current state's name; empty before any state played.
    const std::string& currentState() const;
    float stateTime() const { return player_.time(); }
    /// Time in the state over its clip's length (0 for an empty clip).
    float normalizedTime() const;
    /// Whether the current state still moves (a looping state always does; a once state until its end).
    bool isPlaying() const { return player_.playing(); }

    void OnEnable() override;
    void OnDisable() override;
    void animate(float dt, const AnimContext& ctx) override;

private:
    ClipPlayer player_;
    int current_ = -1;
};

}  // namespace eng
