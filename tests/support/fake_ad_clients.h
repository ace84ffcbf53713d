#pragma once
// Ad-library stand-ins that keep the event handlers the SDK's units hand them, so a test can raise
// those events itself, from any thread. Everything else answers as an absent library does.
#include <memory>
#include <vector>

#include "monetization/ads/absent_ad_clients.h"

namespace testing_support {

class HandlerKeepingMax : public ov::AbsentMax {
public:
    std::vector<std::pair<ov::MaxAdFormat, ov::MaxAdEvents>> subscribed;

    std::uint32_t Subscribe(ov::MaxAdFormat format, ov::MaxAdEvents events) override {
        subscribed.emplace_back(format, std::move(events));
        return static_cast<std::uint32_t>(subscribed.size());
    }
};

class HandlerKeepingBannerView : public ov::AbsentBannerView {
public:
    ov::BannerViewEvents events;
    void SetEvents(ov::BannerViewEvents e) override { events = std::move(e); }
};

class HandlerKeepingAdmob : public ov::AbsentAdmob {
public:
    std::vector<std::shared_ptr<HandlerKeepingBannerView>> views;

    std::shared_ptr<ov::IAdmobBannerView> CreateBannerView(const std::string&, ov::AdSize,
                                                           ov::AdmobAdPosition) override {
        views.push_back(std::make_shared<HandlerKeepingBannerView>());
        return views.back();
    }
};

}  // namespace testing_support
