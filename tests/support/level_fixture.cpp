#include "support/level_fixture.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/data/resources.h"
#include "engine/data/scene_loader.h"
#include "engine/data/scene_manager.h"
#include "game/level/gameplay_manager.h"
#include "game/level/level_tasks_manager.h"
#include "game/level/ui_manager.h"
#include "game/shell/ad_constants.h"
#include "game/shell/loading_handler.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/sdk/monetization_initialize_on_load.h"
#include "monetization/sdk/monetization_runtime.h"

namespace testing_support {

// The reward is taken out of the list before it runs, because it may ask for another rewarded ad,
// which adds to the same list.
void FakeAds::earn() {
    ASSERT_FALSE(pending_.empty()) << "no rewarded ad is showing";
    auto reward = std::move(pending_.front());
    pending_.erase(pending_.begin());
    reward();
}

// Drops the oldest pending reward without calling it, so the game never hears that the ad was
// watched.
void FakeAds::close() {
    ASSERT_FALSE(pending_.empty()) << "no rewarded ad is showing";
    pending_.erase(pending_.begin());
}

// Matches the whole text, placement included: "ShowRewarded" alone does not count
// "ShowRewarded:Hint".
int FakeAds::count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// The mark is an index into calls, limited to the present size: if a test empties calls after
// marking at 5, the result is empty rather than a range past the end.
std::vector<std::string> FakeAds::sinceMark() const {
    return {calls.begin() + static_cast<std::ptrdiff_t>(std::min(mark_, calls.size())), calls.end()};
}

// Answers before returning, so a test needs no frames to see the result; a review info comes only
// when no error is set.
void FakeStoreReview::requestReviewFlow(RequestDone done) {
    ++requests;
    if (requestError.empty())
        done("", eng::ReviewInfo{"review-1"});
    else
        done(requestError, std::nullopt);
}

void FakeStoreReview::launchReviewFlow(const eng::ReviewInfo&, LaunchDone done) {
    ++launches;
    done("");
}

// The state left by other code is cleared before the services go in and the remote defaults are
// applied, so those defaults are not wiped again.
LevelFixture::LevelFixture() {
    glowcare::AdConstants::ResetToDefaults();
    glowcare::GameData::SetInstance(nullptr);
    glowcare::AdRequests::Use(ads);
    installServices();
    ov::MonetizationInitializeOnLoad::SetDefaultRemoteValues();
    eng::AudioListener::setPaused(false);
}

LevelFixture::~LevelFixture() {
    glowcare::AdRequests::Use(nullptr);
    glowcare::GameData::SetInstance(nullptr);
    glowcare::AdConstants::ResetToDefaults();
    eng::AudioListener::setPaused(false);
}

void LevelFixture::load(const std::string& levelTemplate, glowcare::GameModes mode, int levelIndex) {
    // A scene change under way finishes first: the scene manager serves its loads in order.
    if (auto* loader = tw.world().FindObjectOfType<glowcare::LoadingHandler>(); loader && loader->loading()) tw.run(6);
    // Mode and index are chosen before the scene loads, so its objects find them in place when
    // they start.
    data().SelectedMode = mode;
    data().SelectedLevel = levelIndex;
    ASSERT_TRUE(tw.world().require<eng::SceneManager>().LoadSceneNow("Game"));
    auto level = tw.resources().load<eng::Template>(levelTemplate);
    ASSERT_TRUE(level) << "no template " << levelTemplate;
    // The lists belong to the gameplay manager, which exists only once the scene is loaded. The
    // HUD builds the level on the next frame, so the template is in its slot in time.
    auto& list = mode == glowcare::GameModes::Sorting ? gameplay().SortingLevels : gameplay().Levels;
    // Grows the list but never shortens it: index 3 on a list of two makes four entries, with
    // entry 2 left empty.
    if (list.size() <= static_cast<std::size_t>(levelIndex)) list.resize(static_cast<std::size_t>(levelIndex) + 1);
    list[static_cast<std::size_t>(levelIndex)] = level;
}

// Writes the level as JSON text and returns the path to load it by. Two tasks give objects with
// ids task0 and task1, which the task list refers to as "#task0" and "#task1". The path depends on
// the number of tasks alone, so levels with the same number but another time or reward share one
// file.
std::string LevelFixture::taskLevel(int tasks, float levelTime, int reward) {
    std::string list, objects;
    for (int i = 0; i < tasks; ++i) {
        list += (i ? ", " : "") + std::string("\"#task") + std::to_string(i) + "\"";
        objects += (i ? ", " : "") + std::string("{\"id\": \"task") + std::to_string(i) + "\", \"name\": \"Task" +
                   std::to_string(i) + "\"}";
    }
    const std::string name = "test/tasks_" + std::to_string(tasks);
    // The "clean" object always ends the children, so the comma before it is written only when
    // there are tasks; with none, the list stays valid JSON.
    tw.writeContent("templates/" + name + ".json",
                    R"({"version": 1, "root": {"id": "level", "name": "TaskLevel", "components": [
                         {"type": "LevelManager", "levelTime": )" +
                        std::to_string(levelTime) + R"(, "reward": )" + std::to_string(reward) + R"(,
                          "before": "art/character/portrait_before", "after": ["art/character/portrait_after"],
                          "complete": ["art/character/completion"]},
                         {"type": "LevelTasksManager", "AllTasks": [)" +
                        list + R"(], "CleanParticles": "#clean"}],
                       "children": [)" +
                        objects + (tasks ? ", " : "") +
                        R"({"id": "clean", "name": "Clean", "active": false, "components": [
                           {"type": "ParticleSystem", "playOnAwake": false, "looping": false}]}]}})");
    return name;
}

void LevelFixture::startAnalytics() {
    // The SDK's runtime object brings the services' answers to the main thread; it survives scenes.
    tw.world().CreateObject("MonetizationObject")->AddComponent<ov::MonetizationRuntime>();
    ov::AnalyticsManager::Initialize();
    // Firebase is ready only after its dependency check, about 0.3 s, so half a second is enough.
    tw.run(0.5f);
    ASSERT_TRUE(ov::AnalyticsManager::IsNetworkInitialized<ov::FirebaseAnalyticsNetwork>());
}

// Six seconds outlast the loading screen; load waits the same time for a scene change under way.
std::string LevelFixture::sceneAfterLoading() {
    tw.run(6);
    return tw.world().activeScene().name();
}

// Throws instead of returning null, so a test that forgot to load the scene fails with a clear
// message. The reference belongs to the current scene and must be fetched again after a scene
// change.
glowcare::UIManager& LevelFixture::hud() {
    auto* ui = glowcare::UIManager::Instance();
    if (!ui) throw std::runtime_error("no UIManager in the scene");
    return *ui;
}

glowcare::GameplayManager& LevelFixture::gameplay() {
    auto* g = glowcare::GameplayManager::Instance();
    if (!g) throw std::runtime_error("no GameplayManager in the scene");
    return *g;
}

// Found by searching the world, as the manager comes with the level: after load alone it is not
// there yet, after play it is.
glowcare::LevelTasksManager& LevelFixture::tasks() {
    auto* t = tw.world().FindObjectOfType<glowcare::LevelTasksManager>();
    if (!t) throw std::runtime_error("no LevelTasksManager in the level");
    return *t;
}

}  // namespace testing_support
