#include "game/data/game_data.h"

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/data/json_limits.h"
#include "engine/data/record_io.h"

namespace glowcare {

GameData::GameData() {
    Levels.reserve(static_cast<std::size_t>(MaxLevels));
    for (int i = 0; i < MaxLevels; ++i) Levels.emplace_back(i == 0);
}

int GameData::LevelIndex() {
    if (MaxLevels >= UnlockedLevels) return UnlockedLevels - 1;
    UnlockedLevels = MaxLevels;
    return MaxLevels - 1;
}

int GameData::LevelToDisplay() {
    if (ActiveLevel != UnlockedLevels && ActiveLevel <= MaxLevels) ActiveLevel = UnlockedLevels;
    return ActiveLevel;
}

void GameData::ResetData() {
    UnlockedLevels = 1;
    ActiveLevel = 1;
    Save();
}

void GameData::ActiveLevelCompleted() {
    const int next = eng::saturatingAdd(SelectedLevel, 1);
    if (next >= UnlockedLevels) {
        UnlockedLevels = eng::saturatingAdd(UnlockedLevels, 1);
        ActiveLevel = eng::saturatingAdd(ActiveLevel, 1);
    }
    SelectedLevel = next < MaxLevels ? next : 0;
}

void GameData::AddCoins(std::int64_t amount) { Coins = eng::saturatingAdd(Coins, amount, 0); }

namespace {
/// Holds `value` to [lo, hi], logging a repair.
void repair(const char* member, int& value, int lo, int hi) {
    if (value >= lo && value <= hi) return;
    const int repaired = std::clamp(value, lo, hi);
    eng::Log::warning(
        eng::cat("stored GameData: ", member, " ", value, " is outside ", lo, "..", hi, "; set to ", repaired));
    value = repaired;
}

/// The record's whole-number members as stored; a number beyond the int range is held to it here,
/// before the record is read, so it is repaired like any other out-of-range value.
void holdToIntRange(eng::Json& j) {
    for (const char* key : {"Coins", "SelectedMode", "ActiveLevel", "SelectedLevel", "UnlockedLevels"}) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_number_integer()) continue;
        const bool above = it->is_number_unsigned() ? it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
                                                    : it->get<std::int64_t>() > INT_MAX;
        const bool below = !it->is_number_unsigned() && it->get<std::int64_t>() < INT_MIN;
        if (!above && !below) continue;
        eng::Log::warning(eng::cat("stored GameData: ", key, " ", it->dump(), " is beyond the int range; set to ",
                                   above ? INT_MAX : INT_MIN));
        *it = above ? INT_MAX : INT_MIN;
    }
}
}  // namespace

void GameData::repairRanges() {
    repair("Coins", Coins, 0, INT_MAX);
    if (SelectedMode != GameModes::Skincare && SelectedMode != GameModes::Sorting) {
        eng::Log::warning(eng::cat("stored GameData: SelectedMode ", static_cast<int>(SelectedMode),
                                   " is no game mode; set to 0 (Skincare)"));
        SelectedMode = GameModes::Skincare;
    }
    // One past the last level is a state the progress rule reaches (and LevelIndex clamps back).
    repair("UnlockedLevels", UnlockedLevels, 1, MaxLevels + 1);
    repair("ActiveLevel", ActiveLevel, 1, MaxLevels + 1);
    repair("SelectedLevel", SelectedLevel, 0, MaxLevels - 1);
}

void GameData::LevelsData::fields(eng::Fields<LevelsData> f) {
    f.add("IsUnlocked", &LevelsData::IsUnlocked);
    f.add("IsCompleted", &LevelsData::IsCompleted);
}

void GameData::fields(eng::Fields<GameData> f) {
    f.add("Coins", &GameData::Coins);
    f.add("SelectedMode", &GameData::SelectedMode);
    f.add("ActiveLevel", &GameData::ActiveLevel, eng::Required);
    f.add("SelectedLevel", &GameData::SelectedLevel, eng::Required);
    f.add("UnlockedLevels", &GameData::UnlockedLevels, eng::Required);
    f.add("Levels", &GameData::Levels);
}

std::string GameData::toJson() {
    eng::OrderedJson j = eng::writeRecordInOrder(eng::recordTable<GameData>(), this);
    // A serialiser reads the properties after the fields, so their side effects follow the fields.
    j["LevelIndex"] = LevelIndex();
    j["LevelToDisplay"] = LevelToDisplay();
    j["GameMaxLevels"] = GameMaxLevels();
    return j.dump();
}

std::optional<GameData> GameData::fromJson(const std::string& text, std::string* why) {
    std::string parseError;
    eng::Json j = eng::parseJsonLimited<eng::Json>(text, parseError);
    if (j.is_discarded() || !j.is_object()) {
        if (why) *why = parseError.empty() ? "not a JSON object" : parseError;
        return std::nullopt;
    }
    eng::LoadContext ctx(Data_Key(), nullptr, nullptr);
    // The derived properties written after the fields, and members of other versions, are not read.
    ctx.skipUnknownFields = true;
    holdToIntRange(j);
    GameData d;
    try {
        eng::readRecord(eng::recordTable<GameData>(), &d, j, ctx);
    } catch (const eng::LoadError& e) {
        if (why) *why = e.what();
        return std::nullopt;
    }
    d.repairRanges();
    return d;
}

}  // namespace glowcare
