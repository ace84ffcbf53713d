#pragma once
// The scenes the game moves between. Scenes are always addressed by name, and each value's name is
// its scene's name, so the build order of content/scenes/build.json may change freely.
namespace glowcare {

enum class AllScenes { Splash = 0, Main = 1, Game = 2 };

/// "Splash", "Main" or "Game"; nullptr for a value outside the enum.
constexpr const char* sceneName(AllScenes scene) {
    switch (scene) {
        case AllScenes::Splash:
            return "Splash";
        case AllScenes::Main:
            return "Main";
        case AllScenes::Game:
            return "Game";
    }
    return nullptr;
}

}  // namespace glowcare
