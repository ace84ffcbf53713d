#pragma once
// The process's application-not-responding watchdog behind the two calls the game makes at boot,
// "create" and then "start"; both return at once. The heartbeat comes from the main loop.
#include "game/shell/anr_watchdog.h"

namespace glowcare {

class ANRSucker {
public:
    /// Makes the process watchdog (once; later calls keep the first).
    static void create();
    /// Starts its thread; nothing happens before create.
    static void start();
    /// Ends its thread (the application is closing).
    static void stop();
    static void beat();
    static void setSuspended(bool suspended);
    /// The process watchdog, or nullptr before create.
    static AnrWatchdog* watchdog();
};

}  // namespace glowcare
