#pragma once
// The ad requests of the level screens, in one place. Each goes to the SDK facade; a test puts a
// stand-in in its place to play an ad's outcome (earned, closed early, not ready) without a network.
#include <functional>
#include <memory>
#include <string>

namespace glowcare {

class AdRequests {
public:
    virtual ~AdRequests() = default;

    virtual void ShowBanner();
    virtual void HideBanner();
    virtual void DestroyBanner();
    virtual void ShowMRec();
    virtual void HideMRec();
    virtual bool HasInterstitial();
    virtual void ShowInterstitial(const std::string& placementName);
    /// `onRewarded` runs once, when the reward is earned; never otherwise.
    virtual void ShowRewarded(std::function<void()> onRewarded, const std::string& placementName);

    /// The requests in use: the facade's unless another was put in place.
    static AdRequests& Current();
    /// Puts `requests` in place; null goes back to the facade.
    static void Use(std::shared_ptr<AdRequests> requests);
};

}  // namespace glowcare
