#pragma once
// The "Game" scene's owner of the level choice: builds the level of the persisted mode and index
// from its template lists, sets the zoom and the countdown.
#include <functional>
#include <memory>
#include <vector>

#include "engine/data/fields.h"
#include "engine/data/scene_loader.h"
#include "engine/render/camera.h"
#include "game/level/level_manager.h"
#include "game/shell/singleton_x.h"

namespace glowcare {

class GameplayManager : public SingletonX<GameplayManager> {
public:
    /// Extra countdown for a player who has not yet finished a level (Skincare only).
    static constexpr float kFirstLevelGrace = 60;

    std::vector<std::shared_ptr<eng::Template>> Levels;
    std::vector<std::shared_ptr<eng::Template>> SortingLevels;
    eng::Transform* lvlParent = nullptr;
    LevelManager* CurrentLevel = nullptr;
    eng::Camera* mainCamera = nullptr;
    float levelTimer = 0;

    void Awake() override;

    /// Instantiates the chosen template once; called by the HUD when the scene starts.
    void InitializeLevel();
    LevelManager* GetLevelManager() const { return CurrentLevel; }
    float SetTimer() const { return levelTimer; }
    void PlayHaptics(bool isWin);
    void WaitAndAction(float waitTime, std::function<void()> action);

    static void fields(eng::Fields<GameplayManager> f);

private:
    /// The template for the persisted mode and index; an index outside its list is clamped into it.
    std::shared_ptr<eng::Template> chooseTemplate();
};

}  // namespace glowcare
