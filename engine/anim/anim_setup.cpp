/*
 * Makes the animation components known to the type registry by name and adds the system that runs
 * them, handing it the registry found in the world at that moment.
 */
#include "engine/anim/animation.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/engine_setup.h"

namespace eng {

void registerAnimTypes(TypeRegistry& r) {
    r.add<Animator>("Animator");
    r.add<Animation>("Animation");
    r.add<ParticleSystem>("ParticleSystem");
}

void installAnimSystems(World& world, const EngineOptions&) {
    world.addSystem<AnimationSystem>(world.system<TypeRegistry>());
}

}  // namespace eng
