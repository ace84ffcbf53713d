#include "game/data/game_data.h"

#include "engine/data/json.h"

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

std::string GameData::toJson() {
    eng::OrderedJson j;
    j["Coins"] = Coins;
    j["SelectedMode"] = static_cast<int>(SelectedMode);
    j["ActiveLevel"] = ActiveLevel;
    j["SelectedLevel"] = SelectedLevel;
    j["UnlockedLevels"] = UnlockedLevels;
    eng::OrderedJson levels = eng::OrderedJson::array();
    for (auto& l : Levels) levels.push_back({{"IsUnlocked", l.IsUnlocked}, {"IsCompleted", l.IsCompleted}});
    j["Levels"] = levels;
    // A serialiser reads the properties after the fields, so their side effects follow the fields.
    j["LevelIndex"] = LevelIndex();
    j["LevelToDisplay"] = LevelToDisplay();
    j["GameMaxLevels"] = GameMaxLevels();
    return j.dump();
}

std::optional<GameData> GameData::fromJson(const std::string& text, std::string* why) {
    eng::Json j = eng::Json::parse(text, nullptr, false);
    auto fail = [&](const std::string& reason) -> std::optional<GameData> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    for (const char* required : {"ActiveLevel", "SelectedLevel", "UnlockedLevels"})
        if (!j.contains(required)) return fail(std::string("required member '") + required + "' missing");
    GameData d;
    auto readInt = [&](const char* key, int& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_number_integer()) return false;
        out = j[key].get<int>();
        return true;
    };
    int mode = static_cast<int>(d.SelectedMode);
    for (auto [key, target] : {std::pair{"Coins", &d.Coins},
                               {"SelectedMode", &mode},
                               {"ActiveLevel", &d.ActiveLevel},
                               {"SelectedLevel", &d.SelectedLevel},
                               {"UnlockedLevels", &d.UnlockedLevels}})
        if (!readInt(key, *target)) return fail(std::string("member '") + key + "' is not a whole number");
    d.SelectedMode = static_cast<GameModes>(mode);
    if (j.contains("Levels")) {
        if (!j["Levels"].is_array()) return fail("member 'Levels' is not a list");
        d.Levels.clear();
        for (auto& e : j["Levels"]) {
            LevelsData l;
            if (!e.is_object()) return fail("a 'Levels' entry is not an object");
            if (e.contains("IsUnlocked") && e["IsUnlocked"].is_boolean()) l.IsUnlocked = e["IsUnlocked"].get<bool>();
            if (e.contains("IsCompleted") && e["IsCompleted"].is_boolean())
                l.IsCompleted = e["IsCompleted"].get<bool>();
            d.Levels.push_back(l);
        }
    }
    return d;
}

}  // namespace glowcare
