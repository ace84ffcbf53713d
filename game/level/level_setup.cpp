/*
 * Ties each component class of the level screen to the string by which scene and template data
 * name it. It does nothing but fill the given registry, so it has to run before data that uses
 * these names is loaded.
 */
#include "game/level/level_setup.h"

#include "engine/data/registry.h"
#include "game/level/confetti_burst.h"
#include "game/level/ga_remote_config.h"
#include "game/level/gameplay_manager.h"
#include "game/level/hud_widgets.h"
#include "game/level/level_manager.h"
#include "game/level/level_tasks_manager.h"
#include "game/level/reward_multiplier.h"
#include "game/level/staging_effects.h"
#include "game/level/staging_tasks.h"
#include "game/level/test_ads.h"
#include "game/level/ui_manager.h"

namespace glowcare {

// Each string repeats its class name, yet the two are independent: a class can be renamed in code,
// while the string has to stay as the data spells it. A new component needs its own line here.
void registerLevelTypes(eng::TypeRegistry& r) {
    r.add<GARemoteConfig>("GARemoteConfig");
    r.add<LevelManager>("LevelManager");
    r.add<GameplayManager>("GameplayManager");
    r.add<LevelTasksManager>("LevelTasksManager");
    r.add<UIManager>("UIManager");
    r.add<RewardMultiplier>("RewardMultiplier");
    r.add<ConfettiBurst>("ConfettiBurst");
    r.add<CameraModifier>("CameraModifier");
    r.add<LevelEnding>("LevelEnding");
    r.add<FinalLook>("FinalLook");
    r.add<GenieLamp>("GenieLamp");
    r.add<Sparkles>("Sparkles");
    r.add<EmojiesHandler>("EmojiesHandler");
    r.add<LevelIntro>("LevelIntro");
    r.add<AnimatorManipulator>("AnimatorManipulator");
    r.add<AdditionalTask>("AdditionalTask");
    r.add<SpriteDeactivation>("SpriteDeactivation");
    r.add<TestAds>("TestAds");
    r.add<PopIn>("PopIn");
    r.add<LevelLabel>("LevelLabel");
}

}  // namespace glowcare
