/*
 * Switches the enabled state of the 2D colliders found in the world, reached through a static
 * instance pointer.
 */
#include "game/shell/disable_game.h"

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"

namespace glowcare {

void DisableGame::fields(eng::Fields<DisableGame> f) {
    f.method("ManipulateColliders", &DisableGame::ManipulateColliders);
}

void DisableGame::Awake() { instance_ = this; }

void DisableGame::OnDestroy() {
    // A newer instance may already have claimed the pointer, and it must keep it.
    if (instance_ == this) instance_ = nullptr;
}

void DisableGame::ManipulateColliders(bool val) {
    for (eng::Collider2D* collider : eng::world().FindObjectsOfType<eng::Collider2D>()) collider->setEnabled(val);
}

}  // namespace glowcare
