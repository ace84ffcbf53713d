#pragma once
// The simpler splash loader: once the policy is accepted it fills an image over `fillTime` seconds
// of game time, then loads the next scene directly (no loading screen, no ad).
#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "engine/ui/ui_image.h"
#include "game/shell/all_scenes.h"
#include "game/shell/policy_subscription.h"

namespace glowcare {

class DummySplashLoading : public eng::Component {
public:
    eng::ui::UIImage* fillImage = nullptr;
    float fillTime = 3;
    AllScenes nextScene = AllScenes::Main;

    void OnEnable() override;
    void OnDisable() override { policy_.unsubscribe(); }

    static void fields(eng::Fields<DummySplashLoading> f);

private:
    eng::Routine fill();
    PolicySubscription policy_;
};

}  // namespace glowcare
