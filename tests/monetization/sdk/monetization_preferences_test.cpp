/*
 * Checks how typed preference handles map onto the engine's key-value store. Values go in through
 * a handle and are read back from the raw store, or the other way round, so both the stored form
 * and the conversion are covered. The shared handles are then checked against their literal key
 * names.
 */
#include "monetization/sdk/monetization_preferences.h"

#include <gtest/gtest.h>

#include "engine/data/prefs.h"
#include "support/test_world.h"

namespace {

using Prefs = ov::MonetizationPreferences;

TEST(MonetizationPreferencesTest, StorageFormsByType) {
    testing_support::TestWorld tw;
    auto& store = tw.prefs();

    Prefs::Preferences<bool> flag("flag");
    EXPECT_FALSE(flag.Get()) << "a bool never written reads false";
    store.SetInt("flag", 5);
    EXPECT_TRUE(flag.Get()) << "any integer above 0 reads true";
    flag.Set(false);
    // The fallback of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(store.GetInt("flag", -1), 0);
    flag.Set(true);
    EXPECT_EQ(store.GetInt("flag", -1), 1);

    Prefs::Preferences<float> ratio("ratio");
    ratio.Set(0.25f);
    EXPECT_FLOAT_EQ(store.GetFloat("ratio"), 0.25f);

    Prefs::Preferences<std::string> name("name");
    name.Set("x");
    EXPECT_EQ(store.GetString("name"), "x");

    Prefs::Preferences<std::int64_t> big("big");
    // Five billion does not fit in 32 bits, so 64-bit values are kept as decimal text.
    big.Set(5000000000);
    EXPECT_EQ(store.GetString("big"), "5000000000");
    EXPECT_EQ(big.Get(), 5000000000);
    // Leading digits are not enough: the result is 0, not 12.
    store.SetString("big", "12abc");
    EXPECT_EQ(big.Get(), 0) << "a 64-bit handle whose text is not a number reads 0";

    Prefs::Preferences<double> other("other");
    other.Set(2.5);
    EXPECT_FALSE(store.HasKey("other")) << "other types write nothing";
    EXPECT_EQ(other.Get(), 0.0);
}

TEST(MonetizationPreferencesTest, HandlesUseTheStoredKeys) {
    testing_support::TestWorld tw;
    // The keys are spelled out because changing one would cut the handle off from values already
    // saved under the old name. Note that AdsRemovedForSession has no OVPrefs_ prefix.
    const std::pair<const std::string&, std::string> keys[] = {
        {Prefs::PrivacyPolicy.Key, "OVPrefs_PrivacyPolicy"},
        {Prefs::HasUserConsent.Key, "OVPrefs_HasUserConsent"},
        {Prefs::PersonalizedAds.Key, "OVPrefs_PersonalizedAds"},
        {Prefs::ConsentEuropeanArea.Key, "OVPrefs_ConsentEuropeanArea"},
        {Prefs::SessionCount.Key, "OVPrefs_SessionCount"},
        {Prefs::AdsRemovedForSession.Key, "RemoveAdsForSession"},
    };
    for (auto& [actual, expected] : keys) EXPECT_EQ(actual, expected);
    EXPECT_EQ(Prefs::SessionCount.Get(), 0) << "a fresh install has no sessions";
}

}  // namespace
