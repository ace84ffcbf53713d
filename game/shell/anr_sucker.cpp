#include "game/shell/anr_sucker.h"

#include <memory>

#include "engine/core/log.h"

namespace glowcare {
namespace {
std::unique_ptr<AnrWatchdog>& slot() {
    // Made on first use, after the log's own state, so it stops its thread before the log goes.
    static std::unique_ptr<AnrWatchdog> watchdog;
    return watchdog;
}
}  // namespace

void ANRSucker::create() {
    eng::Log::debug("ANR watchdog created");
    if (!slot()) slot() = std::make_unique<AnrWatchdog>();
}

void ANRSucker::start() {
    if (slot()) slot()->start();
}

void ANRSucker::stop() {
    if (slot()) slot()->stop();
}

void ANRSucker::beat() {
    if (slot()) slot()->beat();
}

void ANRSucker::setSuspended(bool suspended) {
    if (slot()) slot()->setSuspended(suspended);
}

AnrWatchdog* ANRSucker::watchdog() { return slot().get(); }

}  // namespace glowcare
