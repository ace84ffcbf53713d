/*
 * Schedules delayed work for an ad unit and drops it if the unit is gone by then.
 */
#include "monetization/ads/ad_units.h"

#include "monetization/sdk/delayed_actions.h"

namespace ov {

void AdUnit::after(float seconds, std::function<void()> work) {
    DelayedActionManager::Add(
        [weak = weak_from_this(), work = std::move(work)] {
            // The locked pointer also keeps the unit alive while the work runs.
            if (auto alive = weak.lock()) work();
        },
        seconds, true);
}

}  // namespace ov
