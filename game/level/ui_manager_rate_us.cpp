// The rate-us panel and the store's in-app review.
#include <memory>
#include <optional>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/in_app_review.h"
#include "game/level/level_analytics.h"
#include "game/level/ui_manager.h"
#include "game/level/wait_and_action.h"
#include "game/shell/ad_constants.h"

namespace glowcare {
namespace {
constexpr int kStarsForReview = 4;
constexpr float kHideAfterRating = 1;
}  // namespace

void UIManager::openRateUs() {
    for (eng::GameObject* star : stars) eng::SetActive(star, false);
    eng::SetActive(feedbackPanel, true);
    // Stops game time while the panel is up. RateGameNow and HideRateUspanel both set it running
    // again.
    eng::Time::setTimeScale(0);
}

void UIManager::RateNow(int rateVal) {
    rateStar = rateVal;
    // A rating of 3 lights indexes 0 to 2 and turns the rest off; a rating of 0 lights none.
    // Choosing again therefore corrects an earlier choice.
    for (std::size_t i = 0; i < stars.size(); ++i) eng::SetActive(stars[i], static_cast<int>(i) <= rateVal - 1);
}

void UIManager::RateGameNow() {
    // Has to come before waitAndAct below, which waits in game time and would not finish while the
    // scale is 0.
    eng::Time::setTimeScale(1);
    // Ratings of 4 and up also go to the store's review; lower ones are just logged.
    if (rateStar >= kStarsForReview) StartRoutine(inAppReview());
    LevelAnalytics::RatingSent(rateStar);
    AdConstants::showRateUs = false;
    StartRoutine(waitAndAct(kHideAfterRating, [this] { HideRateUspanel(); }));
}

void UIManager::HideRateUspanel() {
    eng::SetActive(feedbackPanel, false);
    // Repeated here so that closing the panel without sending a rating also ends the pause.
    eng::Time::setTimeScale(1);
}

// Works in two steps, because the launch needs the info that the request delivers. A missing
// store, an error or an empty info ends the routine quietly.
eng::Routine UIManager::inAppReview() {
    eng::InAppReview* store = eng::InAppReview::of(eng::world());
    if (!store) co_return;
    struct Answer {
        bool done = false;
        std::string error;
        std::optional<eng::ReviewInfo> info;
    };
    // The answers land in shared state, so a store answering after this scene ended writes nowhere
    // harmful; the waits look at it through plain pointers held by this routine.
    auto request = std::make_shared<Answer>();
    store->requestReviewFlow([request](const std::string& error, std::optional<eng::ReviewInfo> info) {
        *request = {true, error, std::move(info)};
    });
    const Answer* answer = request.get();
    co_await eng::until([answer] { return answer->done; });
    if (!answer->error.empty() || !answer->info) co_return;
    auto launched = std::make_shared<bool>(false);
    // The error text of the launch is ignored; the routine just waits for the answer.
    store->launchReviewFlow(*answer->info, [launched](const std::string&) { *launched = true; });
    const bool* finished = launched.get();
    co_await eng::until([finished] { return *finished; });
}

}  // namespace glowcare
