/*
 * Ties type names to the shell's component classes in the registry it is given. Each class is
 * paired with a string equal to its own name, without any namespace, as OptimizeForMobile shows.
 */
#include "game/shell/shell_setup.h"

#include "engine/data/registry.h"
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

namespace glowcare {

// A new shell component needs its header included above and a line here. SettingsSwitches has no
// entry because it is not a component itself: MainMenuHandler inherits it and is registered in its
// own right.
void registerShellTypes(eng::TypeRegistry& r) {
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
    r.add<ImmersiveNativeAd>("ImmersiveNativeAd");
}

}  // namespace glowcare
