#pragma once
// The privacy-policy panel of the first launch. Until the player accepts, the monetization stack
// waits; acceptance is stored, so later launches never show the panel and every subscriber to the
// accepted event is called at once.
#include <functional>

#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "engine/ui/canvas.h"
#include "monetization/sdk/handler_list.h"

namespace ov {

class PrivacyPolicyPanel : public eng::Component {
public:
    eng::ui::Canvas* m_Canvas = nullptr;

    static void fields(eng::Fields<PrivacyPolicyPanel> f);

    struct OnPolicyAcceptedEvent {
        /// Accepted already: calls the handler now and keeps nothing (the id is 0). Otherwise the
        /// handler waits for acceptance.
        static HandlerId add(std::function<void()> handler);
        /// As add, but on acceptance the handler runs after every handler given to add, whenever
        /// that one subscribed: the SDK's own start-up continues this way, so the game's handler
        /// (subscribed by a scene that loads after the SDK has started) runs first.
        static void addLast(std::function<void()> handler);
        static void remove(HandlerId id);
    };

    void Start() override;
    void OnDestroy() override;

    /// Stores the acceptance, calls the waiting handlers in subscription order, those added last after
    /// the others (one that throws is logged and the others still run), hides the canvas and reports it.
    void Accept();
    void VisitLink();

    /// When no panel can be shown, the handlers that wait for it (the game's boot) are called once
    /// without storing an acceptance, so the game does not wait for a panel that never comes.
    static void releaseWithoutAcceptance();
    /// Forgets every waiting handler (world shutdown and tests).
    static void reset();
};

}  // namespace ov
