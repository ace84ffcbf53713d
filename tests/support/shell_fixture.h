#pragma once
// For tests of the game shell: the process-wide game state (progress record, ad constants, the
// SDK's state, the ad requests in use) reset around each test, and a stand-in for the ad requests
// that records them and pays a rewarded ad when the test says it was watched.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/ad_requests.h"

namespace testing_support {

class RecordingAds : public glowcare::AdRequests {
public:
    std::vector<std::string> calls;  // "ShowMRec", "ShowInterstitial:Shop", "ShowRewarded:Coins", ...

    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void DestroyBanner() override { calls.push_back("DestroyBanner"); }
    void ShowMRec() override { calls.push_back("ShowMRec"); }
    void HideMRec() override { calls.push_back("HideMRec"); }
    bool HasInterstitial() override { return true; }
    void ShowInterstitial(const std::string& placement) override { calls.push_back("ShowInterstitial:" + placement); }
    void ShowRewarded(std::function<void()> onRewarded, const std::string& placement) override {
        calls.push_back("ShowRewarded:" + placement);
        pending = std::move(onRewarded);
    }

    /// The player watched the last rewarded ad to the end.
    void earn() {
        auto reward = std::move(pending);
        pending = nullptr;
        if (reward) reward();
    }
    int count(const std::string& call) const;

    std::function<void()> pending;
};

/// Resets the game's process-wide state now and again when it goes; puts `ads` in place.
class ShellState {
public:
    ShellState();
    ~ShellState();
    ShellState(const ShellState&) = delete;
    ShellState& operator=(const ShellState&) = delete;

    std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
};

}  // namespace testing_support
