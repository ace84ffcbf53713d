// The HUD's field table: the scene wires every panel, label and button through these names.
#include "game/level/ui_manager.h"

namespace glowcare {

// The strings are the link to the scene data. A C++ member can be renamed freely, but changing its
// string cuts the wiring stored under the old name.
void UIManager::fields(eng::Fields<UIManager> f) {
    f.add("timerText", &UIManager::timerText);
    // Start sets isTimerRunning to true whatever the scene holds, and takes countdownTime from
    // GameplayManager when there is one.
    f.add("countdownTime", &UIManager::countdownTime);
    f.add("isTimerRunning", &UIManager::isTimerRunning);
    f.add("levelCompleted", &UIManager::levelCompleted);
    f.add("levelProgression", &UIManager::levelProgression);
    f.add("Pause", &UIManager::Pause);
    // A static function of a base class isn't run by itself, so the inherited settings switches
    // are added to this table by hand.
    SettingsSwitches::fields(f);
    f.add("TimesUp", &UIManager::TimesUp);
    f.add("skipBtn", &UIManager::skipBtn);
    f.add("hintBtn", &UIManager::hintBtn);
    f.add("hintPanel", &UIManager::hintPanel);
    f.add("hintImage", &UIManager::hintImage);
    // Each element is read through PuzzleHint's own table, as a level index and its picture.
    // hintCount is left out, being static and reset to 1 in Start.
    f.add("hintSprites", &UIManager::hintSprites);
    f.add("hintIcon", &UIManager::hintIcon);
    f.add("numCount", &UIManager::numCount);
    f.add("rewAd", &UIManager::rewAd);
    f.add("feedbackPanel", &UIManager::feedbackPanel);
    f.add("stars", &UIManager::stars);
    f.add("rateStar", &UIManager::rateStar);
    // This value and adAfterLevel are only placeholders until Start replaces them with the remote
    // settings.
    f.add("showRateUsAfterLevels", &UIManager::showRateUsAfterLevels);
    f.add("adAfterLevel", &UIManager::adAfterLevel);
    f.add("adBreakPanel", &UIManager::adBreakPanel);
    f.add("adBreakTimerText", &UIManager::adBreakTimerText);
    // Length of the ad break in seconds. The routine counts this same field down, so it doesn't
    // keep its starting value.
    f.add("adBreakTimer", &UIManager::adBreakTimer);
    // A scene that stores true here gets no ad break, because AdBreakPanel returns at once.
    f.add("adBreak", &UIManager::adBreak);
    f.add("collapsibleCalled", &UIManager::collapsibleCalled);
    // May stay empty; the shared DisableGame instance is used then.
    f.add("disableGame", &UIManager::disableGame);

    f.add("WinPanel", &UIManager::WinPanel);
    f.add("WinScreen", &UIManager::WinScreen);
    f.add("levelImage", &UIManager::levelImage);
    f.add("levelReward", &UIManager::levelReward);
    f.add("rewardButton", &UIManager::rewardButton);
    f.add("pointerAnimator", &UIManager::pointerAnimator);
    f.add("rewardMultiplier", &UIManager::rewardMultiplier);
    f.add("rewardCollected", &UIManager::rewardCollected);
    f.add("beforeAfterPanel", &UIManager::beforeAfterPanel);
    f.add("beforePanel", &UIManager::beforePanel);
    f.add("afterPanel", &UIManager::afterPanel);
    f.add("beforeIcon", &UIManager::beforeIcon);
    f.add("afterIcon", &UIManager::afterIcon);
    f.add("Fail", &UIManager::Fail);
    f.add("winConfetti", &UIManager::winConfetti);
    // Optional as well: without it scenes are loaded directly and a warning is logged.
    f.add("loadingManager", &UIManager::loadingManager);
    f.add("removeAds", &UIManager::removeAds);
    f.add("removeAdsForLevel", &UIManager::removeAdsForLevel);
    f.add("bannerFooter", &UIManager::bannerFooter);
    f.add("adCount", &UIManager::adCount);
    f.add("forceShow", &UIManager::forceShow);
    f.add("CurrentLevel", &UIManager::CurrentLevel);

    f.method("PauseGame", &UIManager::PauseGame);
    f.method("ResumeGame", &UIManager::ResumeGame);
    // The seconds to add come from the argument stored with the button.
    f.method("RewardTime", &UIManager::RewardTime);
    // True asks to play on, which is granted only while time is left; false ends the level as
    // failed.
    f.method("CloseTimesUp", &UIManager::CloseTimesUp);
    f.method("OpenHint", &UIManager::OpenHint);
    f.method("SkipLevel", &UIManager::SkipLevel);
    f.method("RateNow", &UIManager::RateNow);
    f.method("RateGameNow", &UIManager::RateGameNow);
    f.method("HideRateUspanel", &UIManager::HideRateUspanel);
    f.method("StartStopTime", &UIManager::StartStopTime);
    f.method("InitializeUI", &UIManager::InitializeUI);
    // OnLevelFail has no entry of its own. In the HUD it is reached through CloseTimesUp, so a
    // button that should fail the level is wired to that method with false.
    f.method("OnLevelComplete", &UIManager::OnLevelComplete);
    f.method("CollectReward", &UIManager::CollectReward);
    f.method("LoadNextLevel", &UIManager::LoadNextLevel);
    f.method("RetryLevel", &UIManager::RetryLevel);
    f.method("LoadMainMenu", &UIManager::LoadMainMenu);
    f.method("OpenRemoveAds", &UIManager::OpenRemoveAds);
    f.method("RemoveAdsForSession", &UIManager::RemoveAdsForSession);
    f.method("RemoveAdsForLevel", &UIManager::RemoveAdsForLevel);
    f.method("CloseRemoveAdsForLevel", &UIManager::CloseRemoveAdsForLevel);
    f.method("ShowCollapsible", &UIManager::ShowCollapsible);
    f.method("ShowBanner", &UIManager::ShowBanner);
}

}  // namespace glowcare
