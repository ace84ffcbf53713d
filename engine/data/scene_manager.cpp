/*
 * Queues scene loads and carries them out at the end of a frame. The LoadScene and LoadSceneAsync
 * calls only add a request; endFrame builds the scene at the head of the queue and hands it to
 * switchTo once it may activate. LoadSceneNow skips the queue and does both steps on the spot.
 * Callers follow a background load through the shared AsyncSceneLoad, which endFrame updates.
 */
#include "engine/data/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/registry.h"
#include "engine/data/resources.h"
#include "engine/data/scene_loader.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

SceneManager::SceneManager(World& world) : world_(world) {
    std::string error;
    auto list = world.require<Resources>().jsonFile("scenes/build.json", &error);
    if (!list || !list->contains("scenes") || !(*list)["scenes"].is_array()) {
        Log::error("scene build list unreadable: " + (error.empty() ? "no \"scenes\" list" : error));
        return;
    }
    for (auto& s : (*list)["scenes"])
        if (s.is_string()) buildList_.push_back(s.get<std::string>());
}

int SceneManager::buildIndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == name) return static_cast<int>(i);
    return -1;
}

// A name outside the build list still loads, with index -1. The last error stays until another
// failure replaces it; a success does not clear it.
std::unique_ptr<Scene> SceneManager::build(const std::string& name) {
    SceneLoader loader(world_, world_.require<Resources>(), world_.require<TypeRegistry>());
    std::string error;
    auto scene = loader.buildScene(name, buildIndexOf(name), &error);
    if (!scene) {
        lastError_ = error;
        Log::error("scene '" + name + "' not loaded: " + error);
    }
    return scene;
}

// The raw pointer is taken first because the world receives ownership, and listeners need the
// scene afterwards. Unloading has to follow the switch, while the old scene no longer holds its
// assets.
void SceneManager::switchTo(std::unique_ptr<Scene> scene) {
    Scene* raw = scene.get();
    world_.switchScene(std::move(scene));
    // Like any non-additive load: what only the old scene used is freed, so scenes do not pile up.
    if (auto* resources = world_.system<Resources>()) resources->unloadUnused();
#if defined(__GLIBC__)
    // The pictures were decoded on worker threads, each with its own allocator arena; the new scene is
    // built by now, so this gives back what the old scene freed rather than letting it linger.
    malloc_trim(0);
#endif
    sceneLoaded.raise(*raw);
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    auto scene = build(name);
    if (!scene) return false;
    switchTo(std::move(scene));
    return true;
}

void SceneManager::LoadScene(const std::string& name) {
    LoadSceneAsync(name);
    requests_.back().immediate = true;
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::error(cat("no scene at build index ", buildIndex));
        return;
    }
    LoadScene(buildList_[static_cast<std::size_t>(buildIndex)]);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncSceneLoad>();
    op->sceneName = name;
    requests_.push_back({op, nullptr, false});
    return op;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        auto op = std::make_shared<AsyncSceneLoad>();
        // Already done and failed, so a caller polling isDone does not wait for a request that was
        // never queued.
        op->failed = op->isDone = true;
        Log::error(cat("no scene at build index ", buildIndex));
        return op;
    }
    return LoadSceneAsync(buildList_[static_cast<std::size_t>(buildIndex)]);
}

void SceneManager::endFrame(World&) {
    // Requests are served in order; one scene switch at most per frame.
    while (!requests_.empty()) {
        Request& r = requests_.front();
        // A failed build is dropped and the next request tried in the same frame. A built scene
        // that may not activate stays at the head and holds up those behind it.
        if (!r.staged && !r.op->failed) {
            r.staged = build(r.op->sceneName);
            if (!r.staged) {
                r.op->failed = r.op->isDone = true;
                requests_.erase(requests_.begin());
                continue;
            }
            r.op->progress = 0.9f;
        }
        if (!r.op->allowSceneActivation) return;
        // A background load built and allowed in this frame switches at the next endFrame; a plain
        // LoadScene goes straight on.
        if (!r.armed && !r.immediate) {
            r.armed = true;
            return;
        }
        // Everything needed is taken out of the request before the erase, which invalidates r. The
        // erase precedes the switch because a sceneLoaded listener may queue another load.
        auto op = r.op;
        auto staged = std::move(r.staged);
        requests_.erase(requests_.begin());
        switchTo(std::move(staged));
        op->progress = 1;
        op->isDone = true;
        return;
    }
}

}  // namespace eng
