/*
 * Steps the registered Animated entries once per frame with the clock's delta time, handing them
 * one context taken before the sweep. Removal during a sweep leaves a null slot, which is skipped
 * and then compacted away once the loop is done.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/core/world.h"

namespace eng {

AnimationSystem* AnimationSystem::of(const GameObject& object) {
    return object.world() ? object.world()->system<AnimationSystem>() : nullptr;
}

void AnimationSystem::remove(Animated* a) {
    auto it = std::find(list_.begin(), list_.end(), a);
    // Blanking the slot instead of erasing keeps the indices of a running sweep valid.
    if (it == list_.end()) return;
    *it = nullptr;
    holes_ = true;
}

void AnimationSystem::afterUpdate(World& world) {
    const float dt = world.clock().deltaTime;
    const AnimContext ctx = context();
    // Entries added during the sweep wait for the next frame.
    const std::size_t count = list_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Animated* a = list_[i]) a->animate(dt, ctx);
    if (holes_) {
        std::erase(list_, nullptr);
        holes_ = false;
    }
}

}  // namespace eng
