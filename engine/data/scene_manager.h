#pragma once
// Scenes by name or build index (content/scenes/build.json lists them in order). A load replaces the
// active scene at the end of the frame; objects marked to survive stay. A background load builds
// the scene, then waits until activation is allowed: the switch happens on the frame after both.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/system.h"
#include "engine/data/json.h"

namespace eng {

class Scene;

struct AsyncSceneLoad {
    std::string sceneName;
    /// 0 until the scene is built, 0.9 while activation is held back, 1 when switched.
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    bool failed = false;
};

class SceneManager : public System {
public:
    /// Reads the build list; an unreadable list leaves it empty (logged).
    explicit SceneManager(World& world);

    const std::vector<std::string>& buildList() const { return buildList_; }
    int buildIndexOf(const std::string& name) const;

    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(int buildIndex);
    /// Builds and switches at once (start-up and tests); false, logged, on failure.
    bool LoadSceneNow(const std::string& name);

    /// Raised after a new scene's objects woke and enabled.
    Event<Scene&> sceneLoaded;
    const std::string& lastError() const { return lastError_; }

    void endFrame(World& world) override;

private:
    struct Request {
        std::shared_ptr<AsyncSceneLoad> op;
        std::unique_ptr<Scene> staged;
        bool armed = false;      // both ready and allowed at the end of a previous frame
        bool immediate = false;  // a plain LoadScene: switch as soon as it is built
    };
    std::unique_ptr<Scene> build(const std::string& name);
    void switchTo(std::unique_ptr<Scene> scene);

    World& world_;
    std::vector<std::string> buildList_;
    std::vector<Request> requests_;
    std::string lastError_;
};

}  // namespace eng
