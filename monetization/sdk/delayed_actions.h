#pragma once
// Actions run after a number of seconds of game time or of unscaled time (which runs on at time
// scale 0). Main thread only.
#include <functional>
#include <vector>

#include "monetization/sdk/tickable.h"

namespace ov {

class IDelayedActionService {
public:
    virtual ~IDelayedActionService() = default;
    virtual void AddAction(std::function<void()> action, float delay, bool ignoreTimeScale) = 0;
};

class ConcurrentActions : public IDelayedActionService, public ITickable {
public:
    ConcurrentActions();
    void AddAction(std::function<void()> action, float delay, bool ignoreTimeScale) override;
    /// Counts every record down by this frame's delta and runs the due ones in list order. A due
    /// record leaves the list before its action runs, so an action that throws runs once (the
    /// failure is logged) and the records after it still run.
    void Tick() override;
    void clear();
    std::size_t pendingCount() const { return _delayedActions.size(); }

private:
    struct Record {
        std::function<void()> action;
        float delay = 0;
        bool ignoreTimeScale = false;
    };
    std::vector<Record> _delayedActions;
    bool eventsListEmpty = true;
};

class DelayedActionManager {
public:
    static void Add(std::function<void()> action, float delay, bool ignoreTimeScale) {
        actionService().AddAction(std::move(action), delay, ignoreTimeScale);
    }
    static ITickable& GetTickable() { return actionService(); }
    static ConcurrentActions& actionService();
};

}  // namespace ov
