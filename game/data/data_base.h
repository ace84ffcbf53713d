#pragma once
// The one live record of type T, loaded lazily from the preference store under "<T>_PrefsKey" and
// saved there as compact JSON. T provides:
//   static const char* TypeName();                       // "GameData"
//   std::string toJson();                                 // the stored text (may touch derived state)
//   static std::optional<T> fromJson(const std::string&, std::string* why);
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/prefs.h"

namespace DataManagementX {

template <class T>
class DataBase {
public:
    static T& Instance() {
        if (!m_Data) Load();
        return *m_Data;
    }
    static void SetInstance(std::unique_ptr<T> value) { m_Data = std::move(value); }
    static bool isLoaded() { return m_Data != nullptr; }
    static std::string Data_Key() { return std::string(T::TypeName()) + "_PrefsKey"; }

    static void Load() {
        eng::Prefs& prefs = eng::world().require<eng::Prefs>();
        const std::string key = Data_Key();
        if (prefs.HasKey(key)) {
            std::string text = prefs.GetString(key);
            std::string why;
            if (auto loaded = T::fromJson(text, &why)) {
                m_Data = std::make_unique<T>(std::move(*loaded));
                return;
            }
            // Keep the unreadable text where a person can find it; only then start afresh.
            prefs.SetString(key + "_Unreadable", text);
            eng::Log::error("stored " + std::string(T::TypeName()) + " is unreadable (" + why + "); kept under '" +
                            key + "_Unreadable' and starting from the default record");
        }
        m_Data = std::make_unique<T>();
        Save();
    }

    static void Save() {
        std::string text = Instance().toJson();
        eng::world().require<eng::Prefs>().SetString(Data_Key(), text);
    }

    /// Save(), then the store is written to disk in the background: after every change a crash
    /// must not lose (a level outcome, a purchase, a reward). The caller never waits for the disk.
    static void Flush() {
        Save();
        eng::world().require<eng::Prefs>().flush();
    }

    static void Override_Data(T value) {
        m_Data = std::make_unique<T>(std::move(value));
        Save();
    }

private:
    static inline std::unique_ptr<T> m_Data;
};

}  // namespace DataManagementX
