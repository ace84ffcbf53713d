#pragma once
// The player's progress: coins, mode, unlocked and selected level. One process-wide record.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/fields.h"
#include "game/data/data_base.h"

namespace glowcare {

enum class GameModes { Skincare = 0, Sorting = 1 };

class GameData : public DataManagementX::DataBase<GameData> {
public:
    struct LevelsData {
        bool IsUnlocked = false;
        bool IsCompleted = false;
        LevelsData() = default;
        explicit LevelsData(bool unlocked) : IsUnlocked(unlocked) {}
        void Unlocked(bool value) { IsUnlocked = value; }
        static void fields(eng::Fields<LevelsData> f);
    };

    GameData();

    int Coins = 25;
    GameModes SelectedMode = GameModes::Skincare;
    int SelectedLevel = 0;
    int UnlockedLevels = 1;
    std::vector<LevelsData> Levels;

    /// 0-based index of the highest unlocked level; clamps UnlockedLevels to MaxLevels first.
    int LevelIndex();
    /// The newest unlocked level's number; brings ActiveLevel in step with UnlockedLevels first.
    int LevelToDisplay();
    int GameMaxLevels() const { return MaxLevels; }
    int ActiveLevelValue() const { return ActiveLevel; }

    void ResetData();
    /// Books the level at SelectedLevel as finished; the caller saves.
    void ActiveLevelCompleted();
    /// Pays (or, negative, takes) coins; the balance stays within 0 .. INT_MAX.
    void AddCoins(std::int64_t amount);

    static const char* TypeName() { return "GameData"; }
    /// The stored members, in the order they are written.
    static void fields(eng::Fields<GameData> f);
    /// Compact JSON in member order, fields then derived properties.
    std::string toJson();
    /// A readable text whose members are out of range is repaired member by member (logged).
    static std::optional<GameData> fromJson(const std::string& text, std::string* why);

private:
    /// Brings every member into the range the game works with, logging each repair.
    void repairRanges();
    int MaxLevels = 35;
    int ActiveLevel = 1;
};

}  // namespace glowcare
