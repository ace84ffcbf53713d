#pragma once
// A Catmull-Rom curve through a list of points, travelled at constant speed: its length is measured
// at a fixed number of samples per segment, and a fraction of that length maps back to the curve.
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class CatmullRomPath {
public:
    /// Builds the curve through `points` (at least one); reuses the storage of an earlier build.
    void build(std::span<const Vec3> points, int samplesPerSegment);
    /// The point at `fraction` (clamped to 0..1) of the curve's length; 0 is the first point, 1 the last.
    Vec3 at(float fraction) const;
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    /// Fraction of the length at which the curve passes through points()[index].
    float fractionAtPoint(std::size_t index) const;
    const std::vector<Vec3>& points() const { return points_; }
    void clear();

private:
    Vec3 segmentPoint(std::size_t segment, float u) const;
    Vec3 control(std::ptrdiff_t index) const;

    std::vector<Vec3> points_;
    std::vector<float> lengths_;  // length from the start at every sample, both ends included
    int samples_ = 1;
};

}  // namespace eng
