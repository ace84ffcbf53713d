/*
 * Counts queued actions down by frame time and runs those that come due. DelayedActionManager
 * shares one process-wide list, which MonetizationRuntime ticks each frame. AddAction clears
 * eventsListEmpty, the flag that lets an idle Tick return at once.
 */
#include "monetization/sdk/delayed_actions.h"

#include "engine/core/time.h"
#include "monetization/sdk/guarded_call.h"

namespace ov {
namespace {
constexpr std::size_t kInitialCapacity = 8;
}

ConcurrentActions::ConcurrentActions() { _delayedActions.reserve(kInitialCapacity); }

void ConcurrentActions::AddAction(std::function<void()> action, float delay, bool ignoreTimeScale) {
    _delayedActions.push_back({std::move(action), delay, ignoreTimeScale});
    eventsListEmpty = false;
}

void ConcurrentActions::Tick() {
    if (eventsListEmpty) return;
    if (_delayedActions.empty()) {
        eventsListEmpty = true;
        return;
    }
    const float scaled = eng::Time::deltaTime();
    const float unscaled = eng::Time::unscaledDeltaTime();
    // By index: an action may add records, which are visited in this same walk.
    for (std::size_t i = 0; i < _delayedActions.size(); ++i) {
        Record& record = _delayedActions[i];
        record.delay -= record.ignoreTimeScale ? unscaled : scaled;
        if (record.delay > 0) continue;
        // Moved out before the erase, which destroys this record or shifts the next one into its
        // slot.
        std::function<void()> action = std::move(record.action);
        _delayedActions.erase(_delayedActions.begin() + static_cast<std::ptrdiff_t>(i));
        // The next record now sits at i, so step back; at i = 0 the unsigned index wraps and ++i
        // returns it to 0.
        --i;
        if (action) runLogged(Tag::SDK, action);
    }
}

void ConcurrentActions::clear() {
    _delayedActions.clear();
    eventsListEmpty = true;
}

ConcurrentActions& DelayedActionManager::actionService() {
    static ConcurrentActions instance;
    return instance;
}

}  // namespace ov
