#include "game/game_setup.h"

#include "engine/core/world.h"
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
#include "game/shell/anr_operation.h"
#include "game/shell/audio_event.h"
#include "game/shell/audio_manager.h"
#include "game/shell/coins_animation.h"
#include "game/shell/disable_game.h"
#include "game/shell/dummy_splash_loading.h"
#include "game/shell/game_loader.h"
#include "game/shell/haptic_manager.h"
#include "game/shell/immersive_native_ad.h"
#include "game/shell/loading_handler.h"
#include "game/shell/main_menu_handler.h"
#include "game/shell/optimize_for_mobile.h"
#include "game/shell/performance_settings.h"
#include "game/shell/persistent_object.h"
#include "game/shell/pulse_tween.h"
#include "game/shell/splash.h"
#include "game/sorting/sorting_setup.h"
#include "game/tools/tools_setup.h"

namespace glowcare {

void registerGameTypes(eng::TypeRegistry& r) {
    r.add<PerformanceSettings>("PerformanceSettings");
    r.add<HapticManager>("HapticManager");
    r.add<MobileOptimization::OptimizeForMobile>("OptimizeForMobile");
    r.add<GameLoader>("GameLoader");
    r.add<Splash>("Splash");
    r.add<LoadingHandler>("LoadingHandler");
    r.add<DummySplashLoading>("DummySplashLoading");
    r.add<DisableGame>("DisableGame");
    r.add<ANROperation>("ANROperation");
    r.add<PersistentObject>("PersistentObject");
    r.add<PulseTween>("PulseTween");
    r.add<AudioManager>("AudioManager");
    r.add<AudioEvent>("AudioEvent");
    r.add<MainMenuHandler>("MainMenuHandler");
    r.add<CoinsAnimation>("CoinsAnimation");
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
    r.add<ImmersiveNativeAd>("ImmersiveNativeAd");
    registerToolTypes(r);
    registerSortingTypes(r);
}
void installGameSystems(eng::World&) {}

}  // namespace glowcare
