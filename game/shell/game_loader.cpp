/*
 * Loads the Splash scene as soon as the component wakes; it registers no fields of its own.
 */
#include "game/shell/game_loader.h"

#include "engine/core/world.h"
#include "engine/data/scene_manager.h"
#include "game/shell/all_scenes.h"

namespace glowcare {

void GameLoader::fields(eng::Fields<GameLoader>) {}

void GameLoader::Awake() { eng::world().require<eng::SceneManager>().LoadScene(sceneName(AllScenes::Splash)); }

}  // namespace glowcare
