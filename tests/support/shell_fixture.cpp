/*
 * Brackets a shell test with the same global reset at both ends, the recording ads being in use
 * only between the two.
 */
#include "support/shell_fixture.h"

#include <algorithm>

#include "game/data/game_data.h"
#include "game/shell/ad_constants.h"
#include "monetization/sdk_setup.h"

namespace testing_support {
namespace {
void resetAll() {
    glowcare::GameData::SetInstance(nullptr);
    glowcare::AdConstants::ResetToDefaults();
    ov::resetSdkState();
}
}  // namespace

int RecordingAds::count(const std::string& call) const {
    // Compares whole entries, so "ShowRewarded" does not count "ShowRewarded:Coins".
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

ShellState::ShellState() {
    resetAll();
    glowcare::AdRequests::Use(ads);
}

ShellState::~ShellState() {
    glowcare::AdRequests::Use(nullptr);
    resetAll();
}

}  // namespace testing_support
