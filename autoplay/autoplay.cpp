/*
 * Plays a list of Skincare levels in turn with one shared Finger. run deals with the privacy
 * policy first, then for each level sets the selection in GameData, loads the Game scene and hands
 * over to a new LevelPlayer, which works until it has a result. A level that fails to load or is
 * not won is counted and the next one still gets its turn.
 */
#include "autoplay/autoplay.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "autoplay/level_player.h"
#include "engine/core/world.h"
#include "engine/data/scene_manager.h"
#include "engine/render/render_system.h"
#include "engine/ui/find_clickable.h"
#include "game/data/game_data.h"
#include "game/level/level_manager.h"

namespace glowcare::autoplay {
/// With GLOWCARE_AUTOPLAY_SHOTS set to a folder, a level's pictures go there as
/// KIND_NN_start.png, KIND_NN_mid.png and KIND_NN_win.png.
LevelPlayer::Snapshot snapshots(eng::World& world, const char* kind, int level) {
    const char* dir = std::getenv("GLOWCARE_AUTOPLAY_SHOTS");
    // The empty function stands for "no pictures"; LevelPlayer tests for it before each shot.
    if (!dir || !*dir) return {};
    std::string folder = dir, prefix = kind;
    return [&world, folder, prefix, level](const char* moment) {
        auto* renderer = world.system<eng::RenderSystem>();
        if (!renderer) return;
        char name[64];
        // Level 7 of kind "level" gives "/level_07_start.png" for the moment "start".
        std::snprintf(name, sizeof name, "/%s_%02d_%s.png", prefix.c_str(), level, moment);
        renderer->screenshot(folder + name);
    };
}

void acceptPrivacyPolicy(eng::World& world, Finger& finger) {
    std::optional<eng::Vec2> accept;
    std::string why;
    // The lambda keeps the button's position as it tests for it. If no button turns up within a
    // second, nothing is tapped and play goes on.
    finger.waitUntil([&] { return (accept = eng::ui::findClickable(world, "PrivacyAcceptButton", &why)).has_value(); },
                     1);
    if (accept) finger.tapScreen(*accept);
}

int run(eng::World& world, const std::vector<int>& levels, std::function<void()> frame, Options options,
        std::FILE* out) {
    Finger finger(world, std::move(frame));
    acceptPrivacyPolicy(world, finger);
    auto& scenes = world.require<eng::SceneManager>();
    int failures = 0;
    for (int level : levels) {
        GameData& data = GameData::Instance();
        data.SelectedMode = GameModes::Skincare;
        data.SelectedLevel = level;
        if (!scenes.LoadSceneNow("Game")) {
            std::fprintf(out, "level %d: the Game scene did not load: %s\n", level, scenes.lastError().c_str());
            ++failures;
            continue;
        }
        LevelPlayer player(finger, snapshots(world, "level", level), options.rewarded);
        LevelResult r = player.play();
        auto* manager = eng::FindObjectOfType<LevelManager>();
        const char* name = manager ? manager->gameObject()->name().c_str() : "?";
        if (r.won)
            std::fprintf(out, "level %d (%s): won in %.1f s of its %.0f s countdown\n", level, name, r.used,
                         r.countdown);
        else
            std::fprintf(out, "level %d (%s): NOT won; %.1f s of its %.0f s countdown used\n", level, name, r.used,
                         r.countdown);
        // Flushed for each level, so finished results are out even if a later level ends the
        // process.
        std::fflush(out);
        if (!r.won) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace glowcare::autoplay
