#pragma once
// A simulated full-screen ad on screen: a Petal Pop promotion over everything, blocking the game.
// An interstitial offers its close button after a countdown; a rewarded ad counts down to its
// reward and can be closed early (after a short while) without it; an app-open ad offers
// "Continue to app". Timing is in unscaled time, so ads run while play is paused.
//
// Object names (automation): InterstitialAd, RewardedAd, AppOpenAd; their buttons <Name>Close and
// <Name>Install.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace services {

enum class FullScreenKind { Interstitial, Rewarded, AppOpen };

struct FullScreenAdHooks {
    std::function<void()> clicked;
    /// A rewarded ad was watched to its end.
    std::function<void()> earned;
    /// The player closed the ad (the overlay is already gone).
    std::function<void()> closed;
};

class FullScreenAdView : public eng::Component {
public:
    static FullScreenAdView* open(eng::World& world, FullScreenKind kind, double closeAfter, double watchSeconds,
                                  FullScreenAdHooks hooks);
    /// The root's object name for a kind.
    static const char* nameOf(FullScreenKind kind);

    void Update() override;
    /// What the close button does: removes the overlay, then reports it closed.
    void close();

private:
    void build();
    FullScreenKind kind_ = FullScreenKind::Interstitial;
    double closeAfter_ = 0, watchSeconds_ = 0, elapsed_ = 0;
    bool earned_ = false, closing_ = false;
    FullScreenAdHooks hooks_;
    eng::ui::CanvasGroup* group_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::GameObject* countdown_ = nullptr;
    eng::ui::Text* countdownText_ = nullptr;
    eng::ui::Text* status_ = nullptr;
    eng::ui::UIImage* progress_ = nullptr;
};

}  // namespace services
