#pragma once
// The "Game" scene's controller of everything around the level: it starts the level, runs the
// countdown, the progress bar, the pause, time's-up, hint, rate-us and ad-break panels, sends the
// level analytics, and (ui_manager_outcome.cpp) runs the win and fail screens and the exits.
// Most operations are button actions wired in the scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/life_token.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/level/confetti_burst.h"
#include "game/level/level_manager.h"
#include "game/level/reward_multiplier.h"
#include "game/shell/all_scenes.h"
#include "game/shell/disable_game.h"
#include "game/shell/loading_handler.h"
#include "game/shell/settings_switches.h"
#include "game/shell/singleton_x.h"

namespace glowcare {

/// The hint picture of one Sorting level.
struct PuzzleHint {
    int levelInd = 0;
    std::shared_ptr<eng::Sprite> levelImage;

    static void fields(eng::Fields<PuzzleHint> f);
};

class UIManager : public SingletonX<UIManager>, public SettingsSwitches {
public:
    // --- HUD
    eng::ui::Text* timerText = nullptr;
    float countdownTime = 0;
    bool isTimerRunning = false;
    bool levelCompleted = false;
    eng::ui::UIImage* levelProgression = nullptr;
    eng::GameObject* Pause = nullptr;
    eng::GameObject* TimesUp = nullptr;
    eng::ui::Button* skipBtn = nullptr;
    eng::ui::Button* hintBtn = nullptr;
    eng::GameObject* hintPanel = nullptr;
    eng::ui::UIImage* hintImage = nullptr;
    std::vector<PuzzleHint> hintSprites;
    eng::ui::UIImage* hintIcon = nullptr;
    std::shared_ptr<eng::Sprite> numCount;
    std::shared_ptr<eng::Sprite> rewAd;
    static inline int hintCount = 1;
    eng::GameObject* feedbackPanel = nullptr;
    std::vector<eng::GameObject*> stars;
    int rateStar = 0;
    int showRateUsAfterLevels = 4;
    int adAfterLevel = 1;
    eng::GameObject* adBreakPanel = nullptr;
    eng::ui::Text* adBreakTimerText = nullptr;
    float adBreakTimer = 3;
    bool adBreak = false;
    bool collapsibleCalled = false;
    DisableGame* disableGame = nullptr;

    // --- outcome
    eng::GameObject* WinPanel = nullptr;
    eng::GameObject* WinScreen = nullptr;
    eng::ui::UIImage* levelImage = nullptr;
    eng::ui::Text* levelReward = nullptr;
    eng::ui::Button* rewardButton = nullptr;
    eng::Animator* pointerAnimator = nullptr;
    RewardMultiplier* rewardMultiplier = nullptr;
    bool rewardCollected = false;
    eng::GameObject* beforeAfterPanel = nullptr;
    eng::GameObject* beforePanel = nullptr;
    eng::GameObject* afterPanel = nullptr;
    eng::ui::UIImage* beforeIcon = nullptr;
    eng::ui::UIImage* afterIcon = nullptr;
    eng::GameObject* Fail = nullptr;
    std::vector<ConfettiBurst*> winConfetti;
    LoadingHandler* loadingManager = nullptr;
    eng::GameObject* removeAds = nullptr;
    eng::GameObject* removeAdsForLevel = nullptr;
    eng::GameObject* bannerFooter = nullptr;
    eng::ui::Text* adCount = nullptr;
    bool forceShow = false;
    LevelManager* CurrentLevel = nullptr;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- called by the level (ui_manager.cpp)
    void UpdateProgression(float currProgress);
    void AdBreakPanel();
    void StartStopTime(bool val);
    void InitializeUI();
    // --- HUD buttons (and the pause panel's Music, Sound, Haptic switches)
    void PauseGame();
    void ResumeGame();
    void RewardTime(float extraTime);
    void CloseTimesUp(bool val);
    void OpenHint(bool val);
    void SkipLevel();
    // --- rate-us (ui_manager_rate_us.cpp)
    void RateNow(int rateVal);
    void RateGameNow();
    void HideRateUspanel();
    // --- outcome (ui_manager_outcome.cpp)
    void OnLevelComplete();
    void OnLevelFail();
    void CollectReward();
    void LoadNextLevel();
    void RetryLevel();
    void LoadMainMenu(bool isAfterCompletingLevel);
    void OpenRemoveAds(bool open);
    void RemoveAdsForSession();
    void RemoveAdsForLevel();
    void CloseRemoveAdsForLevel();
    void ShowCollapsible();
    void ShowBanner();
    void UpdateRewardText(int multiplier);

    /// "mm:ss" of a countdown, each part floored and two digits.
    static std::string formatTime(float seconds);

    static void fields(eng::Fields<UIManager> f);

private:
    void showTime();
    void TimeOut();
    void setColliders(bool enabled);
    void showHint();
    void showAdCount();
    void openRateUs();
    eng::Routine adBreakTicks();
    eng::Routine winSequence();
    eng::Routine inAppReview();
    void bookCompletedLevel();
    void payPlainReward();
    void showInterstitialOnExit();
    void hideConfetti();
    void loadScene(AllScenes scene);

    eng::LifeToken life_;
    bool timerBeforePause_ = false;
    eng::HandlerId multiplierHandler_ = 0;
};

}  // namespace glowcare
