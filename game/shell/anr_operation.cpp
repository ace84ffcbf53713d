/*
 * Ties the process watchdog to the application's life: create before start, since start does
 * nothing without a watchdog, then a beat each frame and a stop on destruction.
 */
#include "game/shell/anr_operation.h"

#include "engine/core/world.h"
#include "game/shell/anr_sucker.h"

namespace glowcare {

void ANROperation::fields(eng::Fields<ANROperation>) {}

void ANROperation::Awake() { eng::world().DontDestroyOnLoad(gameObject()); }

void ANROperation::Start() {
    ANRSucker::create();
    ANRSucker::start();
}

void ANROperation::Update() { ANRSucker::beat(); }

void ANROperation::OnApplicationPause(bool paused) { ANRSucker::setSuspended(paused); }

void ANROperation::OnDestroy() { ANRSucker::stop(); }

}  // namespace glowcare
