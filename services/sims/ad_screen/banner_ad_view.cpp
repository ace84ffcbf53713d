/*
 * Builds the object tree of a banner-type ad under one root and passes its clicks back through
 * hooks. Both factories follow the same order: add the component, store the hooks, run build, then
 * set root_, which setVisible and remove need afterwards. The root is the canvas or holder around
 * the ad, not the named ad object inside it. An expanded panel is a child of the ad body, so it is
 * shown, hidden and removed with the ad, while collapse takes away the panel alone.
 */
#include "services/sims/ad_screen/banner_ad_view.h"

#include <algorithm>

#include "services/sims/ad_screen/ad_art.h"

namespace services {
namespace {
using adui::Place;
namespace colors = adart::colors;
// Below the 2000 of the full-screen ads and the 3000 of the consent form, so both cover a banner.
constexpr int kSortingOrder = 1000;
constexpr float kExpandedHeight = 820;
}  // namespace

BannerAdView* BannerAdView::create(eng::World& world, const std::string& name, BannerLook look, const Place& place,
                                   BannerAdHooks hooks, bool expanded) {
    eng::GameObject* canvas = adui::overlayRoot(world, name + "Canvas", kSortingOrder);
    auto* view = canvas->AddComponent<BannerAdView>();
    view->hooks_ = std::move(hooks);
    view->build(name, look, canvas, place, expanded);
    view->root_ = canvas;
    return view;
}

BannerAdView* BannerAdView::createUnder(eng::World& world, eng::GameObject* parent, const std::string& name,
                                        const Place& place, BannerAdHooks hooks) {
    eng::GameObject* holder = adui::node(world, name + "Holder", parent, Place::fill());
    // Switched off before the content is added: the parent may already be on screen, and nothing
    // of the ad may show until setVisible(true).
    holder->SetActive(false);
    auto* view = holder->AddComponent<BannerAdView>();
    view->hooks_ = std::move(hooks);
    view->build(name, BannerLook::Tile, holder, place, false);
    view->root_ = holder;
    return view;
}

void BannerAdView::build(const std::string& name, BannerLook look, eng::GameObject* parent, const Place& place,
                         bool expanded) {
    eng::World& world = *parent->world();
    const float h = place.size.y;
    eng::ui::UIImage* body = nullptr;
    if (look == BannerLook::Strip) {
        body = adui::panel(world, name, parent, place, 18, colors::card, true);
        eng::GameObject* b = body->gameObject();
        const float icon = h - 22;
        adui::flowerMark(world, "Icon", b, Place::at({0, 0.5f}, {icon, icon}, {14, 0}, {0, 0.5f}));
        // The button takes 24% of the width up to 220: a strip 600 wide gets 144, one 1000 wide
        // gets 220.
        const float ctaW = std::min(220.0f, place.size.x * 0.24f);
        // With stretched anchors the size is added to the anchor span, so a negative width is an
        // inset. For a 1000 x 150 strip the icon is 128, the text starts at 162 and is 1000 - 412
        // = 588 wide, ending at 750. The Play panel starts at 762, which leaves a gap of 12.
        adui::text(world, "Title", b, Place{{0, 0}, {1, 0.55f}, {0, 0}, {icon + 34, 8}, {-(icon + 34 + ctaW + 30), -8}},
                   "Petal Pop", static_cast<int>(h * 0.36f), colors::ink, eng::ui::TextAnchor::LowerLeft);
        adui::text(world, "Tagline", b,
                   Place{{0, 0.55f}, {1, 1}, {0, 0}, {icon + 34, 0}, {-(icon + 34 + ctaW + 30), -10}},
                   "Match blooms. Grow a garden.", static_cast<int>(h * 0.24f), colors::ink.withAlpha(0.75f),
                   eng::ui::TextAnchor::UpperLeft, "body");
        auto* cta = adui::panel(world, "Play", b, Place::at({1, 0.5f}, {ctaW, h * 0.56f}, {-18, 0}, {1, 0.5f}), 30,
                                colors::cta);
        adui::text(world, "Label", cta->gameObject(), Place::fill(), "Play", static_cast<int>(h * 0.3f),
                   eng::Color::white());
        adui::adBadge(world, b, Place::at({0, 0}, {h * 0.36f, h * 0.22f}, {6, 6}, {0, 0}), h * 0.22f);
    } else {
        // Card (MRec) and tile (immersive): the garden scene in a rounded frame.
        body = adui::panel(world, name, parent, place, look == BannerLook::Card ? 28 : 22, colors::card, true);
        eng::GameObject* b = body->gameObject();
        adui::image(world, "Sky", b, Place::fill(10), adart::gradient(colors::skyTop, colors::skyBottom),
                    eng::Color::white());
        const bool card = look == BannerLook::Card;
        const float mark = card ? h * 0.42f : h * 0.78f;
        adui::flowerMark(world, "Logo", b,
                         card ? Place::at({0.5f, 0.0f}, {mark, mark}, {0, h * 0.28f})
                              : Place::at({0, 0.5f}, {mark, mark}, {h * 0.12f, 0}, {0, 0.5f}));
        if (card) {
            adui::text(world, "Title", b, Place::at({0.5f, 0}, {place.size.x - 60, h * 0.13f}, {0, h * 0.57f}),
                       "Petal Pop", static_cast<int>(h * 0.11f), colors::ink);
            adui::text(world, "Tagline", b, Place::at({0.5f, 0}, {place.size.x - 60, h * 0.09f}, {0, h * 0.68f}),
                       "Match blooms. Grow your dream garden.", static_cast<int>(h * 0.058f), colors::ink,
                       eng::ui::TextAnchor::MiddleCenter, "body");
            auto* cta = adui::panel(world, "Play", b,
                                    Place::at({0.5f, 1}, {place.size.x * 0.55f, h * 0.14f}, {0, -h * 0.06f}, {0.5f, 1}),
                                    40, colors::cta);
            adui::text(world, "Label", cta->gameObject(), Place::fill(), "Play free", static_cast<int>(h * 0.075f),
                       eng::Color::white());
        } else {
            // All offsets follow the height. The mark runs from 0.12h to 0.90h and the text starts
            // at 0.78h + 0.22h = h, so a tile 100 high has its mark from 12 to 90 and its text
            // from 100. The extra 30 in the width is the margin on the right.
            adui::text(world, "Title", b,
                       Place{{0, 0}, {1, 0.55f}, {0, 0}, {mark + h * 0.22f, 12}, {-(mark + h * 0.22f + 30), -12}},
                       "Petal Pop", static_cast<int>(h * 0.3f), colors::ink, eng::ui::TextAnchor::LowerLeft);
            adui::text(world, "Tagline", b,
                       Place{{0, 0.55f}, {1, 1}, {0, 0}, {mark + h * 0.22f, 0}, {-(mark + h * 0.22f + 30), -16}},
                       "Match blooms. Grow your dream garden.", static_cast<int>(h * 0.16f), colors::ink,
                       eng::ui::TextAnchor::UpperLeft, "body");
        }
        adui::adBadge(world, b,
                      Place::at({0, 0}, {h * (card ? 0.12f : 0.2f), h * (card ? 0.07f : 0.12f)}, {18, 18}, {0, 0}),
                      h * (card ? 0.07f : 0.12f));
    }
    // The Play panel is only drawn; this one button on the body takes the clicks. The hook is
    // looked up at click time, so clearing hooks_ silences it.
    adui::button(body->gameObject(), [this] {
        if (hooks_.clicked) hooks_.clicked();
    });
    if (!expanded) return;
    // The expanded part opens away from the screen edge the banner sits on.
    const bool atTop = place.pivot.y < 0.5f;
    // Joins the panel's near edge to the ad's far edge, leaving the strip uncovered. A top ad uses
    // anchor y 1 with pivot y 0 and grows 820 down from its lower edge; a bottom ad uses 0 and 1
    // and grows up.
    const Place open =
        Place::at({0.5f, atTop ? 1.0f : 0.0f}, {place.size.x, kExpandedHeight}, {0, 0}, {0.5f, atTop ? 0.0f : 1.0f});
    auto* panel = adui::panel(world, name + "Expanded", body->gameObject(), open, 28, colors::card, true);
    expandedPanel_ = panel->gameObject();
    adui::image(world, "Sky", expandedPanel_, Place::fill(10), adart::gradient(colors::skyTop, colors::skyBottom),
                eng::Color::white());
    adui::flowerMark(world, "Logo", expandedPanel_, Place::at({0.5f, 0.42f}, {360, 360}));
    adui::text(world, "Title", expandedPanel_, Place::at({0.5f, 0.78f}, {place.size.x - 80, 120}), "Petal Pop", 96,
               colors::ink);
    // Sits in the right corner farthest from the strip: the lower one for a top ad, the upper one
    // for a bottom ad.
    adui::closeButton(
        world, name + "Collapse", expandedPanel_,
        Place::at({1, atTop ? 1.0f : 0.0f}, {96, 96}, {-24, atTop ? -24.0f : 24.0f}, {1, atTop ? 1.0f : 0.0f}),
        [this] { collapse(); });
}

void BannerAdView::collapse() {
    if (!expandedPanel_) return;
    eng::Destroy(expandedPanel_);
    // Cleared before the hook runs, so a second call returns early and the collapse is reported
    // once.
    expandedPanel_ = nullptr;
    if (hooks_.collapsed) hooks_.collapsed();
}

// Only switches the root, so an ad hidden while expanded comes back expanded.
void BannerAdView::setVisible(bool visible) { root_->SetActive(visible); }

void BannerAdView::remove() {
    // The objects last until the end of the frame; with the hooks gone, a click in that time
    // reports nothing.
    hooks_ = {};
    eng::Destroy(root_);
}

}  // namespace services
