#include "game/shell/splash.h"

#include "game/data/game_data.h"
#include "game/shell/ad_constants.h"
#include "monetization/sdk/monetization_preferences.h"

namespace glowcare {

void Splash::fields(eng::Fields<Splash> f) {
    f.add("loadingHandler", &Splash::loadingHandler);
    f.method("OnPolicyAccepted", &Splash::OnPolicyAccepted);
}

void Splash::OnPolicyAccepted() {
    // An ad-free period earned by rewarded ads lasts until the application restarts.
    ov::MonetizationPreferences::AdsRemovedForSession.Set(false);
    AdConstants::adCount = 0;
    GameData::Instance().SelectedMode = GameModes::Skincare;
    if (loadingHandler) loadingHandler->LoadScene(AllScenes::Main);
}

}  // namespace glowcare
