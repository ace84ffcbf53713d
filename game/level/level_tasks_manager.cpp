/*
 * Keeps one task of a level active at a time and ends the level after the last. Start activates
 * the task at currentTaskIndex; a report to OnTaskCompleted closes it, opens the next and updates
 * the HUD, until finishLevel hands over to UIManager::OnLevelComplete. The flag
 * canActivateNextTask, lowered on activation and raised again after kReadyWindow, decides whether
 * a report counts, and finished_ lets the ending happen once.
 */
#include "game/level/level_tasks_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/data/game_data.h"
#include "game/level/ga_remote_config.h"
#include "game/level/ui_manager.h"
#include "game/level/wait_and_action.h"
#include "game/shell/ad_constants.h"
#include "game/shell/sound_effects.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/outside_services.h"

namespace glowcare {

void LevelTasksManager::fields(eng::Fields<LevelTasksManager> f) {
    f.add("AllTasks", &LevelTasksManager::AllTasks, eng::Required);
    f.add("totalTasks", &LevelTasksManager::totalTasks);
    f.add("currentTaskIndex", &LevelTasksManager::currentTaskIndex);
    f.add("CleanParticles", &LevelTasksManager::CleanParticles);
    f.add("canActivateNextTask", &LevelTasksManager::canActivateNextTask);
    f.add("LevelToDisplay", &LevelTasksManager::LevelToDisplay);
    f.method("OnTaskCompleted", &LevelTasksManager::OnTaskCompleted);
    f.method("DeActivateAll", &LevelTasksManager::DeActivateAll);
}

void LevelTasksManager::Start() {
    // A task left active in the template would otherwise run beside the first one.
    DeActivateAll();
    // The list's size replaces a count loaded from the data, and has to be known before
    // ActivateTask checks its index against it.
    totalTasks = static_cast<int>(AllTasks.size());
    ActivateTask(currentTaskIndex);
    LevelToDisplay = GameData::Instance().SelectedLevel;
    StartRoutine(FetchGAValues());
}

void LevelTasksManager::DeActivateAll() {
    for (eng::GameObject* task : AllTasks) eng::SetActive(task, false);
}

void LevelTasksManager::ActivateTask(int taskIndex) {
    // Lowered before the task is switched on, so that a report made during activation does not
    // count.
    canActivateNextTask = false;
    if (taskIndex >= 0 && taskIndex < totalTasks) eng::SetActive(AllTasks[static_cast<std::size_t>(taskIndex)], true);
    WaitAndAction(kReadyWindow, [this] { canActivateNextTask = true; });
}

void LevelTasksManager::OnTaskCompleted() {
    // The level is over once the last task reported; a stray later report must not end it twice.
    if (finished_) {
        eng::Log::warning("LevelTasksManager on '" + gameObject()->path() +
                          "': a task reported after the last one; ignored");
        return;
    }
    if (canActivateNextTask) {
        if (currentTaskIndex < totalTasks) eng::SetActive(AllTasks[static_cast<std::size_t>(currentTaskIndex)], false);
        currentTaskIndex += 1;
    }
    UIManager* hud = UIManager::Instance();
    // The index has already moved on and the division drops the remainder: with 5 tasks the half
    // is 2, so the ad break is first asked for after the third.
    if (hud && currentTaskIndex > totalTasks / 2 &&
        GameData::Instance().UnlockedLevels >= AdConstants::inGameAdAfterXLevel &&
        !ov::MonetizationPreferences::AdsRemovedForSession.Get())
        hud->AdBreakPanel();
    // The count is tested to avoid dividing by zero. The first of 4 tasks shows 0.25, the last 1.
    if (hud && totalTasks > 0)
        hud->UpdateProgression(static_cast<float>(currentTaskIndex) / static_cast<float>(totalTasks));

    if (currentTaskIndex < totalTasks) {
        // After an early report the index is unchanged; activating the same task again would
        // restart its ready window.
        if (canActivateNextTask) ActivateTask(currentTaskIndex);
        return;
    }
    finishLevel();
}

void LevelTasksManager::finishLevel() {
    finished_ = true;
    UIManager* hud = UIManager::Instance();
    // Stopped now rather than with the win screen, so the countdown does not run on through the
    // finale.
    if (hud) hud->isTimerRunning = false;
    if (CleanParticles) {
        CleanParticles->gameObject()->SetActive(true);
        CleanParticles->Play();
    }
    playSfx(ClipType::taskComplete);
    WaitAndAction(kFinaleSeconds, [] {
        // The HUD is looked up again after the wait instead of keeping the pointer from above,
        // which may be stale by then.
        if (UIManager* ui = UIManager::Instance()) ui->OnLevelComplete();
    });
}

eng::Routine LevelTasksManager::FetchGAValues() {
    co_await eng::until([] { return ov::OutsideServices::gameAnalytics().IsRemoteConfigsReady(); });
    // A threshold that is not a whole number stops the fetch: the priority keeps its old value too.
    if (!readGARemoteInt("DoubleAd", "6", AdConstants::inGameAdAfterXLevel)) co_return;
    // Taken as plain text without a check; collapsibleStr is the default for a key that is not
    // set.
    AdConstants::AdPriority =
        ov::OutsideServices::gameAnalytics().GetRemoteConfigsValueAsString("AdPriority", AdConstants::collapsibleStr);
}

void LevelTasksManager::WaitAndAction(float waitTime, std::function<void()> action) {
    StartRoutine(waitAndAct(waitTime, std::move(action)));
}

}  // namespace glowcare
