#pragma once
// The level's analytics: every moment goes to GameAnalytics, to the SDK's fan-out as "Progression"
// (except ratings) and straight to Firebase Analytics. The level number is the persisted 0-based
// SelectedLevel.
namespace glowcare {

class LevelAnalytics {
public:
    static void LevelStart();
    static void LevelComplete();
    static void LevelFail();
    static void LevelRetry();
    static void LevelSkip();
    static void RatingSent(int stars);
};

}  // namespace glowcare
