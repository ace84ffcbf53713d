// TEMPORARY: screenshots of the level screens for a look (not committed).
#include <gtest/gtest.h>

#include "engine/data/resources.h"
#include "engine/render/render_system.h"
#include "game/level/ad_constants.h"
#include "game/level/level_tasks_manager.h"
#include "game/level/ui_manager.h"
#include "support/level_fixture.h"

namespace {
using glowcare::GameModes;
// Drives levels through simulated time and touches and saves a picture at chosen moments; the
// pictures are for the eye, and the only thing asserted is that each one could be saved. The
// single test goes through a win, a timeout, the rating panel and the hint in turn, and the waits
// between shots pick the moment each screen is caught.
class Screens : public testing_support::LevelFixture {
protected:
    void shot(const char* name) {
        tw.world().render();
        std::string why;
        // A failed ASSERT leaves only this helper, so the test carries on with the remaining
        // shots.
        ASSERT_TRUE(tw.world().require<eng::RenderSystem>().screenshot(std::string("/tmp/level_shots/") + name + ".png", &why)) << why;
    }
};

TEST_F(Screens, All) {
    glowcare::AdConstants::showRateUs = false;
    data().UnlockedLevels = 7;
    play("test_levels/skincare_tap", GameModes::Skincare, 3);
    tw.run(0.5f);
    shot("t_hud");
    tw.press(540, 1520);
    tw.step();
    tw.release();
    tw.run(0.45f);
    shot("t_adbreak");
    tw.run(3.4f);
    shot("t_before");
    tw.run(1.0f);
    shot("t_after");
    tw.run(0.6f);
    shot("t_confetti");
    tw.run(1.6f);
    shot("t_win");
    tw.run(0.7f);
    shot("t_win2");
    hud().LoadNextLevel();
    tw.run(0.4f);
    shot("t_offer");

    play("test_levels/skincare_tap", GameModes::Skincare, 3);
    // Shortens the countdown to 0.2 s, so the 0.6 s run below passes zero without playing out the
    // level.
    hud().countdownTime = 0.2f;
    tw.run(0.6f);
    shot("t_timesup");
    hud().CloseTimesUp(false);
    tw.run(0.6f);
    shot("t_fail");

    data().UnlockedLevels = 3;
    glowcare::AdConstants::showRateUs = true;
    play("test_levels/skincare_tap", GameModes::Skincare, 1);
    tw.run(2.2f);
    hud().RateNow(4);
    tw.step(20);
    shot("t_rate");
    hud().HideRateUspanel();

    play("test_levels/sorting_tap", GameModes::Sorting, 0);
    hud().hintSprites = {{0, tw.resources().load<eng::Sprite>("art/overlays/carpet_clean")}};
    tw.run(0.5f);
    hud().OpenHint(true);
    tw.run(0.5f);
    shot("t_hint");
}
}  // namespace
