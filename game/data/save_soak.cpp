/*
 * Applies one small change per call, chosen by the frame number in a cycle of four, and flushes
 * within the same call so that changes of different frames are not batched. The purchase is
 * skipped, flush included, when the balance is under 40.
 */
#include "game/data/save_soak.h"

#include <string>

#include "engine/core/world.h"
#include "engine/data/prefs.h"
#include "game/data/game_data.h"

namespace glowcare::saveSoak {
namespace {
constexpr int kLevelReward = 25;
constexpr int kCardPrice = 40;
constexpr int kRewardedCoins = 100;
}  // namespace

void change(int frame) {
    GameData& data = GameData::Instance();
    eng::Prefs& prefs = eng::world().require<eng::Prefs>();
    switch (frame % 4) {
        case 0:
            data.ActiveLevelCompleted();
            data.AddCoins(kLevelReward);
            GameData::Flush();
            break;
        case 1:
            if (data.Coins < kCardPrice) break;
            data.AddCoins(-kCardPrice);
            // Frames 1, 5 and 9 write SoakCard0, SoakCard1 and SoakCard2; frame 65 wraps to
            // SoakCard0, so 16 keys at most pile up.
            prefs.SetInt("SoakCard" + std::to_string(frame / 4 % 16), 1);
            GameData::Flush();
            break;
        case 2:
            data.AddCoins(kRewardedCoins);
            GameData::Flush();
            break;
        default:
            prefs.SetInt("Music", frame / 4 % 2);
            prefs.flush();
            break;
    }
}

}  // namespace glowcare::saveSoak
