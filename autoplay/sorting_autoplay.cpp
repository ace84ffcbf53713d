/*
 * Drives whole Sorting levels from the menu and back, with one Finger shared by all the steps.
 * Each round opens the Sorting page, starts the level from its card, hands over to a
 * SortingPlayer, prints the result and taps its way out. The next round begins by waiting for the
 * menu, so a level that was not left properly shows up there. Coins are seeded at most once, in
 * the first round that reaches the page.
 */
#include "autoplay/sorting_autoplay.h"

#include <cstdlib>
#include <string>

#include "autoplay/autoplay.h"
#include "autoplay/sorting_player.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "engine/ui/find_clickable.h"
#include "game/data/game_data.h"
#include "game/level/level_manager.h"
#include "game/level/ui_manager.h"
#include "game/shell/main_menu_handler.h"
#include "game/sorting/sorting_level.h"
#include "game/sorting/sorting_level_handler.h"

namespace glowcare::autoplay {
namespace {

constexpr float kSceneSeconds = 15;     // the loading screen takes 5 s, an interstitial a few more
constexpr float kUnlockSeconds = 3.3f;  // the lock's opening before the card takes a tap again

// True means that a clickable of that name was found and tapped, not that the tap had the wanted
// effect.
bool tap(eng::World& world, Finger& finger, const std::string& name) {
    std::string why;
    auto at = eng::ui::findClickable(world, name, &why);
    if (at) finger.tapScreen(*at);
    return at.has_value();
}

/// The menu is up, and so is its Sorting page.
bool openSortingPage(eng::World& world, Finger& finger) {
    if (!finger.waitUntil([] { return eng::FindObjectOfType<MainMenuHandler>() != nullptr; }, kSceneSeconds))
        return false;
    finger.wait(0.5f);
    // The comma expression waits only after a successful tap and then yields true, giving the page
    // time to open.
    return tap(world, finger, "SortingButton") && (finger.wait(0.5f), true);
}

SortingLevel* cardOf(int level) {
    for (SortingLevel* card : eng::world().FindObjectsOfType<SortingLevel>())
        if (card->levelIndex == level) return card;
    return nullptr;
}

/// Tops the purse up to the price of every locked card asked for; the folder is a scratch one.
void seedCoins(const std::vector<int>& levels, std::FILE* out) {
    int needed = 0;
    // Adds up the locked cards: prices of 100 and 150 need 250 coins, and a purse of 40 is then
    // set to 250, not raised by 250. A level listed twice is counted twice.
    for (int level : levels)
        if (SortingLevel* card = cardOf(level); card && !card->IsUnlock()) needed += card->unlockVal;
    GameData& data = GameData::Instance();
    if (data.Coins >= needed) return;
    std::fprintf(out, "seeding the scratch data folder with %d coins (had %d)\n", needed, data.Coins);
    data.Coins = needed;
    GameData::Save();
    eng::world().require<eng::Prefs>().Save();
}

/// Buys the card when it is locked and then taps it to play, as a person would; false when the
/// level did not start.
bool startLevel(eng::World& world, Finger& finger, int level, std::FILE* out) {
    SortingLevel* card = cardOf(level);
    if (!card) {
        std::fprintf(out, "sorting %d: there is no such card on the menu\n", level);
        return false;
    }
    const std::string name = card->gameObject()->name();
    if (!card->IsUnlock()) {
        if (GameData::Instance().Coins < card->unlockVal) {
            std::fprintf(out, "sorting %d: %d coins do not buy the %d-coin card\n", level, GameData::Instance().Coins,
                         card->unlockVal);
            return false;
        }
        // On a locked card this first tap only buys; the tap after the wait is the one that plays.
        if (!tap(world, finger, name)) return false;
        finger.wait(kUnlockSeconds);
    }
    if (!tap(world, finger, name)) return false;
    // The start is judged by the level's handler turning up in the scene, since the tap itself
    // reports nothing about loading.
    return finger.waitUntil([] { return eng::FindObjectOfType<SortingLevelHandler>() != nullptr; }, kSceneSeconds);
}

}  // namespace

int runSorting(eng::World& world, const std::vector<int>& levels, std::function<void()> frame, bool seed,
               std::FILE* out) {
    Finger finger(world, std::move(frame));
    acceptPrivacyPolicy(world, finger);
    int failures = 0;
    bool seeded = false;
    for (int level : levels) {
        // Without the menu no later level can be started either, so the whole run ends here,
        // whereas a level that fails to start is counted and skipped.
        if (!openSortingPage(world, finger)) {
            std::fprintf(out, "sorting %d: the main menu did not come up\n", level);
            return 1;
        }
        // Seeding has to follow the opening of the page because the prices are read from the cards
        // in the scene. The coin text is then refreshed to match the new purse.
        if (seed && !seeded) {
            seedCoins(levels, out);
            seeded = true;
            if (auto* menu = MainMenuHandler::Instance()) menu->UpdateCoinsText();
        }
        if (!startLevel(world, finger, level, out)) {
            ++failures;
            continue;
        }
        SortingPlayer player(finger, snapshots(world, "sorting", level));
        LevelResult r = player.play();
        auto* manager = eng::FindObjectOfType<LevelManager>();
        const char* levelName = manager ? manager->gameObject()->name().c_str() : "?";
        // With a 60 s countdown at least 18 s must be left, so a win after 45 s is printed as won
        // and still counts as a failure.
        const bool inTime = r.won && r.countdown - r.used >= kSortingSpareShare * r.countdown;
        std::fprintf(out, "sorting %d (%s): %s in %.1f s of its %.0f s countdown (%.0f %% left)\n", level, levelName,
                     r.won ? "won" : "NOT won", r.used, r.countdown,
                     r.countdown > 0 ? 100 * (r.countdown - r.used) / r.countdown : 0.0f);
        std::fflush(out);
        if (!inTime) ++failures;
        // Back to the menu the way a player leaves a won Sorting level.
        if (r.won) {
            // The player stops on WinPanel, but the way out goes through WinScreen, a separate
            // object that may come up later. After 8 s the tap is tried regardless.
            finger.waitUntil(
                [] {
                    auto* hud = UIManager::Instance();
                    return hud && hud->WinScreen && hud->WinScreen->activeInHierarchy();
                },
                8);
            tap(world, finger, "NextButton");
        } else {
            // A lost level is left in two taps, with a second between them for the next button to
            // appear.
            tap(world, finger, "NoThanksButton");
            finger.wait(1);
            tap(world, finger, "FailHomeButton");
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace glowcare::autoplay
