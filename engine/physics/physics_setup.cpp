/*
 * Registers the physics components by name and adds the physics system to the world. Colliders
 * look that system up when enabled and stay out of the simulation without it.
 */
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/engine_setup.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape_colliders.h"

namespace eng {

void registerPhysicsTypes(TypeRegistry& r) {
    r.add<Rigidbody2D>("Rigidbody2D");
    r.add<BoxCollider2D>("BoxCollider2D");
    r.add<CircleCollider2D>("CircleCollider2D");
    r.add<PolygonCollider2D>("PolygonCollider2D");
    r.add<EdgeCollider2D>("EdgeCollider2D");
}

void installPhysicsSystems(World& world, const EngineOptions&) { world.addSystem<PhysicsSystem>(); }

}  // namespace eng
