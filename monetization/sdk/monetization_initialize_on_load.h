#pragma once
// The SDK's own start-up: the session count and AppMetrica before the first scene, then the runtime
// object, the remote defaults and the privacy panel; analytics, ads and consent wait for the accepted
// policy and the internet.
namespace ov {

class MonetizationInitializeOnLoad {
public:
    static constexpr const char* Version = "5.1.1";
    static constexpr const char* Release_Date = "September 30, 2025";

    /// Before the first scene loads.
    static void Activate();
    /// After the first scene's objects exist and are enabled, before their first frame.
    static void OnGameInitialized();
    /// Runs once per process; a second call is refused with a warning. A failing step is logged and
    /// the steps after it still run.
    static void Initialize();
    static void LoadPrivacyPolicyPanel();
    /// Waits (1 s between tests, without blocking frames) until the device is online, then starts
    /// analytics, ads 1 s later and consent 2 s later.
    static void OnAccepted();
    static void InitAds();
    static void GatherConsent();
    static void SetDefaultRemoteValues();
    static void VisitPrivacyPolicy();

    /// Where start-up copies the remote "ShowCollapsibleUsAfterXLevels" (the game points it at its
    /// own constant; the SDK cannot see the game).
    static inline int* showCollapsibleUsAfterXLevelsTarget = nullptr;

    /// Allows a new start-up (world shutdown and tests).
    static void reset();
};

}  // namespace ov
