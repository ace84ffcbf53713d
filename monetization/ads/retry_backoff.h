#pragma once
#include <algorithm>
#include <cmath>

namespace ov {

/// Seconds before the next load after `failures` failed loads in a row: 2, 4, 8, 16, 32, then 64.
inline float retryBackoffSeconds(int failures) {
    constexpr int kMaxExponent = 6;
    return std::pow(2.0f, static_cast<float>(std::clamp(failures, 1, kMaxExponent)));
}

}  // namespace ov
