#pragma once
// Stored counters (coins, levels, sessions) stop at their limits instead of overflowing: signed
// overflow is undefined, and in practice a balance one step past the top turns hugely negative.
#include <algorithm>
#include <climits>
#include <cstdint>

namespace eng {

/// `value` + `delta`, held to [lo, hi].
constexpr int saturatingAdd(int value, std::int64_t delta, int lo = INT_MIN, int hi = INT_MAX) {
    // A delta beyond any int range already saturates; bounding it keeps the sum exact in 64 bits.
    constexpr std::int64_t kBound = std::int64_t{1} << 40;
    const std::int64_t sum = std::int64_t{value} + std::clamp(delta, -kBound, kBound);
    return static_cast<int>(std::clamp<std::int64_t>(sum, lo, hi));
}

}  // namespace eng
