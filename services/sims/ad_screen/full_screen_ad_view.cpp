/*
 * Runs a full-screen ad from fade-in to close on one elapsed-time clock. open stores the kind and
 * timings, build creates the objects that kind needs, and only then is the root activated, because
 * Update uses the pointers build fills in. Each Update moves the fade, the close control and, for
 * a rewarded ad, the progress towards the reward. close ends the ad, and closing_ keeps later
 * frames and repeated calls from doing anything.
 */
#include "services/sims/ad_screen/full_screen_ad_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "services/sims/ad_screen/ad_art.h"
#include "services/sims/ad_screen/ad_ui.h"

namespace services {
namespace {
using adui::Place;
namespace colors = adart::colors;
// Between banners at 1000 and the consent form at 3000.
constexpr int kSortingOrder = 2000;
constexpr double kFadeIn = 0.2;

// Rounds up, so 2.1 seconds left reads "3" and "0" appears only once the time is over. Negative
// values count as 0.
std::string secondsText(double seconds) { return std::to_string(static_cast<int>(std::ceil(std::max(0.0, seconds)))); }
}  // namespace

// The name is also the prefix of the buttons' names, as in RewardedAdClose, so changing it renames
// those too.
const char* FullScreenAdView::nameOf(FullScreenKind kind) {
    switch (kind) {
        case FullScreenKind::Interstitial:
            return "InterstitialAd";
        case FullScreenKind::Rewarded:
            return "RewardedAd";
        case FullScreenKind::AppOpen:
            return "AppOpenAd";
    }
    return "Ad";
}

FullScreenAdView* FullScreenAdView::open(eng::World& world, FullScreenKind kind, double closeAfter, double watchSeconds,
                                         FullScreenAdHooks hooks) {
    eng::GameObject* root = adui::overlayRoot(world, nameOf(kind), kSortingOrder);
    auto* view = root->AddComponent<FullScreenAdView>();
    // The kind and both times have to be in place before build, which reads them for the layout
    // and the first texts.
    view->kind_ = kind;
    view->closeAfter_ = closeAfter;
    view->watchSeconds_ = watchSeconds;
    view->hooks_ = std::move(hooks);
    view->build();
    root->SetActive(true);
    return view;
}

void FullScreenAdView::build() {
    eng::World& world = *gameObject()->world();
    eng::GameObject* root = gameObject();
    const std::string name = nameOf(kind_);
    group_ = root->AddComponent<eng::ui::CanvasGroup>();
    // Starts invisible; Update raises it.
    group_->alpha = 0;

    // The scene: sky, two hills with flowers, and the game's mark.
    adui::image(world, "Sky", root, Place::fill(), adart::gradient(colors::skyTop, colors::skyBottom),
                eng::Color::white(), true);
    adui::image(world, "FarHill", root, Place::at({0.15f, 1.0f}, {1900, 1900}, {0, 650}), adart::disc(512),
                colors::hillFar);
    adui::image(world, "NearHill", root, Place::at({0.9f, 1.0f}, {2100, 2100}, {0, 780}), adart::disc(512),
                colors::hill);
    adui::flowerMark(world, "Bloom", root, Place::at({0.16f, 0.885f}, {170, 170}));
    adui::flowerMark(world, "Bloom", root, Place::at({0.78f, 0.91f}, {210, 210}));
    adui::flowerMark(world, "Bloom", root, Place::at({0.47f, 0.955f}, {130, 130}));
    adui::flowerMark(world, "Logo", root, Place::at({0.5f, 0.0f}, {400, 400}, {0, 560}));
    adui::text(world, "Title", root, Place::at({0.5f, 0.0f}, {980, 150}, {0, 860}), "Petal Pop", 124, colors::ink);
    adui::text(world, "Tagline", root, Place::at({0.5f, 0.0f}, {940, 90}, {0, 985}),
               "Match blooms. Grow your dream garden.", 52, colors::ink, eng::ui::TextAnchor::MiddleCenter, "body");

    auto* cta = adui::panel(world, name + "Install", root, Place::at({0.5f, 0.0f}, {640, 156}, {0, 1190}), 78,
                            colors::cta, true);
    adui::text(world, "Label", cta->gameObject(), Place::fill(),
               kind_ == FullScreenKind::AppOpen ? "Get it free" : "Play free", 66, eng::Color::white());
    // A click is only reported; the ad stays open until close.
    adui::button(cta->gameObject(), [this] {
        if (hooks_.clicked) hooks_.clicked();
    });
    adui::text(world, "SmallPrint", root, Place::at({0.5f, 0.0f}, {900, 60}, {0, 1310}),
               "Free  -  Offers in-app purchases", 36, colors::ink.withAlpha(0.7f), eng::ui::TextAnchor::MiddleCenter,
               "body");

    adui::adBadge(world, root, Place::at({0, 0}, {104, 60}, {40, 48}, {0, 0}), 60);

    if (kind_ == FullScreenKind::AppOpen) {
        auto* bar = adui::panel(world, name + "Close", root,
                                Place::at({0.5f, 1.0f}, {1000, 170}, {0, -40}, {0.5f, 1.0f}), 40, colors::card, true);
        status_ = adui::text(world, "Label", bar->gameObject(), Place::fill(24), "Continue to app  >", 56, colors::ink);
        close_ = adui::button(bar->gameObject(), [this] { close(); });
        // The bar is visible from the start but cannot be pressed until closeAfter_ has passed.
        close_->interactable = closeAfter_ <= 0;
        // An app-open ad leaves countdown_, countdownText_ and progress_ null, so Update has to
        // branch on the kind before using them.
        return;
    }
    close_ = adui::closeButton(world, name + "Close", root, Place::at({1, 0}, {104, 104}, {-40, 40}, {1, 0}),
                               [this] { close(); });
    // The close button and the countdown disc share one place, so exactly one of them is active.
    // With closeAfter_ at 5 the disc comes first; with 0 the button is there at once.
    close_->gameObject()->SetActive(closeAfter_ <= 0);
    auto* counter = adui::image(world, name + "Countdown", root, Place::at({1, 0}, {104, 104}, {-40, 40}, {1, 0}),
                                adart::disc(), colors::closeDisc);
    countdown_ = counter->gameObject();
    countdownText_ =
        adui::text(world, "Seconds", countdown_, Place::fill(), secondsText(closeAfter_), 50, eng::Color::white());
    countdown_->SetActive(closeAfter_ > 0);
    if (kind_ == FullScreenKind::Rewarded) {
        auto* pill = adui::panel(world, "RewardStatus", root, Place::at({0.5f, 0.0f}, {560, 84}, {0, 90}), 42,
                                 colors::closeDisc);
        status_ = adui::text(world, "Label", pill->gameObject(), Place::fill(8),
                             "Reward in " + secondsText(watchSeconds_) + " s", 44, eng::Color::white());
        adui::image(world, "Track", root, Place{{0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 12}}, nullptr,
                    eng::Color::white().withAlpha(0.45f));
        // Lies exactly over the track, 12 high along the top edge, and is revealed from the left
        // as fillAmount grows.
        progress_ =
            adui::image(world, "Progress", root, Place{{0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 12}}, nullptr, colors::pink);
        progress_->imageType = eng::ui::ImageType::Filled;
        progress_->fillMethod = eng::ui::FillMethod::Horizontal;
        progress_->fillOrigin = eng::ui::FillOrigin::Left;
        progress_->fillAmount = 0;
    }
}

void FullScreenAdView::Update() {
    // After close the hooks are empty and the object is only waiting to be destroyed.
    if (closing_) return;
    elapsed_ += eng::Time::unscaledDeltaTime();
    // Half visible after 0.1 seconds, fully from 0.2 on.
    group_->alpha = static_cast<float>(std::min(1.0, elapsed_ / kFadeIn));
    const bool closable = elapsed_ >= closeAfter_;
    if (kind_ == FullScreenKind::AppOpen)
        close_->interactable = closable;
    else {
        close_->gameObject()->SetActive(closable);
        countdown_->SetActive(!closable);
        countdownText_->text = secondsText(closeAfter_ - elapsed_);
    }
    // The close control above keeps its own time: with closeAfter_ 5 and watchSeconds_ 30, the
    // player can leave from second 5 on, without the reward.
    if (kind_ != FullScreenKind::Rewarded || earned_) return;
    // The lower bound avoids dividing by zero when watchSeconds_ is 0. Ten seconds of thirty fill
    // a third.
    progress_->fillAmount = static_cast<float>(std::min(1.0, elapsed_ / std::max(watchSeconds_, 1e-3)));
    if (elapsed_ < watchSeconds_) {
        status_->text = "Reward in " + secondsText(watchSeconds_ - elapsed_) + " s";
        return;
    }
    // Set before the hook so the reward is reported once, even if the hook closes the ad.
    earned_ = true;
    status_->text = "Reward earned!";
    if (hooks_.earned) hooks_.earned();
}

// Does not check closeAfter_; the wait is enforced only through the button's state.
void FullScreenAdView::close() {
    if (closing_) return;
    closing_ = true;
    // Taken out before the hooks are cleared. Clearing drops clicked and earned, so neither can be
    // reported after closed, which itself runs last.
    auto closed = std::move(hooks_.closed);
    hooks_ = {};
    eng::Destroy(gameObject());
    if (closed) closed();
}

}  // namespace services
