#pragma once
// The store's in-app review as the platform offers it: ask for a review flow, then launch it with
// the info that came back. Each step answers later, on the main thread, with an empty error on
// success or the platform's error text. A world without one has no store to ask.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/system.h"

namespace eng {

struct ReviewInfo {
    std::string id;
};

class InAppReview : public System {
public:
    using RequestDone = std::function<void(const std::string& error, std::optional<ReviewInfo> info)>;
    using LaunchDone = std::function<void(const std::string& error)>;

    virtual void requestReviewFlow(RequestDone done) = 0;
    virtual void launchReviewFlow(const ReviewInfo& info, LaunchDone done) = 0;

    /// The world's store review, or nullptr.
    static InAppReview* of(const World& world);
};

}  // namespace eng
