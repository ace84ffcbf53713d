/*
 * Shows a consent card on an overlay of its own and delivers a single answer. open stores the
 * callback, builds the card and makes it visible at once. The buttons and outside callers both go
 * through answer, which removes the form and then reports the choice. The privacy-options variant
 * differs in its title only.
 */
#include "services/sims/ad_screen/consent_form_view.h"

#include "services/sims/ad_screen/ad_art.h"
#include "services/sims/ad_screen/ad_ui.h"

namespace services {
namespace {
using adui::Place;
namespace colors = adart::colors;
// The highest of the ad overlays, above banners at 1000 and full-screen ads at 2000.
constexpr int kSortingOrder = 3000;
constexpr eng::Color kBlue{0.10f, 0.45f, 0.91f, 1};
constexpr eng::Color kBlueSoft{0.91f, 0.95f, 1.0f, 1};
constexpr eng::Color kBody{0.24f, 0.25f, 0.28f, 1};
}  // namespace

ConsentFormView* ConsentFormView::open(eng::World& world, bool privacyOptions,
                                       std::function<void(ConsentChoice)> answered) {
    eng::GameObject* root = adui::overlayRoot(world, "ConsentForm", kSortingOrder);
    auto* view = root->AddComponent<ConsentFormView>();
    // Must not be empty: answer takes an empty callback to mean the form was already answered and
    // returns without closing it.
    view->answered_ = std::move(answered);
    view->build(privacyOptions);
    root->SetActive(true);
    return view;
}

void ConsentFormView::build(bool privacyOptions) {
    eng::World& world = *gameObject()->world();
    eng::GameObject* root = gameObject();
    adui::image(world, "Scrim", root, Place::fill(), nullptr, colors::scrim, true);
    eng::GameObject* card =
        adui::panel(world, "Card", root, Place::at({0.5f, 0.5f}, {960, 1380}), 36, eng::Color::white(), true)
            ->gameObject();
    adui::flowerMark(world, "AppIcon", card, Place::at({0.5f, 0}, {120, 120}, {0, 110}));
    adui::text(world, "Title", card, Place::at({0.5f, 0}, {860, 200}, {0, 290}),
               privacyOptions ? "Privacy options" : "Glow Care asks for your consent to use your personal data to:", 50,
               colors::ink);
    const char* purposes[] = {
        "Personalised advertising and content, advertising and content measurement, audience research and services "
        "development",
        "Store and/or access information on a device"};
    // Distance from the card's top. The rows start at 430 and 590, each text box being 140 high
    // with 20 to the next.
    float y = 430;
    for (const char* purpose : purposes) {
        adui::image(world, "Bullet", card, Place::at({0, 0}, {22, 22}, {70, y + 18}, {0, 0}), adart::disc(), kBlue);
        adui::text(world, "Purpose", card, Place::at({0, 0}, {760, 140}, {116, y}, {0, 0}), purpose, 36, kBody,
                   eng::ui::TextAnchor::UpperLeft, "body");
        y += 160;
    }
    adui::text(
        world, "Details", card, Place::at({0.5f, 0}, {840, 250}, {0, 840}),
        "Your personal data will be processed and information from your device (cookies, unique identifiers and other "
        "device data) may be stored by, accessed by and shared with our ad partners, or used by this app. You can "
        "change your choices at any time in the app's settings.",
        30, kBody, eng::ui::TextAnchor::UpperLeft, "body");

    struct Option {
        const char* name;
        const char* label;
        ConsentChoice choice;
        bool primary;
    };
    const Option options[] = {{"ConsentFormConsent", "Consent", ConsentChoice::All, true},
                              {"ConsentFormDoNotConsent", "Do not consent", ConsentChoice::None, false},
                              {"ConsentFormManageOptions", "Manage options", ConsentChoice::Custom, false}};
    // Offset of a button's lower edge from the card's lower edge. The steps of 136 are 112 of
    // button and 24 of gap, giving -300, -164 and -28, so the options run from top to bottom in
    // array order.
    float buttonY = -300;
    for (const Option& o : options) {
        auto* b = adui::panel(world, o.name, card, Place::at({0.5f, 1}, {820, 112}, {0, buttonY}, {0.5f, 1}), 56,
                              o.primary ? kBlue : kBlueSoft, true);
        adui::text(world, "Label", b->gameObject(), Place::fill(), o.label, 44,
                   o.primary ? eng::Color::white() : kBlue);
        // The choice is copied into the handler because the options array is gone by the time a
        // button is clicked.
        adui::button(b->gameObject(), [this, choice = o.choice] { answer(choice); });
        buttonY += 136;
    }
}

void ConsentFormView::answer(ConsentChoice choice) {
    if (!answered_) return;
    auto answered = std::move(answered_);
    // A moved-from std::function has no specified state, so it is emptied explicitly; the check
    // above relies on that to ignore a second answer.
    answered_ = nullptr;
    eng::Destroy(gameObject());
    // Called last and from a local, so the callback does not depend on the view's member and finds
    // the form already on its way out.
    answered(choice);
}

}  // namespace services
