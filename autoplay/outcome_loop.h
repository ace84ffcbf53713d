#pragma once
// The loop every autoplay level player runs: make one move after another until the win panel shows
// or the countdown runs out, then measure how much of the countdown the level used.
#include <functional>

#include "autoplay/finger.h"
#include "autoplay/level_player.h"

namespace glowcare {
class UIManager;
}

namespace glowcare::autoplay {

struct OutcomeLoop {
    float spareSeconds = 10;     // played past the countdown before giving up (the win comes 3 s late)
    float winSettleSeconds = 3;  // waited on the win panel before its picture
};

/// `move` makes one move of the player and returns; it is called again until the outcome. The win's
/// picture ("win") is taken through `snapshot` when there is one.
LevelResult playUntilOutcome(Finger& finger, UIManager& hud, const LevelPlayer::Snapshot& snapshot, OutcomeLoop loop,
                             const std::function<void()>& move);

}  // namespace glowcare::autoplay
