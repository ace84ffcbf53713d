#pragma once
// The SDK fixture with the ad networks and the consent platform in reach: a later launch with the
// policy accepted (unless told otherwise), the runtime ticking, ads started from a configuration
// record with ids for every unit, and helpers to wait for, see and click what the simulators draw.
#include <functional>
#include <string>

#include "monetization/sdk/configuration_records.h"
#include "support/sdk_fixture.h"

namespace testing_support {

struct AdsLaunch {
    int sessionCount = 2;  // the launch this is (1: the first)
    bool hasUserConsent = true;
    bool policyAccepted = true;
    bool analytics = true;      // start analytics (Firebase comes up 0.3 s later)
    bool workerThread = false;  // the libraries' events on a worker thread, as in the app
    /// How the simulators deliver, when not as workerThread says (a slowed-down worker).
    std::shared_ptr<services::Completions> completions;
};

class AdsFixture : public SdkFixture {
protected:
    using Launch = AdsLaunch;

    /// Installs the simulators, sets the launch's preferences, starts the runtime and analytics.
    void launch(services::ServicesConfig config = {}, Launch how = {});
    /// Ad units with an id for every format of both networks.
    static ov::AdUnitsConfiguration adUnits(bool showAppOpenOnLoad = false);
    /// AdsManager::Initialize with `units`, then frames until both networks are up (at most 3 s).
    void startAds(const ov::AdUnitsConfiguration& units = adUnits());

    /// Steps frames until `done` holds or `seconds` have passed; whether it held. With a worker
    /// thread each frame also gives the worker a moment, so simulated time does not run away.
    bool runUntil(const std::function<bool()>& done, float seconds = 10);
    /// Steps frames for `seconds`, as runUntil does.
    void settle(float seconds) {
        runUntil([] { return false; }, seconds);
    }
    /// The active object at `path` (an ad's root, a button), or null.
    eng::GameObject* shown(const std::string& path);
    /// Clicks the named UI button as a player would; fails the test when it cannot be clicked.
    void click(const std::string& button);
    /// Whether the named UI button could be clicked now.
    bool clickable(const std::string& button);
    /// Recorded calls of one service, as "Call" texts in order.
    std::vector<std::string> callsOf(const std::string& service) const;
    /// How many "FirebaseAnalytics.LogEvent" lines name `event`.
    int firebaseEvents(const std::string& event) const;
    /// Online, with every network and the consent platform answering within 0.1 s.
    static services::ServicesConfig fastConfig();

private:
    bool worker_ = false;
};

}  // namespace testing_support
