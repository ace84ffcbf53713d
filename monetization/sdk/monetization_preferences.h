#pragma once
// The SDK's persistent facts in the engine's preference store, as typed handles with fixed keys.
#include <charconv>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/data/prefs.h"

namespace ov {

/// The current world's preference store.
eng::Prefs& preferenceStore();

class MonetizationPreferences {
public:
    /// A typed handle: bools as 1/0 integers (read as "greater than 0"), ints, floats, strings, and
    /// 64-bit integers as their decimal text; any other type writes nothing and reads its zero value.
    template <class T>
    struct Preferences {
        std::string Key;
        explicit Preferences(std::string key) : Key(std::move(key)) {}

        T Get() const {
            eng::Prefs& store = preferenceStore();
            if constexpr (std::is_same_v<T, bool>)
                return store.GetInt(Key, 0) > 0;
            else if constexpr (std::is_same_v<T, int>)
                return store.GetInt(Key, 0);
            else if constexpr (std::is_same_v<T, float>)
                return store.GetFloat(Key, 0.0f);
            else if constexpr (std::is_same_v<T, std::string>)
                return store.GetString(Key);
            else if constexpr (std::is_same_v<T, std::int64_t>) {
                std::string text = store.GetString(Key);
                std::int64_t value = 0;
                auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                return error == std::errc{} && end == text.data() + text.size() ? value : 0;
            } else
                return T{};
        }

        void Set(const T& value) const {
            eng::Prefs& store = preferenceStore();
            if constexpr (std::is_same_v<T, bool>)
                store.SetInt(Key, value ? 1 : 0);
            else if constexpr (std::is_same_v<T, int>)
                store.SetInt(Key, value);
            else if constexpr (std::is_same_v<T, float>)
                store.SetFloat(Key, value);
            else if constexpr (std::is_same_v<T, std::string>)
                store.SetString(Key, value);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                store.SetString(Key, std::to_string(value));
        }
    };

    /// A switch that reads false while `gate` is off, whatever it stores.
    struct GatedSwitch : Preferences<bool> {
        const Preferences<bool>& gate;
        GatedSwitch(std::string key, const Preferences<bool>& gateSwitch)
            : Preferences<bool>(std::move(key)), gate(gateSwitch) {}
        bool Get() const { return gate.Get() && Stored(); }
        bool Stored() const { return Preferences<bool>::Get(); }
    };

    static inline const Preferences<bool> PrivacyPolicy{"OVPrefs_PrivacyPolicy"};
    static inline const Preferences<bool> HasUserConsent{"OVPrefs_HasUserConsent"};
    /// No ad is personalised until consent has been obtained (none gathered yet, or the update or
    /// the form failed): the stored choice counts only from then on.
    static inline const GatedSwitch PersonalizedAds{"OVPrefs_PersonalizedAds", HasUserConsent};
    static inline const Preferences<bool> ConsentEuropeanArea{"OVPrefs_ConsentEuropeanArea"};
    static inline const Preferences<int> SessionCount{"OVPrefs_SessionCount"};
    static inline const Preferences<bool> AdsRemovedForSession{"RemoveAdsForSession"};
};

}  // namespace ov
