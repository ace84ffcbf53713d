/*
 * Once the policy subscription fires, runs a routine that fills the bar frame by frame and then
 * loads the next scene.
 */
#include "game/shell/dummy_splash_loading.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/data/scene_manager.h"

namespace glowcare {

void DummySplashLoading::fields(eng::Fields<DummySplashLoading> f) {
    f.add("fillImage", &DummySplashLoading::fillImage);
    f.add("fillTime", &DummySplashLoading::fillTime);
    f.add("nextScene", &DummySplashLoading::nextScene);
}

void DummySplashLoading::OnEnable() {
    policy_.subscribe([this] { StartRoutine(fill()); });
}

eng::Routine DummySplashLoading::fill() {
    float amount = 0;
    while (amount < 1) {
        // A fillTime of 3 at 60 frames a second takes about 180 steps of 1/180; zero or less fills
        // in one. The last step can pass 1, hence the clamp below.
        amount += fillTime > 0 ? eng::Time::deltaTime() / fillTime : 1.0f;
        if (fillImage) fillImage->fillAmount = eng::clamp01(amount);
        co_await eng::nextFrame();
    }
    if (const char* name = sceneName(nextScene)) eng::world().require<eng::SceneManager>().LoadScene(name);
}

}  // namespace glowcare
