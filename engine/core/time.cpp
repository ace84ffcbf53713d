/*
 * Keeps the bound clock pointer non-null: binding null selects the static fallback clock.
 */
#include "engine/core/time.h"

namespace eng {
namespace {
Clock fallbackClock;
Clock* boundClock = &fallbackClock;
}  // namespace

Clock& Time::clock() { return *boundClock; }
void Time::bind(Clock* clock) { boundClock = clock ? clock : &fallbackClock; }

}  // namespace eng
