#pragma once
// The outcomes of one ad format's loads, answered in order; the last one repeats. Safe from any
// thread.
#include <mutex>
#include <vector>

#include "engine/data/json.h"
#include "services/ad_sim_config.h"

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
inline std::string errorOf(const AdLoadOutcome& o) { return o.kind == AdLoadOutcome::Kind::NoFill ? "No fill." : o.message; }
/// How a load's answer is recorded.
inline eng::OrderedJson outcomeJson(const AdLoadOutcome& o) {
    switch (o.kind) {
        case AdLoadOutcome::Kind::Fill: return "fill";
        case AdLoadOutcome::Kind::NoFill: return "noFill";
        case AdLoadOutcome::Kind::Error: return {{"error", o.message}};
    }
    return nullptr;
}

}  // namespace services
