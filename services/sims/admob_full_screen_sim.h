#pragma once
// A loaded AdMob interstitial, rewarded or app-open ad: shown once, on screen, with its events
// raised on the library thread (opened, clicked, reward earned, paid and closed when the player
// closes it; failed when a show is refused).
#include <memory>
#include <mutex>

#include "monetization/ads/admob/admob_client.h"
#include "services/host/ad_sim_config.h"
#include "services/sims/ad_screen/full_screen_ad_view.h"
#include "services/sims/ad_sim_deps.h"

namespace services {

class AdmobFullScreenSim : public ov::IAdmobFullScreenAd, public std::enable_shared_from_this<AdmobFullScreenSim> {
public:
    AdmobFullScreenSim(FullScreenKind kind, std::string adUnitId, const AdFormatSim& format, AdSimDeps deps)
        : kind_(kind), adUnitId_(std::move(adUnitId)), format_(format), deps_(std::move(deps)) {}

    void SetEvents(ov::FullScreenAdEvents events) override;
    bool CanShowAd() override;
    void Show(std::function<void(const ov::Reward&)> onUserEarnedReward) override;
    void Destroy() override;

private:
    void record(const std::string& call, eng::OrderedJson extra = eng::OrderedJson::object()) const;
    template <class Member, class... A>
    void raise(Member member, A... args) {
        deps_.raise(mutex_, events_, member, args...);
    }

    FullScreenKind kind_;
    std::string adUnitId_;
    AdFormatSim format_;
    AdSimDeps deps_;
    std::mutex mutex_;
    ov::FullScreenAdEvents events_;
    bool shown_ = false, destroyed_ = false;
};

/// The format's name as recorded ("Interstitial", "Rewarded", "AppOpen").
const char* fullScreenFormatName(FullScreenKind kind);

}  // namespace services
