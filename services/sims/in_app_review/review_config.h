#pragma once
// How the simulated store review answers (the "inAppReview" part of the services file).
#include <optional>
#include <string>

namespace services {

struct InAppReviewConfig {
    double requestLatency = 0.3;              // seconds until the review flow request answers
    std::optional<std::string> requestError;  // set: the request fails with this text
    double sheetSeconds = 2.5;                // how long the review sheet stays up
    std::optional<std::string> launchError;   // set: the launched flow finishes with this error
};

}  // namespace services
