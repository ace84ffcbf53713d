#pragma once
// The autoplay player's Sorting run: from the main menu it opens the Sorting page, buys each asked-for
// card as a person would (when the coins allow it), plays the level through the finger and comes
// back to the menu by the win screen's button. One line per level with the countdown it used.
#include <cstdio>
#include <functional>
#include <vector>

namespace eng {
class World;
}

namespace glowcare::autoplay {

/// Share of a Sorting level's countdown that must be left at the win for the run to count as passed.
constexpr float kSortingSpareShare = 0.3f;

/// `seedCoins`: the data folder is a scratch one, so the player's purse may be topped up first to
/// the price of every card asked for (a fresh player has 25 coins). Exit code 0 when every level was
/// won with at least kSortingSpareShare of its countdown left.
int runSorting(eng::World& world, const std::vector<int>& levels, std::function<void()> frame, bool seedCoins,
               std::FILE* out = stdout);

}  // namespace glowcare::autoplay
