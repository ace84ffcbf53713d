#pragma once
// The autoplay player: plays the given Skincare levels one after another through the pointer alone
// and prints one line per level with the time it used of the level's countdown.
#include <cstdio>
#include <functional>
#include <vector>

namespace eng {
class World;
}

namespace glowcare::autoplay {

struct Options {
    /// On a variant tray, take a badged variant and watch its rewarded ad (else a free one).
    bool rewarded = false;
};

class Finger;

/// With GLOWCARE_AUTOPLAY_SHOTS set to a folder, a level's pictures go there as
/// KIND_NN_start.png, KIND_NN_mid.png and KIND_NN_win.png; without it, no pictures.
std::function<void(const char* moment)> snapshots(eng::World& world, const char* kind, int level);

/// A first start asks for the privacy policy; a person accepts it.
void acceptPrivacyPolicy(eng::World& world, Finger& finger);

/// Runs after boot: accepts the privacy policy if a first start asks for it, then opens "Game" for
/// each level and plays it. `frame` advances the game by one frame. The exit
/// code is 0 when every level was won in time.
int run(eng::World& world, const std::vector<int>& levels, std::function<void()> frame, Options options = {},
        std::FILE* out = stdout);

}  // namespace glowcare::autoplay
