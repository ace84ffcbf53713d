#pragma once
// The configuration of the simulated ad networks and consent platform (the "admob", "max" and
// "consent" sections of the services file). services/README.md lists every field with its default.
#include <optional>
#include <string>
#include <vector>

namespace services {

/// What one load of an ad answers.
struct AdLoadOutcome {
    enum class Kind { Fill, NoFill, Error } kind = Kind::Fill;
    std::string message;  // the error's text
    bool operator==(const AdLoadOutcome&) const = default;
};

/// One ad format of one network. Full-screen formats use showError and closeAfter (and the rewarded
/// one watchSeconds); MAX's formats name their network, and its banners and MRecs use refreshSeconds.
struct AdFormatSim {
    double loadLatency = 1.5;
    /// Answered in order by successive loads; the last one repeats.
    std::vector<AdLoadOutcome> outcomes{AdLoadOutcome{}};
    /// A show fails with this message.
    std::optional<std::string> showError;
    /// US dollars per impression (AdMob pays it as micros).
    double revenue = 0.01;
    /// The mediated network MAX names for the impression.
    std::string network = "AppLovin";
    /// Seconds before a full-screen ad offers its close button.
    double closeAfter = 3.0;
    /// Seconds a rewarded ad runs until the reward is earned.
    double watchSeconds = 5.0;
    /// Seconds between auto-refreshed banner and MRec loads.
    double refreshSeconds = 30.0;
};

struct AdNetworkSim {
    double initLatency = 0.8;
    /// MAX only: whether the start-up reports success, and the country it found ("" for none).
    bool initSuccess = true;
    std::string countryCode = "US";
    AdFormatSim interstitial, rewarded, appOpen, banner, mrec, collapsibleBanner, immersive;
};

struct ConsentSim {
    enum class Geography { EEA, Other } geography = Geography::Other;
    /// In the EEA, whether a consent form is asked for until the player has answered one.
    bool formRequired = true;
    /// All purposes, none, the custom purpose string, or whatever the player clicks.
    enum class Answer { All, None, Custom, Player } answer = Answer::All;
    std::string purposeConsents = "11111111111";
    /// Seconds the simulated player takes to answer (not for Answer::Player).
    double answerAfter = 1.5;
    std::optional<std::string> updateError;
    std::optional<std::string> formError;
    double updateLatency = 0.6;
    double formLatency = 0.5;
};

struct AdSimsConfig {
    AdNetworkSim admob = defaultAdmob();
    AdNetworkSim max = defaultMax();
    ConsentSim consent;
    /// Brings up the SDK's developer panel of ad buttons over the game.
    bool adsTestPanel = false;

    static AdNetworkSim defaultAdmob();
    static AdNetworkSim defaultMax();
};

}  // namespace services
