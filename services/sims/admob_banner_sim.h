#pragma once
// AdMob's banner views and immersive display ads as the simulator draws them. A banner view is
// displayed as soon as it loads (unless hidden); a collapsible request loads the collapsible kind,
// which starts expanded. Each newly displayed creative is paid once. Events are raised on the
// library thread.
#include <memory>
#include <mutex>

#include "monetization/ads/admob/admob_client.h"
#include "services/host/ad_sim_config.h"
#include "services/sims/ad_outcomes.h"
#include "services/sims/ad_screen/banner_ad_view.h"
#include "services/sims/ad_sim_deps.h"

namespace services {

class AdmobBannerSim : public ov::IAdmobBannerView, public std::enable_shared_from_this<AdmobBannerSim> {
public:
    AdmobBannerSim(std::string adUnitId, ov::AdSize size, ov::AdmobAdPosition position, const AdFormatSim& banner,
                   const AdFormatSim& collapsible, std::shared_ptr<OutcomeSequence> bannerOutcomes,
                   std::shared_ptr<OutcomeSequence> collapsibleOutcomes, AdSimDeps deps);

    void SetEvents(ov::BannerViewEvents events) override;
    void LoadAd(const ov::AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    bool IsCollapsible() override;

private:
    void onLoadAnswered(int generation, bool collapsible, const AdLoadOutcome& outcome);
    void display();
    /// The view on screen, null before the first display and once it is gone.
    BannerAdView* view() const { return viewAlive_ && *viewAlive_ ? view_ : nullptr; }
    void record(const std::string& call, eng::OrderedJson extra = eng::OrderedJson::object()) const;
    template <class Member, class... A>
    void raise(Member member, A... args) {
        deps_.raise(mutex_, events_, member, args...);
    }

    std::string adUnitId_;
    ov::AdSize size_;
    ov::AdmobAdPosition position_;
    AdFormatSim banner_, collapsible_;
    std::shared_ptr<OutcomeSequence> bannerOutcomes_, collapsibleOutcomes_;
    AdSimDeps deps_;
    std::mutex mutex_;
    ov::BannerViewEvents events_;
    int generation_ = 0;
    bool loaded_ = false, collapsibleLoaded_ = false, hidden_ = false, destroyed_ = false, paid_ = false;
    // Main thread only.
    BannerAdView* view_ = nullptr;
    std::shared_ptr<const bool> viewAlive_;
};

class AdmobImmersiveSim : public ov::IImmersiveAd, public std::enable_shared_from_this<AdmobImmersiveSim> {
public:
    AdmobImmersiveSim(std::string adUnitId, const AdFormatSim& format, AdSimDeps deps)
        : adUnitId_(std::move(adUnitId)), format_(format), deps_(std::move(deps)) {}

    void SetEvents(ov::ImmersiveAdEvents events) override;
    void Place(eng::GameObject* parent, const ov::ImmersivePlacement& placement) override;
    void Show() override;
    void Destroy() override;

private:
    BannerAdView* view() const { return viewAlive_ && *viewAlive_ ? view_ : nullptr; }
    std::string adUnitId_;
    AdFormatSim format_;
    AdSimDeps deps_;
    std::mutex mutex_;
    ov::ImmersiveAdEvents events_;
    // Main thread only.
    BannerAdView* view_ = nullptr;
    std::shared_ptr<const bool> viewAlive_;
    bool paid_ = false;
};

}  // namespace services
