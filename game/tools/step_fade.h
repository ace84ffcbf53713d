#pragma once
// The step fade of the tools: every 0.05 s the sprite's alpha drops by a fixed step until it is 0
// or less, then `whenGone` runs. A step of 0.05 from alpha 1 takes one second. Run it as a routine
// of the component that owns the fade, or await it inside one.
#include <functional>

#include "engine/core/routine.h"

namespace eng {
class SpriteRenderer;
}

namespace glowcare {

constexpr float kStepFadeInterval = 0.05f;

eng::Routine stepFadeOut(eng::SpriteRenderer* sprite, float step, std::function<void()> whenGone = {});

}  // namespace glowcare
