/*
 * Turns the mode and level index stored in GameData into a running level. InitializeLevel asks
 * chooseTemplate for the template, instantiates it under lvlParent and copies zoom and countdown
 * from the LevelManager on its root. GetLevelManager and SetTimer hand out what it stored, so
 * before that call they return just the field values.
 */
#include "game/level/gameplay_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/haptics.h"
#include "game/data/game_data.h"
#include "game/level/wait_and_action.h"
#include "game/shell/audio_manager.h"
#include "game/shell/haptic_manager.h"

namespace glowcare {

void GameplayManager::fields(eng::Fields<GameplayManager> f) {
    f.add("Levels", &GameplayManager::Levels);
    f.add("SortingLevels", &GameplayManager::SortingLevels);
    f.add("lvlParent", &GameplayManager::lvlParent);
    f.add("CurrentLevel", &GameplayManager::CurrentLevel);
    f.add("mainCamera", &GameplayManager::mainCamera);
    f.add("levelTimer", &GameplayManager::levelTimer);
}

void GameplayManager::Awake() {
    SingletonX::Awake();
    if (auto* audio = AudioManager::Instance()) audio->StopMusic(0);
}

std::shared_ptr<eng::Template> GameplayManager::chooseTemplate() {
    GameData& data = GameData::Instance();
    const bool sorting = data.SelectedMode == GameModes::Sorting;
    const auto& list = sorting ? SortingLevels : Levels;
    const char* mode = sorting ? "Sorting" : "Skincare";
    if (list.empty()) {
        eng::Log::error(
            eng::cat("GameplayManager on '", gameObject()->path(), "': the ", mode, " level list is empty"));
        return nullptr;
    }
    // The empty list has returned above, so last is at least 0 and the clamp below has a valid
    // range.
    const int last = static_cast<int>(list.size()) - 1;
    if (data.SelectedLevel < 0 || data.SelectedLevel > last) {
        const int clamped = std::clamp(data.SelectedLevel, 0, last);
        eng::Log::warning(eng::cat("GameplayManager: level index ", data.SelectedLevel, " is outside the ", mode,
                                   " list of ", list.size(), "; playing level ", clamped));
        // The corrected index is written back so that later readers of SelectedLevel name the
        // level really played: with 10 levels, 12 becomes 9 and -1 becomes 0.
        data.SelectedLevel = clamped;
    }
    const auto& chosen = list[static_cast<std::size_t>(data.SelectedLevel)];
    if (!chosen)
        eng::Log::error(eng::cat("GameplayManager: ", mode, " level ", data.SelectedLevel, " has no template"));
    return chosen;
}

void GameplayManager::InitializeLevel() {
    std::shared_ptr<eng::Template> level = chooseTemplate();
    eng::GameObject* built = level ? eng::Instantiate(*level, lvlParent) : nullptr;
    // CurrentLevel is null after a missing template or a root without LevelManager; the return
    // below then leaves zoom and countdown as they were.
    CurrentLevel = built ? built->GetComponent<LevelManager>() : nullptr;
    if (built && !CurrentLevel)
        eng::Log::error("GameplayManager: level template '" + level->path() + "' has no LevelManager on its root");
    if (!CurrentLevel) return;

    // The camera set in the data wins over the main one; with neither, the zoom is skipped and the
    // countdown is still set.
    eng::Camera* camera = mainCamera ? mainCamera : eng::Camera::main();
    if (camera) camera->orthographicSize = CurrentLevel->camSize;
    levelTimer = CurrentLevel->levelTime;
    const GameData& data = GameData::Instance();
    // A 60 second level runs for 120 here. The grace goes onto the freshly assigned copy, so a
    // repeated call does not add it twice.
    if (data.UnlockedLevels <= 1 && data.SelectedMode == GameModes::Skincare) levelTimer += kFirstLevelGrace;
}

void GameplayManager::PlayHaptics(bool isWin) {
    if (!HapticManager::allowed()) return;
    eng::world().require<eng::Haptics>().playPreset(isWin ? eng::HapticPreset::Success : eng::HapticPreset::Warning);
}

void GameplayManager::WaitAndAction(float waitTime, std::function<void()> action) {
    StartRoutine(waitAndAct(waitTime, std::move(action)));
}

}  // namespace glowcare
