/*
 * Runs a level card that is bought with coins and then started by tapping. OnEnable wires the
 * button and shows price and lock; each tap goes to PlayLevel, which starts the level, buys it or
 * opens the coins panel. A purchase runs through payAndUnlock, which changes coins and stored flag
 * together, and ends in finishUnlock; canClick stays false between the two.
 */
#include "game/sorting/sorting_level.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "game/data/game_data.h"
#include "game/shell/sound_effects.h"

namespace glowcare {
namespace {

eng::Prefs& prefs() { return eng::world().require<eng::Prefs>(); }

}  // namespace

bool payAndUnlock(int price, const std::string& levelPref) {
    GameData& data = GameData::Instance();
    // A balance equal to the price is enough: 100 coins pay for a price of 100 and leave 0, while
    // 99 return false before anything has changed.
    if (data.Coins < price) return false;
    data.Coins -= price;
    // Both changes go into the store's memory first; the one flush below writes them together
    // (the store's write is atomic), so the coins are never taken for a card that stays locked.
    GameData::Save();
    prefs().SetInt(levelPref, 1);
    if (!prefs().Save())
        eng::Log::error("SortingLevel: the purchase of '" + levelPref +
                        "' could not be written; it stands for this run and is written with the next save");
    return true;
}

void SortingLevel::fields(eng::Fields<SortingLevel> f) {
    f.add("fadeLock", &SortingLevel::fadeLock);
    f.add("levelPref", &SortingLevel::levelPref, eng::Required);
    f.add("unlockVal", &SortingLevel::unlockVal);
    f.add("levelIndex", &SortingLevel::levelIndex);
    f.add("valText", &SortingLevel::valText);
    f.add("menuHandler", &SortingLevel::menuHandler, eng::Required);
    f.add("unlockAnim", &SortingLevel::unlockAnim);
    f.add("levelButton", &SortingLevel::levelButton);
    f.add("canClick", &SortingLevel::canClick);
    f.method("PlayLevel", &SortingLevel::PlayLevel);
    f.method("LoadScene", &SortingLevel::LoadScene);
}

bool SortingLevel::IsUnlock() const { return prefs().GetInt(levelPref) == 1; }

void SortingLevel::OnEnable() {
    levelButton = GetComponent<eng::ui::Button>();
    if (levelButton) {
        // The card can be enabled more than once; without clearing the old listeners, one tap
        // would call PlayLevel several times.
        levelButton->onClick.RemoveAllListeners();
        levelButton->onClick.AddListener([this] { PlayLevel(); });
    }
    if (valText) valText->text = std::to_string(unlockVal);
    eng::SetActive(fadeLock, !IsUnlock());
    canClick = true;
    unlockAnim = fadeLock ? fadeLock->GetComponent<eng::Animator>() : nullptr;
}

void SortingLevel::PlayLevel() {
    if (!canClick) return;
    // Ownership is tested before the coins, so a level already bought is never charged again.
    if (IsUnlock())
        LoadScene();
    else if (GameData::Instance().Coins >= unlockVal)
        buy();
    else if (menuHandler)
        menuHandler->OpenCoinsPanel(true);
    playOneShot(ClipType::UIClick);
}

void SortingLevel::buy() {
    // The result is not needed here: PlayLevel has just compared the same balance with the same
    // price.
    payAndUnlock(unlockVal, levelPref);
    if (menuHandler) menuHandler->UpdateCoinsText();
    if (unlockAnim) unlockAnim->setEnabled(true);
    canClick = false;
    playOneShot(ClipType::LevelUnlock);
    StartRoutine(finishUnlock());
}

eng::Routine SortingLevel::finishUnlock() {
    co_await eng::seconds(kUnlockSeconds);
    // The animator sits on fadeLock itself, so hiding it before the wait is over would cut the
    // opening short.
    eng::SetActive(fadeLock, false);
    if (menuHandler) menuHandler->ZoomLevel(levelIndex);
    canClick = true;
}

void SortingLevel::LoadScene() {
    GameData& data = GameData::Instance();
    // Level and mode are stored before the load is requested, so they are set whenever the next
    // scene reads them.
    data.SelectedLevel = levelIndex;
    data.SelectedMode = GameModes::Sorting;
    if (menuHandler && menuHandler->sceneLoader)
        menuHandler->sceneLoader->LoadScene(AllScenes::Game);
    else
        eng::Log::error("SortingLevel on '" + gameObject()->path() + "': no menu scene loader to start the level");
}

}  // namespace glowcare
