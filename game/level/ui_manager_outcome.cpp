// The outcome half of the HUD: the win sequence and screen, the fail panel, the three exits with
// their booking, payment and interstitial rules, the remove-ads offers and the banner refreshes.
#include "engine/core/world.h"
#include "game/data/game_data.h"
#include "game/level/gameplay_manager.h"
#include "game/level/level_analytics.h"
#include "game/level/ui_manager.h"
#include "game/shell/ad_constants.h"
#include "game/shell/ad_requests.h"
#include "game/shell/sound_effects.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/monetization_services.h"

namespace glowcare {
namespace {
AdRequests& ads() { return AdRequests::Current(); }
// Member functions call this as glowcare::levelReward because the UIManager member levelReward,
// the text field, hides the plain name. A missing level is worth 0 coins.
int levelReward(const LevelManager* level) { return level ? level->reward : 0; }
void setSprite(eng::ui::UIImage* image, std::shared_ptr<eng::Sprite> sprite) {
    if (image) image->sprite = std::move(sprite);
}
}  // namespace

void UIManager::OnLevelComplete() {
    // Completion can arrive more than once, since CloseRemoveAdsForLevel also calls this. The flag
    // keeps a second win sequence from starting and stays set until one of the exits clears it.
    if (levelCompleted) return;
    levelCompleted = true;
    isTimerRunning = false;
    StartRoutine(winSequence());
}

// Plays in timed steps: the before picture, one second later the after picture, another second
// later the confetti, and two seconds after that the win screen, so about four seconds in all.
eng::Routine UIManager::winSequence() {
    auto* gameplay = GameplayManager::Instance();
    CurrentLevel = gameplay ? gameplay->CurrentLevel : nullptr;
    if (levelReward) levelReward->text = eng::cat(glowcare::levelReward(CurrentLevel));
    // The kept handler marks the subscription as made, so a second run of this sequence does not
    // add another listener to the same multiplier.
    if (rewardMultiplier && !multiplierHandler_)
        multiplierHandler_ =
            rewardMultiplier->OnMultiplierChanged.add([this](int multiplier) { UpdateRewardText(multiplier); });
    eng::SetActive(WinPanel, true);
    // Without a level the three images keep the sprites they already have, and the sequence still
    // runs to its end.
    if (CurrentLevel) {
        setSprite(beforeIcon, CurrentLevel->before);
        setSprite(afterIcon, CurrentLevel->afterPicture());
        setSprite(levelImage, CurrentLevel->completePicture());
    }
    eng::SetActive(beforeAfterPanel, true);
    eng::SetActive(beforePanel, true);
    playOneShot(ClipType::popOut);
    co_await eng::seconds(1);

    eng::SetActive(afterPanel, true);
    playOneShot(ClipType::popIn);
    co_await eng::seconds(1);

    for (ConfettiBurst* confetti : winConfetti) {
        if (!confetti) continue;
        confetti->gameObject()->SetActive(true);
        confetti->Play();
    }
    co_await eng::seconds(2);

    eng::SetActive(WinScreen, true);
    ads().ShowMRec();
    eng::SetActive(beforeAfterPanel, false);
    playOneShot(ClipType::LevelComplete);
    LevelAnalytics::LevelComplete();
}

void UIManager::UpdateRewardText(int multiplier) {
    // A reward of 50 at multiplier 3 shows 150. This changes the label alone; the coins are added
    // in CollectReward or payPlainReward.
    if (levelReward) levelReward->text = eng::cat(multiplier * glowcare::levelReward(CurrentLevel));
}

void UIManager::CollectReward() {
    ads().ShowRewarded(life_.guard([this] {
        // Tested when the reward is earned, not when the ad is requested, because the plain reward
        // may have been paid in between.
        if (rewardCollected) return;
        const int multiplier = rewardMultiplier ? rewardMultiplier->currentMultiplier : 1;
        // Widening the reward first makes the product 64-bit, so a large reward times the
        // multiplier cannot overflow an int.
        GameData::Instance().AddCoins(std::int64_t{glowcare::levelReward(CurrentLevel)} * multiplier);
        GameData::Flush();
        if (pointerAnimator) pointerAnimator->setEnabled(false);
        if (rewardButton) rewardButton->interactable = false;
        // Shares its flag with payPlainReward: after 50 coins at multiplier 3 have paid 150,
        // leaving the level adds nothing more.
        rewardCollected = true;
    }),
                       "RewardMultiplier");
}

void UIManager::OnLevelFail() {
    playOneShot(ClipType::LevelFail);
    eng::SetActive(Fail, true);
    LevelAnalytics::LevelFail();
}

// --- exits

void UIManager::showInterstitialOnExit() {
    // The comparison is strict: with adAfterLevel at 3, the first interstitial is requested at 4
    // unlocked levels.
    if (adAfterLevel < GameData::Instance().UnlockedLevels) ads().ShowInterstitial("");
}

void UIManager::payPlainReward() {
    if (rewardCollected) return;
    GameData::Instance().AddCoins(glowcare::levelReward(CurrentLevel));
    GameData::Flush();
    rewardCollected = true;  // the coins of a level are paid once, whichever way it is left
}

void UIManager::bookCompletedLevel() {
    // Comes before the booking, so the threshold is compared with the unlocked count as it stood
    // before ActiveLevelCompleted.
    showInterstitialOnExit();
    GameData& data = GameData::Instance();
    const bool sorting = data.SelectedMode == GameModes::Sorting;
    // A rewarded or sorting level does not go through ActiveLevelCompleted. The selection returns
    // to the last unlocked level instead, index 6 when 7 are unlocked, and the rewarded mark is
    // used up so that it covers one level.
    if (AdConstants::rewardedLevel || sorting) {
        data.SelectedLevel = data.UnlockedLevels - 1;
        AdConstants::rewardedLevel = false;
    } else {
        data.ActiveLevelCompleted();
        GameData::Flush();
    }
    levelCompleted = false;
    payPlainReward();
    loadScene(sorting ? AllScenes::Main : AllScenes::Game);
}

void UIManager::LoadNextLevel() {
    playOneShot(ClipType::UIClick);
    hideConfetti();
    const GameData& data = GameData::Instance();
    const int every = AdConstants::showRemoveAdsAfterXLevels;
    // Zero must not reach the modulo. With a step of 3, 6 unlocked levels give remainder 0 and
    // bring up the offer, while 7 give 1 and go straight to booking.
    const int remainder = every == 0 ? data.UnlockedLevels : data.UnlockedLevels % every;
    if (remainder == 0 && data.SelectedMode == GameModes::Skincare &&
        !ov::MonetizationPreferences::AdsRemovedForSession.Get()) {
        OpenRemoveAds(true);
        eng::SetActive(WinPanel, false);
        // Must be set after OpenRemoveAds(true), which books the level at once if it finds the
        // flag set. The booking now waits for the call that closes the offer.
        forceShow = true;
        return;
    }
    bookCompletedLevel();
}

// A retry pays no coins and books no progress, but it follows the same interstitial rule as the
// other exits.
void UIManager::RetryLevel() {
    playOneShot(ClipType::UIClick);
    hideConfetti();
    LevelAnalytics::LevelRetry();
    showInterstitialOnExit();
    levelCompleted = false;
    loadScene(AllScenes::Game);
}

void UIManager::LoadMainMenu(bool isAfterCompletingLevel) {
    playOneShot(ClipType::UIClick);
    hideConfetti();
    levelCompleted = false;
    isTimerRunning = false;
    if (timerText) timerText->text.clear();
    showInterstitialOnExit();
    // Does its own payment and booking instead of calling bookCompletedLevel, which could load the
    // Game scene. A rewarded level, or one outside Skincare mode, is paid here but not passed to
    // ActiveLevelCompleted.
    if (isAfterCompletingLevel) {
        payPlainReward();
        if (!AdConstants::rewardedLevel && GameData::Instance().SelectedMode == GameModes::Skincare) {
            GameData::Instance().ActiveLevelCompleted();
            GameData::Flush();
        }
    }
    loadScene(AllScenes::Main);
}

// --- remove-ads offers

void UIManager::OpenRemoveAds(bool open) {
    playOneShot(ClipType::UIClick);
    eng::SetActive(removeAds, open);
    // The scene's colliders are off while the offer is open and come back when it closes.
    setColliders(!open);
    if (open) ads().HideMRec();
    // The interrupted exit continues once; a later close must not book the level again.
    if (!forceShow) return;
    forceShow = false;
    bookCompletedLevel();
}

void UIManager::RemoveAdsForSession() {
    playOneShot(ClipType::UIClick);
    ads().ShowRewarded(life_.guard([this] {
        const bool earned = AdConstants::countAdFreeReward();
        // Refreshed before the early return so that views which do not yet reach the goal still
        // show as progress.
        showAdCount();
        if (!earned) return;
        // If LoadNextLevel opened the offer, forceShow is still set here, so closing it also books
        // the level and loads the next scene.
        OpenRemoveAds(false);
        eng::SetActive(bannerFooter, false);
        AdConstants::RemoveAdsForSession();
    }),
                       "RemoveSessionAds");
}

void UIManager::RemoveAdsForLevel() {
    playOneShot(ClipType::UIClick);
    ads().ShowRewarded(life_.guard([this] {
        CloseRemoveAdsForLevel();
        GameData::Flush();
    }),
                       "");
}

// Closing this offer ends the level whether or not an ad was watched, as the rewarded path in
// RemoveAdsForLevel comes through here too.
void UIManager::CloseRemoveAdsForLevel() {
    eng::SetActive(removeAdsForLevel, false);
    OnLevelComplete();
}

// --- banner refreshes wired in the scene

void UIManager::ShowCollapsible() {
    AdConstants::showCollapsibleOnGameEnd =
        ov::MonetizationServices::Remote::GetRemoteValue<bool>("ShowCollapsibleOnGameEnd");
    if (AdConstants::showCollapsibleOnGameEnd) ShowBanner();
}

void UIManager::ShowBanner() {
    // The current banner is dropped first, so the request that follows is for a new one.
    ads().DestroyBanner();
    ads().ShowBanner();
}

}  // namespace glowcare
