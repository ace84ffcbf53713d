/*
 * Measures a curve through points once and then answers positions by distance travelled. build
 * walks the curve in small steps and stores the running length at each; at searches that table and
 * turns the length found back into a segment and a position within it. One point gives no table,
 * and queries then fall back to the point itself.
 */
#include "engine/tween/catmull_rom.h"

#include <algorithm>

namespace eng {

void CatmullRomPath::build(std::span<const Vec3> points, int samplesPerSegment) {
    points_.assign(points.begin(), points.end());
    samples_ = std::max(1, samplesPerSegment);
    lengths_.clear();
    if (points_.size() < 2) return;
    const std::size_t segments = points_.size() - 1;
    // Entry k of the table belongs to curve parameter k / samples_. Three points with 4 samples
    // per segment make 9 entries, the first being 0.
    lengths_.reserve(segments * static_cast<std::size_t>(samples_) + 1);
    lengths_.push_back(0.0f);
    Vec3 previous = points_.front();
    for (std::size_t s = 0; s < segments; ++s)
        for (int k = 1; k <= samples_; ++k) {
            Vec3 p = segmentPoint(s, static_cast<float>(k) / static_cast<float>(samples_));
            lengths_.push_back(lengths_.back() + Vec3::distance(previous, p));
            previous = p;
        }
}

void CatmullRomPath::clear() {
    points_.clear();
    lengths_.clear();
}

Vec3 CatmullRomPath::control(std::ptrdiff_t index) const {
    // The curve's ends are continued by mirroring the neighbouring point.
    const auto n = static_cast<std::ptrdiff_t>(points_.size());
    // Points 2 and 5 are preceded by -1. Both mirrored ends read two points, so this needs at
    // least two.
    if (index < 0) return points_[0] * 2.0f - points_[1];
    if (index >= n) return points_[static_cast<std::size_t>(n - 1)] * 2.0f - points_[static_cast<std::size_t>(n - 2)];
    return points_[static_cast<std::size_t>(index)];
}

Vec3 CatmullRomPath::segmentPoint(std::size_t segment, float u) const {
    const auto i = static_cast<std::ptrdiff_t>(segment);
    const Vec3 p0 = control(i - 1), p1 = control(i), p2 = control(i + 1), p3 = control(i + 2);
    const float u2 = u * u, u3 = u2 * u;
    // At u = 0 this reduces to p1 and at u = 1 to p2, so neighbouring segments meet exactly at the
    // given points.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vec3 CatmullRomPath::at(float fraction) const {
    if (points_.empty()) return {};
    if (lengths_.empty() || fraction >= 1.0f) return points_.back();
    // Written as a negation so that a NaN fraction also ends at the first point.
    if (!(fraction > 0.0f)) return points_.front();
    const float total = lengths_.back();
    if (total <= 0.0f) return points_.front();
    const float wanted = fraction * total;
    // First sample at or beyond the wanted length; the point lies between it and the one before.
    const auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), wanted);
    const auto k = static_cast<std::size_t>(std::min(it, lengths_.end() - 1) - lengths_.begin());
    const float before = lengths_[k - 1], after = lengths_[k];
    const float within = after > before ? (wanted - before) / (after - before) : 0.0f;
    // Assumes even speed between two samples. If lengths 1 and 3 are entries 1 and 2, a wanted 2
    // lies halfway, and with 4 samples the parameter is 1.5 / 4 = 0.375.
    const float param = (static_cast<float>(k - 1) + within) / static_cast<float>(samples_);
    // A parameter equal to the number of segments belongs to the end of the last one, with u = 1,
    // not to a segment past it.
    const std::size_t segment = std::min(static_cast<std::size_t>(param), points_.size() - 2);
    return segmentPoint(segment, param - static_cast<float>(segment));
}

float CatmullRomPath::fractionAtPoint(std::size_t index) const {
    if (lengths_.empty() || lengths_.back() <= 0.0f) return index == 0 ? 0.0f : 1.0f;
    // Given points fall on whole multiples of samples_, so no search is needed. An index past the
    // last point gives 1.
    const std::size_t sample = std::min(index * static_cast<std::size_t>(samples_), lengths_.size() - 1);
    return lengths_[sample] / lengths_.back();
}

}  // namespace eng
