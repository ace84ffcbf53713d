/*
 * Drives the HUD of a level from start to outcome. Start prepares the level through
 * GameplayManager, applies remote settings and the ad-free state, and sets the countdown going;
 * Update then runs it down to TimeOut. Two flags carry most of the control: isTimerRunning gates
 * the countdown, and levelCompleted marks an outcome as decided, so panels that let play go on
 * have to restore both. Panels that cover the level also switch its colliders off and back on when
 * they close. Rewards arrive through guarded callbacks, so nothing is granted at the button press.
 */
#include "game/level/ui_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/scene_manager.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/game_data.h"
#include "game/level/gameplay_manager.h"
#include "game/level/level_analytics.h"
#include "game/level/wait_and_action.h"
#include "game/shell/ad_constants.h"
#include "game/shell/ad_requests.h"
#include "game/shell/sound_effects.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/monetization_services.h"

namespace glowcare {
namespace {
constexpr float kProgressSeconds = 0.5f;
constexpr float kRateUsDelay = 2;

bool adFree() { return ov::MonetizationPreferences::AdsRemovedForSession.Get(); }
AdRequests& ads() { return AdRequests::Current(); }
}  // namespace

std::string UIManager::formatTime(float seconds) {
    // Negative time is shown as 00:00. 125.7 seconds gives 125.7 / 60 floored to 2 and a remainder
    // of 5.7 floored to 5, so "02:05". From 100 minutes on the first part simply grows to three
    // digits.
    const float t = std::max(0.0f, seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(std::floor(t / 60)),
                  static_cast<int>(std::floor(std::fmod(t, 60.0f))));
    return text;
}

void UIManager::Start() {
    if (auto* gameplay = GameplayManager::Instance()) {
        gameplay->InitializeLevel();
        countdownTime = gameplay->SetTimer();
    } else {
        eng::Log::error("UIManager on '" + gameObject()->path() +
                        "': the scene has no GameplayManager; no level to play");
    }
    isTimerRunning = true;
    // The time scale is global and outlives a scene, so it is put back to normal before the level
    // runs.
    eng::Time::setTimeScale(1);
    LevelAnalytics::LevelStart();
    if (rewardButton) rewardButton->onClick.AddListener(life_.guard([this] { CollectReward(); }));
    // These two replace whatever values the scene stored in the fields, and the rate-us check
    // below relies on the new one.
    adAfterLevel = ov::MonetizationServices::Remote::GetRemoteValue<int>("ShowAdsAfterLevel");
    showRateUsAfterLevels = ov::MonetizationServices::Remote::GetRemoteValue<int>("ShowRateUsAfterXLevels");

    if (adFree()) {
        OpenRemoveAds(false);
        eng::SetActive(bannerFooter, false);
        ads().HideBanner();
    } else {
        eng::SetActive(bannerFooter, true);
        showAdCount();
        ads().ShowBanner();
    }
    ads().HideMRec();

    GameData& data = GameData::Instance();
    if (data.LevelIndex() == showRateUsAfterLevels && AdConstants::showRateUs)
        StartRoutine(waitAndAct(kRateUsDelay, [this] { openRateUs(); }));
    AdConstants::completeImgIndex = 0;
    eng::AudioListener::setPaused(false);

    if (data.SelectedMode == GameModes::Skincare) {
        if (skipBtn) skipBtn->gameObject()->SetActive(true);
    } else {
        // The hint button appears only if a picture is listed for exactly this level; an empty
        // list hides it.
        const bool hasHint = std::any_of(hintSprites.begin(), hintSprites.end(),
                                         [&](const PuzzleHint& h) { return h.levelInd == data.SelectedLevel; });
        if (hintBtn) hintBtn->gameObject()->SetActive(hasHint);
        if (skipBtn) skipBtn->gameObject()->SetActive(false);
    }
    // hintCount is static and survives a scene load, so each level has to be given its one free
    // hint again.
    hintCount = 1;
    if (hintIcon) hintIcon->sprite = numCount;
    showTime();
}

void UIManager::OnDestroy() {
    // The multiplier bar is a separate object that may still raise its event, so the handler is
    // taken off before this object goes. An id of 0 means none was added.
    if (rewardMultiplier && multiplierHandler_) rewardMultiplier->OnMultiplierChanged.remove(multiplierHandler_);
    multiplierHandler_ = 0;
    SingletonX::OnDestroy();
}

void UIManager::Update() {
    if (!isTimerRunning) return;
    countdownTime -= eng::Time::deltaTime();
    if (countdownTime <= 0) {
        // The time is clamped and the timer stopped before TimeOut, so it fires once per
        // countdown, and the label drawn afterwards reads 00:00.
        countdownTime = 0;
        isTimerRunning = false;
        TimeOut();
    }
    showTime();
}

void UIManager::showTime() {
    if (timerText) timerText->text = formatTime(countdownTime);
}

void UIManager::TimeOut() {
    // A level whose outcome is already decided can't also time out.
    if (levelCompleted) return;
    levelCompleted = true;
    playSfx(ClipType::TimesUp);
    if (auto* gameplay = GameplayManager::Instance()) gameplay->PlayHaptics(false);
    eng::SetActive(TimesUp, true);
    isTimerRunning = false;
    setColliders(false);
}

void UIManager::setColliders(bool enabled) {
    // The reference set in the scene wins; the shared instance is used only if the field is empty.
    DisableGame* colliders = disableGame ? disableGame : DisableGame::Instance();
    if (colliders) colliders->ManipulateColliders(enabled);
}

void UIManager::UpdateProgression(float currProgress) {
    if (!levelProgression) return;
    eng::tween::fillAmount(levelProgression, currProgress, kProgressSeconds).ease(eng::Ease::OutCubic);
}

void UIManager::StartStopTime(bool val) { isTimerRunning = val; }

void UIManager::InitializeUI() {
    // Restarts the countdown from the level's full time without reloading the scene.
    if (auto* gameplay = GameplayManager::Instance()) countdownTime = gameplay->SetTimer();
    isTimerRunning = true;
    hideConfetti();
    LevelAnalytics::LevelStart();
}

// --- pause

void UIManager::PauseGame() {
    playOneShot(ClipType::UIClick);
    eng::SetActive(Pause, true);
    eng::AudioListener::setPaused(true);
    // Resume restarts only what was running: a level in its finale must not get its countdown back.
    timerBeforePause_ = isTimerRunning;
    // Pausing stops the countdown, the audio and the colliders. The time scale isn't changed here,
    // so tweens and routines on game time keep running.
    isTimerRunning = false;
    setColliders(false);
    ShowStoredSettings();
    ads().ShowMRec();
}

void UIManager::ResumeGame() {
    playOneShot(ClipType::UIClick);
    isTimerRunning = timerBeforePause_;
    eng::SetActive(Pause, false);
    eng::AudioListener::setPaused(false);
    setColliders(true);
    ads().HideMRec();
}

// --- time's up

void UIManager::RewardTime(float extraTime) {
    playOneShot(ClipType::UIClick);
    ads().ShowRewarded(life_.guard([this, extraTime] {
        // After a time-out the countdown stands at 0, so an extraTime of 30 gives 30 more seconds.
        countdownTime += extraTime;
        eng::SetActive(TimesUp, false);
        isTimerRunning = true;
        // Cleared so that the level can be won or time out again; TimeOut returns at once while it
        // is set.
        levelCompleted = false;
        setColliders(true);
    }),
                       "ExtraTime");
}

void UIManager::CloseTimesUp(bool val) {
    eng::SetActive(TimesUp, false);
    // With no time left a restarted countdown could neither win nor fail the level: closing the
    // panel then ends the level as failed.
    if (!val || countdownTime <= 0) {
        OnLevelFail();
        return;
    }
    isTimerRunning = true;
    levelCompleted = false;
    setColliders(true);
}

// --- hints and skip

void UIManager::OpenHint(bool val) {
    if (!val) {
        eng::SetActive(hintPanel, false);
        ads().HideMRec();
        setColliders(true);
        return;
    }
    // A paid hint changes nothing until its reward arrives, so a refused ad leaves the level playable.
    if (hintCount < 1) {
        ads().ShowRewarded(life_.guard([this] { showHint(); }), "Hint");
        return;
    }
    // The first request uses the free hint: the count goes from 1 to 0 and the icon changes to the
    // ad picture. The next request finds 0 and takes the ad path above.
    if (hintIcon) hintIcon->sprite = rewAd;
    hintCount -= 1;
    showHint();
}

void UIManager::showHint() {
    const int level = GameData::Instance().SelectedLevel;
    auto match = std::find_if(hintSprites.begin(), hintSprites.end(),
                              [level](const PuzzleHint& h) { return h.levelInd == level; });
    // A level without its own picture falls back to the first in the list. With an empty list the
    // panel opens with the image it already has.
    if (match == hintSprites.end() && !hintSprites.empty()) match = hintSprites.begin();
    if (hintImage && match != hintSprites.end()) hintImage->sprite = match->levelImage;
    eng::SetActive(hintPanel, true);
    ads().ShowMRec();
    setColliders(false);
}

void UIManager::SkipLevel() {
    playOneShot(ClipType::UIClick);
    ads().ShowRewarded(life_.guard([this] {
        GameData& data = GameData::Instance();
        if (AdConstants::rewardedLevel) {
            // Level indices start at 0, so with 5 levels unlocked this selects index 4, the
            // newest. Here the reward only opens that level, and no level is booked as completed.
            data.SelectedLevel = data.UnlockedLevels - 1;
            AdConstants::rewardedLevel = false;
        } else {
            data.ActiveLevelCompleted();
            // Progress is written out before the scene is replaced.
            GameData::Flush();
            LevelAnalytics::LevelSkip();
        }
        loadScene(AllScenes::Game);
    }),
                       "LevelSkip");
}

// --- the in-level ad break

void UIManager::AdBreakPanel() {
    if (adBreak) return;
    // Set before the check for a loaded ad, so a level gets a single attempt at a break even if
    // none is ready.
    adBreak = true;
    if (!ads().HasInterstitial()) return;
    eng::SetActive(adBreakPanel, true);
    setColliders(false);
    StartRoutine(adBreakTicks());
}

eng::Routine UIManager::adBreakTicks() {
    for (;;) {
        // Rounded up, so a timer of 3 shows 3, 2, 1 and 0 one second apart, and 2.5 shows the same
        // numbers.
        if (adBreakTimerText) adBreakTimerText->text = eng::cat(static_cast<int>(std::ceil(adBreakTimer)));
        if (AdConstants::AdPriority == AdConstants::collapsibleStr) {
            ads().DestroyBanner();
            ads().ShowBanner();
            collapsibleCalled = true;
        }
        // Tested after the label is written, so the last number is seen, and before the wait, so
        // the break ends without an extra second.
        if (adBreakTimer <= 0) break;
        adBreakTimer -= 1;
        co_await eng::seconds(1);
    }
    if (AdConstants::AdPriority == AdConstants::interstitialStr) {
        // The interstitial is requested only once the countdown is over. Any other priority gets a
        // fresh banner instead, unless the loop has already rebuilt it.
        ads().ShowInterstitial("InLevelAd");
    } else if (!collapsibleCalled) {
        ads().DestroyBanner();
        ads().ShowBanner();
    }
    eng::SetActive(adBreakPanel, false);
    setColliders(true);
}

// --- helpers shared with the outcome screens

void UIManager::showAdCount() {
    if (adCount) adCount->text = AdConstants::adFreeProgressText();
}

void UIManager::hideConfetti() {
    for (ConfettiBurst* confetti : winConfetti)
        if (confetti) confetti->gameObject()->SetActive(false);
}

void UIManager::loadScene(AllScenes scene) {
    if (loadingManager) {
        loadingManager->LoadScene(scene);
        return;
    }
    // Without a loading screen the exit still works, only with no transition.
    eng::Log::warning(std::string("UIManager: no loading screen; loading '") + sceneName(scene) + "' directly");
    eng::world().require<eng::SceneManager>().LoadScene(sceneName(scene));
}

void PuzzleHint::fields(eng::Fields<PuzzleHint> f) {
    f.add("levelInd", &PuzzleHint::levelInd);
    f.add("levelImage", &PuzzleHint::levelImage);
}

}  // namespace glowcare
