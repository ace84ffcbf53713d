#include "game/data/game_data.h"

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
    int next = SelectedLevel + 1;
    if (next >= UnlockedLevels) {
        UnlockedLevels += 1;
        ActiveLevel += 1;
    }
    SelectedLevel = next < MaxLevels ? next : 0;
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
    eng::Json j = eng::Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (why) *why = "not a JSON object";
        return std::nullopt;
    }
    eng::LoadContext ctx(Data_Key(), nullptr, nullptr);
    // The derived properties written after the fields, and members of other versions, are not read.
    ctx.skipUnknownFields = true;
    GameData d;
    try {
        eng::readRecord(eng::recordTable<GameData>(), &d, j, ctx);
    } catch (const eng::LoadError& e) {
        if (why) *why = e.what();
        return std::nullopt;
    }
    return d;
}

}  // namespace glowcare
