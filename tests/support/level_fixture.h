#pragma once
// The "Game" scene in a headless world for the level runtime's tests: the simulated outside
// services (so analytics land in their records), the SDK's remote defaults, a fresh progress
// record, and an ad stand-in that records every request and pays a rewarded ad only when the test
// says the player watched it to the end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/in_app_review.h"
#include "game/data/game_data.h"
#include "game/shell/ad_requests.h"
#include "support/sdk_fixture.h"

namespace glowcare {
class LevelTasksManager;
class UIManager;
class GameplayManager;
}  // namespace glowcare

namespace testing_support {

class FakeAds : public glowcare::AdRequests {
public:
    /// Every request in order: "ShowBanner", "ShowInterstitial:InLevelAd", "ShowRewarded:Hint", ...
    std::vector<std::string> calls;
    bool interstitialReady = true;

    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void DestroyBanner() override { calls.push_back("DestroyBanner"); }
    void ShowMRec() override { calls.push_back("ShowMRec"); }
    void HideMRec() override { calls.push_back("HideMRec"); }
    bool HasInterstitial() override {
        calls.push_back("HasInterstitial");
        return interstitialReady;
    }
    void ShowInterstitial(const std::string& placement) override { calls.push_back("ShowInterstitial:" + placement); }
    void ShowRewarded(std::function<void()> onRewarded, const std::string& placement) override {
        calls.push_back("ShowRewarded:" + placement);
        pending_.push_back(std::move(onRewarded));
    }

    /// The oldest rewarded ad still showing is watched to its end: its reward arrives.
    void earn();
    /// The oldest rewarded ad still showing is closed early: no reward.
    void close();
    std::size_t showing() const { return pending_.size(); }
    int count(const std::string& call) const;
    /// The calls made since the last mark.
    std::vector<std::string> sinceMark() const;
    void mark() { mark_ = calls.size(); }

private:
    std::vector<std::function<void()>> pending_;
    std::size_t mark_ = 0;
};

/// A store whose review flow answers at once: with an error, or with a review info and a launch.
class FakeStoreReview : public eng::InAppReview {
public:
    std::string requestError;
    int requests = 0, launches = 0;

    void requestReviewFlow(RequestDone done) override;
    void launchReviewFlow(const eng::ReviewInfo& info, LaunchDone done) override;
};

class LevelFixture : public SdkFixture {
protected:
    LevelFixture();
    ~LevelFixture() override;

    glowcare::GameData& data() { return glowcare::GameData::Instance(); }
    /// Loads the "Game" scene set to play `levelTemplate` (a template path) at `levelIndex` of the
    /// mode's list; the HUD starts on the next frame.
    void load(const std::string& levelTemplate, glowcare::GameModes mode = glowcare::GameModes::Skincare,
              int levelIndex = 0);
    /// load, then two frames: the HUD has built the level and the level has started.
    void play(const std::string& levelTemplate, glowcare::GameModes mode = glowcare::GameModes::Skincare,
              int levelIndex = 0) {
        load(levelTemplate, mode, levelIndex);
        tw.step(2);
    }
    /// A level template of `tasks` plain task objects under test/, reported by calling the
    /// sequencer; returns its path.
    std::string taskLevel(int tasks, float levelTime = 90, int reward = 25);
    /// Starts analytics and waits for Firebase's dependency check.
    void startAnalytics();
    /// Runs until the level's win screen is up (the win sequence takes 4 s).
    void runWinSequence() { tw.run(4.1f); }
    /// Runs past the loading screen; the name of the scene then active.
    std::string sceneAfterLoading();

    glowcare::UIManager& hud();
    glowcare::GameplayManager& gameplay();
    glowcare::LevelTasksManager& tasks();
    bool active(const eng::GameObject* object) const { return object && object->activeInHierarchy(); }

    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
};

}  // namespace testing_support
