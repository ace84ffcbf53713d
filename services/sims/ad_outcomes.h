#pragma once
// The outcomes of one ad format's loads, answered in order; the last one repeats. Safe from any
// thread.
#include <cmath>
#include <mutex>
#include <vector>

#include "monetization/ads/admob/admob_client.h"
#include "services/host/ad_sim_config.h"
#include "services/sims/sim_deps.h"

namespace services {

class OutcomeSequence {
public:
    explicit OutcomeSequence(std::vector<AdLoadOutcome> outcomes) : outcomes_(std::move(outcomes)) {
        if (outcomes_.empty()) outcomes_.push_back({});
    }
    AdLoadOutcome next() {
        std::lock_guard lock(mutex_);
        const AdLoadOutcome& o = outcomes_[std::min(index_, outcomes_.size() - 1)];
        ++index_;
        return o;
    }

private:
    std::mutex mutex_;
    std::vector<AdLoadOutcome> outcomes_;
    std::size_t index_ = 0;
};

/// The error text of a failed outcome ("No fill." for no fill).
inline std::string errorOf(const AdLoadOutcome& o) {
    return o.kind == AdLoadOutcome::Kind::NoFill ? "No fill." : o.message;
}
/// A load's answer as the network gives it now: the next outcome, or a network error with the
/// network's own `offlineMessage` while the device is offline.
inline AdLoadOutcome answerNow(const SimDeps& deps, OutcomeSequence& outcomes, const char* offlineMessage) {
    if (!deps.online()) return {AdLoadOutcome::Kind::Error, offlineMessage};
    return outcomes.next();
}
/// An impression's revenue in US dollars as AdMob pays it: whole micros.
inline ov::AdValue microsOf(double dollars) {
    return {static_cast<std::int64_t>(std::llround(dollars * 1000000.0)), "USD"};
}

}  // namespace services
