/*
 * Checks the win and time-up panels before every move and takes the time used from how far the
 * HUD's countdown has fallen.
 */
#include "autoplay/outcome_loop.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/level/ui_manager.h"

namespace glowcare::autoplay {
namespace {

bool active(const eng::GameObject* o) { return o && o->activeInHierarchy(); }

}  // namespace

LevelResult playUntilOutcome(Finger& finger, UIManager& hud, const LevelPlayer::Snapshot& snapshot, OutcomeLoop loop,
                             const std::function<void()>& move) {
    LevelResult result;
    result.countdown = hud.countdownTime;
    float playedFor = 0;
    const float limit = result.countdown + loop.spareSeconds;
    while (playedFor < limit) {
        if (active(hud.WinPanel)) {
            result.won = true;
            // Taken before the settle wait, so those seconds do not count: 60 at the start and 22
            // now gives 38 used.
            result.used = result.countdown - hud.countdownTime;
            if (snapshot) {
                finger.wait(loop.winSettleSeconds);
                snapshot("win");
            }
            return result;
        }
        if (active(hud.TimesUp)) break;
        // If this clock stands still during a move, playedFor does not grow, so an idle move has
        // to wait a little.
        const float before = eng::Time::unscaledTime();
        move();
        playedFor += eng::Time::unscaledTime() - before;
    }
    result.used = result.countdown - hud.countdownTime;
    return result;
}

}  // namespace glowcare::autoplay
