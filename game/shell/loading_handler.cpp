#include "game/shell/loading_handler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/data/scene_manager.h"
#include "engine/tween/tween.h"
#include "game/data/game_data.h"
#include "game/shell/ad_constants.h"
#include "game/shell/ad_requests.h"
#include "monetization/sdk/monetization_services.h"

namespace glowcare {

using ov::MonetizationServices;

void LoadingHandler::fields(eng::Fields<LoadingHandler> f) {
    f.add("LoadingPanel", &LoadingHandler::LoadingPanel);
    f.add("loadingImg", &LoadingHandler::loadingImg);
    f.add("slider", &LoadingHandler::slider);
    f.add("animWaitTime", &LoadingHandler::animWaitTime);
    f.add("loadDuration", &LoadingHandler::loadDuration);
    f.add("sliderStartPos", &LoadingHandler::sliderStartPos);
    f.add("sliderEndPos", &LoadingHandler::sliderEndPos);
    f.method("LoadScene", &LoadingHandler::LoadScene);
}

void LoadingHandler::LoadScene(AllScenes sceneName) {
    // A second tap while the bar fills would start another load and show the rectangle again.
    if (loading_) return;
    if (!glowcare::sceneName(sceneName)) {
        eng::Log::error(
            eng::cat("LoadingHandler on '", gameObject()->path(), "': no scene ", static_cast<int>(sceneName)));
        return;
    }
    AdConstants::showMRECAfterXLevels = MonetizationServices::Remote::GetRemoteValue<int>("ShowMRECAfterXLevels");
    if (AdConstants::showMRECAfterXLevels < GameData::Instance().UnlockedLevels) AdRequests::Current().ShowMRec();
    StartRoutine(load(sceneName));
}

void LoadingHandler::show(float progress) {
    if (loadingImg) loadingImg->fillAmount = progress;
    if (slider) slider->anchoredPosition = eng::Vec2::lerp(sliderStartPos, sliderEndPos, progress);
}

eng::Routine LoadingHandler::load(AllScenes scene) {
    loading_ = true;
    show(0);
    if (LoadingPanel) LoadingPanel->SetActive(true);
    co_await eng::realSeconds(animWaitTime);

    auto operation = eng::world().require<eng::SceneManager>().LoadSceneAsync(glowcare::sceneName(scene));
    operation->allowSceneActivation = false;
    float progress = 0;
    while (progress < 1) {
        const float step = loadDuration > 0 ? eng::Time::deltaTime() / loadDuration : 1.0f;
        progress = std::clamp(progress + step, 0.0f, 1.0f);
        show(progress);
        co_await eng::nextFrame();
    }
    operation->allowSceneActivation = true;
    if (slider) eng::tween::kill(slider->gameObject());
    // A scene that failed to build (logged by the scene manager) leaves the player where they were.
    // The condition captures the plain pointer: `operation` above keeps the request alive for as long
    // as this routine runs.
    co_await eng::until([request = operation.get()] { return request->isDone; });
    if (operation->failed) {
        if (LoadingPanel) LoadingPanel->SetActive(false);
        loading_ = false;
    }
}

}  // namespace glowcare
