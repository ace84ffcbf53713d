/*
 * Keeps two lists of handlers that wait for the policy to be accepted, and runs them in one step
 * that also empties both. The stored PrivacyPolicy flag picks the path: while it is false a new
 * handler joins a list, and once it is true the handler runs inside the subscribing call. Accept
 * and releaseWithoutAcceptance share the same step, but only Accept sets the flag. The lists are
 * static, so they exist before a panel does.
 */
#include "monetization/consent/privacy_policy_panel.h"

#include "engine/core/world.h"
#include "monetization/sdk/boxed.h"
#include "monetization/sdk/monetization_debugger.h"
#include "monetization/sdk/monetization_initialize_on_load.h"
#include "monetization/sdk/monetization_preferences.h"
#include "monetization/sdk/outside_services.h"

namespace ov {
namespace {

HandlerList<>& _onPolicyAcceptedCallback() {
    static HandlerList<> handlers{Tag::SDK};
    return handlers;
}

HandlerList<>& afterTheOtherHandlers() {
    static HandlerList<> handlers{Tag::SDK};
    return handlers;
}

void forgetHandlers() {
    _onPolicyAcceptedCallback().clear();
    afterTheOtherHandlers().clear();
}

void reportToAppMetrica(const char* state) {
    OutsideServices::appMetrica().ReportEvent("Monetization", toJson(BoxedMap{{"PrivacyPolicy", state}}).dump());
}

void raiseAndForget() {
    // Acceptance is permanent: the handlers have been told and are not called again.
    _onPolicyAcceptedCallback().raise();
    afterTheOtherHandlers().raise();
    forgetHandlers();
}

}  // namespace

void PrivacyPolicyPanel::fields(eng::Fields<PrivacyPolicyPanel> f) {
    f.add("m_Canvas", &PrivacyPolicyPanel::m_Canvas);
    f.method("Accept", &PrivacyPolicyPanel::Accept);
    f.method("VisitLink", &PrivacyPolicyPanel::VisitLink);
}

HandlerId PrivacyPolicyPanel::OnPolicyAcceptedEvent::add(std::function<void()> handler) {
    if (!MonetizationPreferences::PrivacyPolicy.Get()) return _onPolicyAcceptedCallback().add(std::move(handler));
    if (handler) handler();
    return 0;
}

void PrivacyPolicyPanel::OnPolicyAcceptedEvent::addLast(std::function<void()> handler) {
    if (!MonetizationPreferences::PrivacyPolicy.Get()) {
        afterTheOtherHandlers().add(std::move(handler));
        return;
    }
    if (handler) handler();
}

// Looks only in the first list. addLast returns no id, so its handlers stay until they are raised
// or all are cleared.
void PrivacyPolicyPanel::OnPolicyAcceptedEvent::remove(HandlerId id) { _onPolicyAcceptedCallback().remove(id); }

void PrivacyPolicyPanel::Start() {
    eng::World::current().CreateObject("MonetizationDebugger")->AddComponent<MonetizationDebugger>();
    reportToAppMetrica("Show");
}

// Handlers still waiting are dropped uncalled when the panel goes; after Accept the lists are
// already empty.
void PrivacyPolicyPanel::OnDestroy() { forgetHandlers(); }

void PrivacyPolicyPanel::Accept() {
    // Stored before the handlers run, so that one which subscribes again from inside its call is
    // run at once instead of joining a list that is about to be cleared.
    MonetizationPreferences::PrivacyPolicy.Set(true);
    raiseAndForget();
    if (m_Canvas) m_Canvas->setEnabled(false);
    reportToAppMetrica("Accept");
}

void PrivacyPolicyPanel::VisitLink() { MonetizationInitializeOnLoad::VisitPrivacyPolicy(); }

// The flag stays false, so a handler added after this waits again.
void PrivacyPolicyPanel::releaseWithoutAcceptance() { raiseAndForget(); }

void PrivacyPolicyPanel::reset() { forgetHandlers(); }

}  // namespace ov
