#pragma once
// A simulated banner-type ad on screen: a Petal Pop strip (banner), a card (MRec) or a wide tile
// (immersive) with the "Ad" label, at the place and size the network was asked for. The whole ad
// is a button (a click on the ad). A collapsible banner starts expanded, with a collapse button.
//
// Object names (automation): the ad itself carries its name (MaxBannerAd, MaxMRecAd,
// AdmobBannerAd, AdmobCollapsibleBannerAd, ImmersiveAd); a collapsible one's collapse button is
// <Name>Collapse.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "services/sims/ad_screen/ad_ui.h"

namespace services {

enum class BannerLook { Strip, Card, Tile };

struct BannerAdHooks {
    std::function<void()> clicked;
    /// The player collapsed an expanded collapsible banner.
    std::function<void()> collapsed;
};

class BannerAdView : public eng::Component {
public:
    /// On an overlay canvas of its own, hidden until shown.
    static BannerAdView* create(eng::World& world, const std::string& name, BannerLook look, const adui::Place& place,
                                BannerAdHooks hooks, bool expanded = false);
    /// Under a UI object of the game's (an immersive ad in the menu's list), hidden until shown.
    static BannerAdView* createUnder(eng::World& world, eng::GameObject* parent, const std::string& name,
                                     const adui::Place& place, BannerAdHooks hooks);

    void setVisible(bool visible);
    /// Removes the ad from the screen (its root object goes at the end of the frame).
    void remove();
    std::shared_ptr<const bool> alive() const { return alive_; }
    ~BannerAdView() override { *alive_ = false; }

private:
    void build(const std::string& name, BannerLook look, eng::GameObject* parent, const adui::Place& place,
               bool expanded);
    void collapse();
    eng::GameObject* root_ = nullptr;  // what show and hide switch
    eng::GameObject* expandedPanel_ = nullptr;
    BannerAdHooks hooks_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
