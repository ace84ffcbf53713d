#pragma once
// The only surface game code uses the SDK through: one-line forwarders grouped by area. Everything
// but Dispatcher::Add is main-thread only; callbacks handed back run on the main thread.
#include <functional>
#include <string>
#include <vector>

#include "monetization/remote/remote_config_manager.h"
#include "monetization/sdk/boxed.h"
#include "monetization/sdk/handler_list.h"

namespace ov {

class MonetizationServices {
public:
    class Ads {
    public:
        static void ShowBanner();
        static void HideBanner();
        static void DestroyBanner();
        static void ShowMRec();
        static void HideMRec();
        static void DestroyMRec();
        static void ShowImmersive(const std::string& placementName);
        static bool HasInterstitial();
        static void ShowInterstitial(const std::string& placementName);
        static void ExtendInterstitialTime();
        static bool HasRewarded();
        /// `onRewarded` runs once, on the main thread, when the reward is earned; never otherwise.
        static void ShowRewarded(std::function<void()> onRewarded, const std::string& placementName);
        static void ExtendAppOpenTime();
    };

    class Analytics {
    public:
        static void SendEvent(const std::string& eventName);
        static void SendEvent(const std::string& eventName, const BoxedMap& parameters);
        /// The array as a nested path ({a: {b: "c"}}; one element gives {a: ""}), sent to every
        /// event network.
        static void SendAppMetricaEvent(const std::string& eventName, const std::vector<std::string>& parameters);
    };

    class Remote {
    public:
        using OnFetchComplete = RemoteConfigManager::OnFetchComplete;
        static void AddOrUpdateValue(const std::string& key, Boxed value);
        template <class T>
        static T GetRemoteValue(const std::string& key) {
            return RemoteConfigManager::GetRemoteValue<T>(key).Value;
        }
    };

    class Internet {
    public:
        static bool IsAvaialble();
        static void ShowPanelIfRequired();
    };

    class SDK {
    public:
        struct OnPolicyAccepted {
            /// Accepted already: the handler runs during this call and is not kept (id 0).
            static HandlerId add(std::function<void()> handler);
            static void remove(HandlerId id);
        };
        static void Initialize();
        static void VisitPrivacyPolicy();
    };

    class Dispatcher {
    public:
        /// Any thread: runs `action` on the main thread during the SDK's next per-frame pass.
        static void Add(std::function<void()> action);
    };
};

}  // namespace ov
